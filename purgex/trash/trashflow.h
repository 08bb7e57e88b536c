// Securely emptying the Trash: every item of the user's trash folders with its record, and
// the records left of items gone, after one question.
#ifndef TRASHFLOW_H
#define TRASHFLOW_H

#include "removal/removaltarget.h"

#include <QStringList>

namespace purgex {

// Removes everything in the user's trash folders (each item, then its record) after one
// question, as a removal of paths does; says so when there is nothing. Without `canAsk`,
// when there is no display to ask on, nothing is removed. Returns the exit status.
int runEmptyTrash(bool canAsk = true);

// Takes the Trash items that another file system is mounted on out of `targets`: a line for
// each, to be said.
QStringList leaveMountedItems(RemovalTargets *targets);

} // namespace purgex

#endif // TRASHFLOW_H
