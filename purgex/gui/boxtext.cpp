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

QString shortenedPath(const QByteArray &path, const QFont &font)
{
    return QFontMetrics(font).elidedText(displayPath(path), Qt::ElideMiddle, pathRoom());
}

QString unbrokenPath(const QString &shown)
{
    QString joined = shown;
    return joined.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
}

} // namespace purgex
