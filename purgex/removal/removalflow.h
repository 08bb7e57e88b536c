// One removal from the question to the outcome box.
#ifndef REMOVALFLOW_H
#define REMOVALFLOW_H

#include "removal/companion.h"
#include "removal/removaltarget.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace purgex {

// One removal as the question shows it and the worker takes it.
struct Removal
{
    RemovalTargets targets;
    // What goes with the targets besides them: the Trash's caches, the desktop's copies.
    RemovalCompanions companions;
    QString head;      // the question's first line; made of the targets when empty
    QStringList notes; // the lines below it
    // What the user chose that is left as it is, and why: in the question and the outcome,
    // which is then no success.
    QStringList leftAlone;
};

// Asks, removes what was counted while the progress window shows how far it is, and says how
// it went. Returns the exit status: 0 only when everything chosen went.
// With `listed`, the question comes up before the removal is known (a large Trash is listed
// meanwhile): it is asked ten times a second until it returns true, having filled `removal`
// in, and Yes waits for it.
int confirmAndRemove(Removal &removal, const std::function<bool()> &listed = {});

} // namespace purgex

#endif // REMOVALFLOW_H
