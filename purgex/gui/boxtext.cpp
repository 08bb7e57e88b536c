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
    const QChar wordJoiner(0x2060);
    const QChar zeroWidthSpace(0x200b);
    // Where Unicode's rules would break a line: after a hyphen, around brackets, "!" and the like,
    // an ellipsis. Only blanks keep theirs; each slash gets one, but the leading one.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shown);
    QVector<bool> breaks(shown.size() + 1, false);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        breaks[at] = true;
    QString joined;
    bool leading = true;
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        joined += c;
        const bool slash = c == QLatin1Char('/') && !leading;
        if (c.category() != QChar::Other_Format)
            leading = false;
        if (i + 1 == shown.size() || c.isSpace())
            continue;
        if (slash && !breaks.at(i + 1))
            joined += zeroWidthSpace;
        else if (!slash && breaks.at(i + 1))
            joined += wordJoiner;
    }
    return joined;
}

} // namespace purgex
