#include "text/shown.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <atomic>
#include <climits>
#include <cstring>

namespace purgex {

namespace {

// The characters that change the direction of what follows them: embeddings, overrides,
// isolates and marks. One in a name would turn the rest of a sentence around ("catmorf
// rcs.png ?sdaolnwoD/nna/emoh/"), or make a name read as another.
bool isDirectionControl(ushort unit)
{
    return (unit >= 0x202a && unit <= 0x202e) || (unit >= 0x2066 && unit <= 0x2069) || unit == 0x200e
           || unit == 0x200f || unit == 0x061c;
}

// Set once at start-up, read from every thread.
std::atomic<bool> isolatedRuns{false};

constexpr ushort leftToRightIsolate = 0x2066;
constexpr ushort firstStrongIsolate = 0x2068;
constexpr ushort popDirectionalIsolate = 0x2069;

QString shownText(const QByteArray &bytes)
{
    QString shown = QFile::decodeName(bytes);
    for (QChar &c : shown) {
        const ushort unit = c.unicode();
        if (unit == '\n')
            c = QChar(0x2424);
        else if (unit < 0x20)
            c = QChar(0x2400 + unit);
        else if (unit == 0x7f)
            c = QChar(0x2421);
        else if ((unit >= 0x80 && unit < 0xa0) || unit == 0x2028 || unit == 0x2029 || isDirectionControl(unit))
            c = QChar(0xfffd);
    }
    return shown;
}

QString inRun(ushort isolate, const QString &text)
{
    if (!isolatedRuns.load(std::memory_order_relaxed))
        return text;
    return QChar(isolate) + text + QChar(popDirectionalIsolate);
}

} // namespace

void setIsolatedRuns(bool isolated)
{
    isolatedRuns = isolated;
}

QString runText(const QString &shown)
{
    // Shown texts hold no marks of their own (displayPath shows them as U+FFFD).
    if (shown.size() >= 2 && (shown.front().unicode() == leftToRightIsolate || shown.front().unicode() == firstStrongIsolate)
        && shown.back().unicode() == popDirectionalIsolate)
        return shown.mid(1, shown.size() - 2);
    return shown;
}

QString sameRun(const QString &shown, const QString &text)
{
    if (runText(shown).size() == shown.size())
        return text;
    return shown.front() + text + shown.back();
}

QString displayError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString displayPath(const QByteArray &path)
{
    return inRun(leftToRightIsolate, shownText(path));
}

QString displayName(const QByteArray &name)
{
    return inRun(firstStrongIsolate, shownText(name));
}

int pluralCount(qint64 count)
{
    return int(qMin<qint64>(count, INT_MAX));
}

QString displaySize(qint64 bytes)
{
    // Qt's own word for bytes has no plural forms ("27 байты", "1 Bytes"): below a kilobyte the
    // count is said as the language says it.
    if (bytes > -1000 && bytes < 1000)
        return inRun(firstStrongIsolate, QCoreApplication::translate("Shown", "%Ln bytes", nullptr, int(bytes)));
    return inRun(firstStrongIsolate, QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat));
}

} // namespace purgex
