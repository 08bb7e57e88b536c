// The question before a removal: what goes and how much, counted while it is up, and what
// would keep the removal from ending.
#ifndef REMOVALQUESTION_H
#define REMOVALQUESTION_H

#include "removal/companion.h"
#include "removal/removaltarget.h"
#include "removal/treesurvey.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace purgex {

// Asks whether `targets` are to go; No is the default. `head` is the question's first line,
// made of the targets when empty; `notes` come first below it. While it is up, what goes is
// counted, and the count shown as it grows; Yes gives it in `findings` (`complete` false when
// Yes came first).
// With `ready`, the question comes up before `targets` are known (a large Trash is listed
// meanwhile): it is asked ten times a second until it returns true, having filled the targets
// in and given the head and the notes; Yes waits for that. When no target came, the question
// goes without an answer: false.
// What each of `companions` would take with the targets is counted too, and said.
bool askRemoval(const RemovalTargets &targets, TreeSurvey::Findings *findings, const QString &head = QString(),
                const QStringList &notes = {},
                const std::function<bool(QString *head, QStringList *notes)> &ready = {},
                const RemovalCompanions &companions = {});

// How much a removal covers: "1,204 files in 37 folders, 2.3 GB".
QString scopeText(qint64 files, qint64 folders, qint64 bytes);

} // namespace purgex

#endif // REMOVALQUESTION_H
