#include "removalflow.h"

#include "shreddialog.h"
#include "shredthread.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QString>

#include <iostream>
#include <memory>
#include <new>

namespace {

bool confirmRemoval(const QFileInfo &info)
{
    const QString kind = info.isDir() && !info.isSymLink() ? QObject::tr("folder") : QObject::tr("file");
    QMessageBox box(QMessageBox::Question, QObject::tr("Confirmation"),
                    QObject::tr("Are you shure to delete %1 %2").arg(kind).arg(info.absoluteFilePath()),
                    QMessageBox::Yes | QMessageBox::No);
    // A file name must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void showOutcome(const QString &text, Qt::TextFormat format)
{
    QMessageBox box(QMessageBox::Information, ShredDialog::tr("Secure remove"), text, QMessageBox::Ok);
    box.setTextFormat(format);
    box.exec();
}

} // namespace

void printLine(const QString &text)
{
    std::cout << text.toLocal8Bit().constData() << std::endl;
}

QString usageText()
{
    const QChar lineFeed = QLatin1Char('\n');
    return QObject::tr("USAGE: purgex [OPTIONS]") + lineFeed
           + QObject::tr("   or: purgex FILE") + lineFeed
           + QObject::tr("--help       display this help and exit") + lineFeed
           + QObject::tr("--configure  configure menu of file manager") + lineFeed;
}

int runRemoval(const QString &argument, const QString &hint)
{
    const QFileInfo info(argument);
    if (!info.exists()) {
        printLine(hint);
        return 1;
    }
    if (!confirmRemoval(info))
        return 0;

    try {
        auto dialog = std::make_unique<ShredDialog>(argument);
        dialog->exec();
        const int state = dialog->state();
        const QString message = dialog->errorString();
        // Waits for the worker: nothing is being removed once a box shows.
        dialog.reset();

        switch (state) {
        case Ok:
            showOutcome(ShredDialog::tr("Moving off successful"), Qt::AutoText);
            return 0;
        case Failed:
            // The worker's message is rich text with its path escaped.
            showOutcome(message, Qt::RichText);
            return 1;
        default:
            return 1;
        }
    } catch (const std::bad_alloc &) {
        return 1;
    } catch (const QString &) {
        return 1;
    }
}
