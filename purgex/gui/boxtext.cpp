#include "gui/boxtext.h"

#include "fs/paths.h"
#include "text/shown.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace purgex {

void setInformativeText(QMessageBox &box, const QString &text)
{
    box.setInformativeText(text);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

int pathRoom()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 2 : 600;
}

QString elidedRun(const QFontMetrics &metrics, const QString &shown, int width)
{
    return sameRun(shown, metrics.elidedText(runText(shown), Qt::ElideMiddle, width));
}

QString shortenedPath(const QByteArray &path, const QFont &font)
{
    return elidedRun(QFontMetrics(font), displayPath(path), pathRoom());
}

QString unbrokenPath(const QString &shown)
{
    QString joined = shown;
    return joined.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
}

} // namespace purgex
