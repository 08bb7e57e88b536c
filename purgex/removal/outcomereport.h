// What the box after a removal says, built from what the worker left once its thread ended:
// the box's icon, text and lines, its details, the exit status, and what is printed instead
// when whoever asked the process to end reads no boxes.
#ifndef OUTCOMEREPORT_H
#define OUTCOMEREPORT_H

#include "removal/removaltarget.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

class ShredThread;

namespace purgex {

struct OutcomeReport
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    Qt::TextFormat format = Qt::PlainText;
    QString informative;
    QString details;
    int status = 0;
    // What goes to standard error instead of the box, after a request to end.
    QStringList printed;

    // The report of `worker`, which removed `targets` (as the question named them) and has
    // ended; `leftAlone` is what the user chose that was left as it is, and why.
    static OutcomeReport of(const ShredThread &worker, const RemovalTargets &targets, const QStringList &leftAlone);
};

} // namespace purgex

#endif // OUTCOMEREPORT_H
