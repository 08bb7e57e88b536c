#include "gui/boxtext.h"

#include "fs/paths.h"
#include "text/shown.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QVector>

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
    // Where Unicode's rules would break a line: after a slash or a hyphen, around brackets, "!"
    // and the like, an ellipsis. Only the blanks of a name keep theirs: a shown path is never
    // wider than a box's line, so it moves to a line of its own rather than break.
    const QChar wordJoiner(0x2060);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shown);
    QVector<bool> breaks(shown.size() + 1, false);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        breaks[at] = true;
    QString joined;
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        joined += c;
        if (i + 1 < shown.size() && !c.isSpace() && breaks.at(i + 1))
            joined += wordJoiner;
    }
    return joined;
}

} // namespace purgex
