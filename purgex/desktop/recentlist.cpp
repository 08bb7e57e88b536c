#include "desktop/recentlist.h"

#include "desktop/fileuri.h"
#include "fs/fd.h"
#include "fs/filereplacement.h"
#include "fs/readfile.h"
#include "fs/statx.h"
#include "text/shown.h"

#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace purgex {

const QByteArray RecentList::fileName = QByteArrayLiteral("recently-used.xbel");

RecentList::Problem RecentList::problemOf(const struct statx &status)
{
    if (S_ISLNK(status.stx_mode))
        return Problem::Link;
    if (!S_ISREG(status.stx_mode))
        return Problem::NotAFile;
    if (status.stx_uid != ::geteuid())
        return Problem::OtherUsers;
    if (qint64(status.stx_size) > maxSize)
        return Problem::TooLarge;
    if (status.stx_nlink != 1)
        return Problem::OtherNames;
    if (!(status.stx_mode & S_IWUSR))
        return Problem::ReadOnly;
    return Problem::None;
}

QString RecentList::problemText(Problem problem, const QString &list, int error)
{
        switch (problem) {
    case Problem::None:
        break;
    case Problem::Link:
        return tr("The list of recent files %1 is a link: it is left as it is, and may still name what is "
                           "removed.").arg(list);
    case Problem::OtherUsers:
        return tr("The list of recent files %1 belongs to another user: it is left as it is, and may still "
                           "name what is removed.").arg(list);
    case Problem::TooLarge:
        return tr("The list of recent files %1 is larger than %2: it is left as it is, and may still name what "
                           "is removed.").arg(list, displaySize(maxSize));
    case Problem::NotAFile:
        return tr("The list of recent files %1 is not a plain file: it is left as it is, and may still name "
                           "what is removed.").arg(list);
    case Problem::Unreadable:
        return tr("The list of recent files %1 can't be read (%2): it is left as it is, and may still name "
                           "what is removed.").arg(list, displayError(error));
    case Problem::Damaged:
        return tr("The list of recent files %1 is damaged: it is left as it is, and may still name what is "
                           "removed.").arg(list);
    case Problem::ReadOnly:
        return tr("The list of recent files %1 is read-only: it is left as it is, and may still name what is "
                           "removed.").arg(list);
    case Problem::OtherNames:
        return tr("The list of recent files %1 has other names: it is left as it is, and may still name what "
                           "is removed.").arg(list);
    }
    return QString();
}

QList<QByteArray> RecentList::listedPaths(const QByteArray &xbel, bool *damaged)
{
    QByteArray edited;
    int removed = 0;
    QList<QByteArray> paths;
    // The same reading as the edit's, with nothing to take out.
    *damaged = !withoutRecords(xbel, QSet<QByteArray>(), &edited, &removed, &paths);
    return *damaged ? QList<QByteArray>() : paths;
}

bool RecentList::withoutRecords(const QByteArray &xbel, const QSet<QByteArray> &paths, QByteArray *edited,
                                int *removed, QList<QByteArray> *listed)
{
    return withoutRecords(xbel, [&paths](const QByteArray &path) { return paths.contains(path); }, edited, removed,
                          listed);
}

bool RecentList::withoutRecords(const QByteArray &xbel, const std::function<bool(const QByteArray &)> &goes,
                                QByteArray *edited, int *removed, QList<QByteArray> *listed)
{
    // GTK writes UTF-8: anything else is not its list, and is left as it is.
    const QString text = QString::fromUtf8(xbel);
    if (text.toUtf8() != xbel)
        return false;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    QString kept;
    qint64 keptUpTo = 0;
    qint64 tokenStart = 0;
    qint64 spaceStart = -1; // where white space right before the token at hand starts
    qint64 cutFrom = -1;
    int depth = 0;
    *removed = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qint64 tokenEnd = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1 && reader.name() != QLatin1String("xbel"))
                return false;
            if (depth == 2 && reader.name() == QLatin1String("bookmark")) {
                const QByteArray path = pathOfFileUri(reader.attributes().value(QLatin1String("href")).toString().toUtf8());
                if (listed && !path.isEmpty())
                    listed->append(path);
                if (!path.isEmpty() && goes(path))
                    cutFrom = spaceStart >= 0 ? spaceStart : tokenStart;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && cutFrom >= 0) {
                kept.append(text.constData() + keptUpTo, int(cutFrom - keptUpTo));
                keptUpTo = tokenEnd;
                cutFrom = -1;
                ++*removed;
            }
            --depth;
        }
        spaceStart = token == QXmlStreamReader::Characters && reader.isWhitespace() ? tokenStart : -1;
        tokenStart = tokenEnd;
    }
    if (reader.hasError())
        return false;
    kept.append(text.constData() + keptUpTo, int(text.size() - keptUpTo));
    *edited = kept.toUtf8();
    return true;
}

int RecentList::takeOutOfList(int folder, const QString &shown, const std::function<bool(const QByteArray &)> &goes,
                              const std::function<bool(int)> &overwrite, QString *error)
{
    // Another program may write it meanwhile, as GTK does, by renaming a new one into place:
    // what is renamed over is only what was read.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct statx looked;
        if (!lookUp(folder, fileName.constData(), &looked)) {
            if (errno == ENOENT)
                return 0;
            *error = problemText(Problem::Unreadable, shown, errno);
            return -1;
        }
        if (const Problem problem = problemOf(looked); problem != Problem::None) {
            *error = problemText(problem, shown, 0);
            return -1;
        }
        QByteArray xbel;
        UniqueFd fd;
        struct statx read;
        if (!readWhole(folder, fileName, maxSize, &xbel, false, &fd, &read)) {
            if (errno == ENOENT)
                continue;
            *error = problemText(Problem::Unreadable, shown, errno);
            return -1;
        }
        QByteArray edited;
        int removed = 0;
        if (!withoutRecords(xbel, goes, &edited, &removed)) {
            *error = problemText(Problem::Damaged, shown, 0);
            return -1;
        }
        if (removed == 0)
            return 0;
        if (const Problem problem = problemOf(read); problem != Problem::None) {
            *error = problemText(problem, shown, 0);
            return -1;
        }
        // Until it is committed, the new file goes and the old one stays as it is.
        FileReplacement replacement;
        const auto fail = [&] {
            *error = tr("The list of recent files %1 could not be written: %2. It was left as it is.")
                         .arg(shown, displayError(errno));
            return -1;
        };
        if (!replacement.begin(folder, fileName, read.stx_mode & 07777) || !replacement.write(edited))
            return fail();
        struct statx now;
        if (!lookUp(folder, fileName.constData(), &now) || !sameObject(now, read) || now.stx_size != read.stx_size
            || now.stx_mtime.tv_sec != read.stx_mtime.tv_sec || now.stx_mtime.tv_nsec != read.stx_mtime.tv_nsec)
            continue;
        if (!replacement.commit())
            return fail();
        // The old list is no one's now; its contents still name what went.
        if (!overwrite(fd.get())) {
            *error = tr("The old contents of the list of recent files %1 could not be overwritten.").arg(shown);
            return -1;
        }
        return removed;
    }
    *error = tr("The list of recent files %1 kept changing: it was left as it is.").arg(shown);
    return -1;
}

} // namespace purgex
