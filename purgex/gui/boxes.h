// The short boxes every flow of purgex shows: an outcome, or a word where there is nothing to ask.
#ifndef BOXES_H
#define BOXES_H

#include <QMessageBox>
#include <QString>

namespace purgex {

// A box with Ok, the title of a removal's outcome: `more` below the text, `details` behind its
// button. Return, Space and Escape close it.
void showBox(QMessageBox::Icon icon, const QString &text, Qt::TextFormat format, const QString &more = QString(),
             const QString &details = QString());

// A short message: in a box, or without a display on standard output (standard error for a
// warning).
void tell(const QString &text, bool warning, bool canAsk);

} // namespace purgex

#endif // BOXES_H
