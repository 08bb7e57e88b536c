#include "gui/boxes.h"

#include "gui/boxplacement.h"
#include "gui/boxtext.h"
#include "text/console.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace purgex {

void showBox(QMessageBox::Icon icon, const QString &text, Qt::TextFormat format, const QString &more,
             const QString &details)
{
    QMessageBox box(icon, QCoreApplication::translate("ShredDialog", "Secure remove"), text, QMessageBox::Ok);
    BoxPlacement::apply(box);
    box.setTextFormat(format);
    setInformativeText(box, more);
    box.setDetailedText(details);
    // Keys go to OK whatever order the desktop puts the buttons in: Return closes the box, and
    // never only opens its details.
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setFocus();
    box.exec();
}

void tell(const QString &text, bool warning, bool canAsk)
{
    if (canAsk)
        showBox(warning ? QMessageBox::Warning : QMessageBox::Information, text, Qt::PlainText);
    else if (warning)
        printError(text);
    else
        printLine(text);
}

} // namespace purgex
