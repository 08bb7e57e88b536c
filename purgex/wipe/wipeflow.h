// Overwriting a file system's free space: the choice of file system, the question, the fill
// while a window shows how far it is, and the outcome.
#ifndef WIPEFLOW_H
#define WIPEFLOW_H

#include "wipe/filesystemfacts.h"

#include <QByteArray>
#include <QStringList>

namespace purgex {

// Overwrites the free space of the file system that holds `folder`, after a question; with no
// folder (a null one), the user first chooses one of the file systems they may fill; an empty
// one is refused. Without `canAsk`,
// when there is no display to ask on, nothing is written. Returns the exit status: 0 when the
// free space was overwritten (or nothing was chosen), else 1.
int runWipeFreeSpace(const QByteArray &folder, bool canAsk = true);

// What overwriting the free space of `facts` can't reach, a line each, for the question and the
// outcome; `asRoot` when the fill runs as root, which reaches the reserve too.
QStringList wipeLimits(const FileSystemFacts &facts, bool asRoot);

} // namespace purgex

#endif // WIPEFLOW_H
