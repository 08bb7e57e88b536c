// A removal as the command line asks for it: the paths, or the URIs of Trash items, each looked
// up once and held from then on, and what can't be taken said.
#ifndef REMOVALREQUEST_H
#define REMOVALREQUEST_H

#include <QByteArray>
#include <QList>
#include <QString>

namespace purgex {

// Asks for confirmation, removes the paths (bytes, as given on the command line, or the
// URIs of Trash items) while the progress dialog is shown and reports the outcome. Without
// `canAsk`, when there is no display to ask on, nothing is removed. Returns the exit status.
int runRemoval(const QList<QByteArray> &arguments, const QString &hint, bool canAsk = true);

// Says that only local files can be removed: in a box, or without a display on standard
// error. Returns the exit status, 1.
int refuseRemoteSelection(bool canAsk);

} // namespace purgex

#endif // REMOVALREQUEST_H
