#include "desktoptraces.h"

#include "fileuri.h"
#include "folderlisting.h"
#include "paths.h"
#include "userfolders.h"
#include "walkrules.h"

#include <QObject>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray listName = QByteArrayLiteral("recently-used.xbel");
// Larger than any list GTK keeps, or any record KDE writes: no such file is read.
constexpr qint64 maxListSize = 64 * 1024 * 1024;
constexpr qint64 maxRecordSize = 64 * 1024;

bool isThumbnailName(const char *name)
{
    int i = 0;
    for (; i < 32; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return qstrcmp(name + i, ".png") == 0;
}


// The whole of a regular file of the user's, read through a handle of its own and only while it
// is the entry that was looked at. False when it is none, or larger than `limit`.
bool readHeld(int folder, const QByteArray &name, qint64 limit, QByteArray *contents, int *fd = nullptr,
              struct statx *opened = nullptr)
{
    struct statx status;
    const int file = ::openat(folder, name.constData(), (fd ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return false;
    if (!lookUp(file, &status) || !S_ISREG(status.stx_mode) || status.stx_uid != ::geteuid()
        || qint64(status.stx_size) > limit) {
        ::close(file);
        errno = EPERM;
        return false;
    }
    contents->resize(int(status.stx_size));
    qint64 done = 0;
    while (done < contents->size()) {
        const ssize_t count = ::pread(file, contents->data() + done, size_t(contents->size() - done), off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += count;
    }
    contents->truncate(int(done));
    if (opened)
        *opened = status;
    if (fd)
        *fd = file;
    else
        ::close(file);
    return true;
}

// The local path that a KDE record of a recent document names: "URL=" or "URL[$e]=" in its
// "[Desktop Entry]", a "file:" URI, an absolute path, or one that starts at "$HOME".
QByteArray recordedPath(const QByteArray &record, const QByteArray &home)
{
    bool inEntry = false;
    for (QByteArray line : record.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        QByteArray value;
        if (line.startsWith("URL[$e]="))
            value = line.mid(8);
        else if (line.startsWith("URL="))
            value = line.mid(4);
        else
            continue;
        value = value.trimmed();
        if (value.startsWith("file:"))
            return pathOfFileUri(value);
        if (value.startsWith("$HOME/") && home.startsWith('/'))
            return cleanAbsolutePath(home + value.mid(5));
        return value.startsWith('/') ? cleanAbsolutePath(value) : QByteArray();
    }
    return QByteArray();
}

bool isUnder(const QByteArray &path, const QByteArray &folder)
{
    return path.size() > folder.size() && path.startsWith(folder) && (path.at(folder.size()) == '/' || folder == "/");
}

} // namespace

DesktopTraces::DesktopTraces(const QByteArray &cacheHome, const QByteArray &dataHome)
{
    if (cacheHome.startsWith('/')) {
        if (const HeldFolderPointer cache = HeldFolder::openPath(cacheHome)) {
            if (const HeldFolderPointer thumbnails = cache->openChild("thumbnails")) {
                for (const char *size : {"normal", "large", "x-large", "xx-large"})
                    holdThumbnails(thumbnails->openChild(size));
                // A thumbnailer that failed leaves a thumbnail of its own name there.
                if (const HeldFolderPointer failed = thumbnails->openChild("fail")) {
                    FolderListing makers;
                    if (makers.read(failed->fd())) {
                        for (int i = 0; i < makers.size(); ++i) {
                            if (makers.typeAt(i) == DT_DIR || makers.typeAt(i) == DT_UNKNOWN)
                                holdThumbnails(failed->openChild(makers.at(i)));
                        }
                    }
                }
            }
        }
    }
    if (dataHome.startsWith('/')) {
        m_dataFolder = HeldFolder::openPath(dataHome);
        if (m_dataFolder) {
            readList();
            holdRecentDocuments(m_dataFolder->openChild("RecentDocuments"));
        }
    }
}

DesktopTraces DesktopTraces::ofCurrentUser()
{
    return DesktopTraces(xdgBaseFolder("XDG_CACHE_HOME", ".cache"), xdgBaseFolder("XDG_DATA_HOME", ".local/share"));
}

void DesktopTraces::holdThumbnails(const HeldFolderPointer &folder)
{
    FolderListing names;
    if (!folder || !names.read(folder->fd(), FolderListing::Order::AsStored))
        return;
    // A cache holds many: only their names are read now, and what each is when it is wanted.
    for (int i = 0; i < names.size(); ++i) {
        const char *name = names.at(i);
        const unsigned char type = names.typeAt(i);
        if (!isThumbnailName(name) || !(type == DT_REG || type == DT_LNK || type == DT_UNKNOWN))
            continue;
        m_thumbnails[QByteArray(name)].append(int(m_traces.size()));
        m_traces.push_back({folder, QByteArray(name), Trace::Thumbnail});
    }
}

HeldEntry DesktopTraces::Trace::lookUp() const
{
    struct statx status;
    const HeldEntry entry = HeldEntry::lookUp(folder, name, &status);
    if (entry.isNull() || !(S_ISLNK(status.stx_mode) || (S_ISREG(status.stx_mode) && status.stx_uid == ::geteuid())))
        return HeldEntry();
    return entry;
}

void DesktopTraces::readList()
{
    QByteArray xbel;
    if (!readHeld(m_dataFolder->fd(), listName, maxListSize, &xbel)) {
        // None is no damage; one we may not read, or no file at all, is.
        struct statx status;
        m_listDamaged = lookUp(m_dataFolder->fd(), listName.constData(), &status);
        return;
    }
    for (const QByteArray &path : listedPaths(xbel, &m_listDamaged))
        ++m_listed[path];
}

void DesktopTraces::holdRecentDocuments(const HeldFolderPointer &folder)
{
    FolderListing names;
    if (!folder || !names.read(folder->fd(), FolderListing::Order::AsStored))
        return;
    const QByteArray home = qgetenv("HOME");
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name(names.at(i));
        QByteArray record;
        if (!name.endsWith(".desktop") || !readHeld(folder->fd(), name, maxRecordSize, &record))
            continue;
        const QByteArray path = recordedPath(record, home);
        if (path.isEmpty())
            continue;
        m_recent[path].append(int(m_traces.size()));
        m_traces.push_back({folder, name, Trace::RecentDocument});
    }
}

QList<QByteArray> DesktopTraces::namesOf(const RemovalTarget &target, const QByteArray &original)
{
    QList<QByteArray> names{target.path()};
    const QByteArray folder = target.entry.folder->resolvedPath();
    const QByteArray resolved = (folder.endsWith('/') ? folder : folder + '/') + target.entry.name;
    for (const QByteArray &name : {resolved, original}) {
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

void DesktopTraces::findByNames(const QList<QByteArray> &names, const QByteArray &path, bool under, Found *found) const
{
    for (const QByteArray &name : names)
        find(name + path.mid(names.first().size()), under, found);
}

void DesktopTraces::find(const QByteArray &path, bool under, Found *found) const
{
    if (!m_thumbnails.isEmpty()) {
        for (const int trace : m_thumbnails.value(thumbnailName(path)))
            found->traces.insert(trace);
    }
    for (const int trace : m_recent.value(path))
        found->traces.insert(trace);
    if (m_listed.contains(path))
        found->listed.insert(path);
    if (!under)
        return;
    for (auto record = m_recent.cbegin(); record != m_recent.cend(); ++record) {
        if (isUnder(record.key(), path)) {
            for (const int trace : record.value())
                found->traces.insert(trace);
        }
    }
    for (auto record = m_listed.cbegin(); record != m_listed.cend(); ++record) {
        if (isUnder(record.key(), path))
            found->listed.insert(record.key());
    }
}

int DesktopTraces::recordsOf(const QSet<QByteArray> &paths) const
{
    int records = 0;
    for (const QByteArray &path : paths)
        records += m_listed.value(path);
    return records;
}

QByteArray DesktopTraces::listPath() const
{
    return m_dataFolder ? m_dataFolder->pathOf(listName) : QByteArray();
}

QList<QByteArray> DesktopTraces::listedPaths(const QByteArray &xbel, bool *damaged)
{
    QByteArray edited;
    int removed = 0;
    QList<QByteArray> paths;
    // The same reading as the edit's, with nothing to take out.
    *damaged = !withoutRecords(xbel, {}, &edited, &removed, &paths);
    return *damaged ? QList<QByteArray>() : paths;
}

bool DesktopTraces::withoutRecords(const QByteArray &xbel, const QSet<QByteArray> &paths, QByteArray *edited,
                                   int *removed, QList<QByteArray> *listed)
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
                if (!path.isEmpty() && paths.contains(path))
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

int DesktopTraces::takeOutOfList(const QSet<QByteArray> &paths, const std::function<bool(int)> &overwrite,
                                 QString *error) const
{
    if (!m_dataFolder || paths.isEmpty())
        return 0;
    const int folder = m_dataFolder->fd();
    const QString shown = displayPath(listPath());
    // Another program may write it meanwhile, as GTK does, by renaming a new one into place:
    // what is renamed over is only what was read.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray xbel;
        int fd = -1;
        struct statx read;
        if (!readHeld(folder, listName, maxListSize, &xbel, &fd, &read)) {
            if (errno == ENOENT)
                return 0;
            *error = QObject::tr("The list of recent files %1 could not be read: it was left as it is.").arg(shown);
            return -1;
        }
        QByteArray edited;
        int removed = 0;
        if (!withoutRecords(xbel, paths, &edited, &removed)) {
            ::close(fd);
            *error = QObject::tr("The list of recent files %1 is damaged: it was left as it is.").arg(shown);
            return -1;
        }
        if (removed == 0) {
            ::close(fd);
            return 0;
        }
        if (read.stx_nlink != 1) {
            ::close(fd);
            *error = QObject::tr("The list of recent files %1 has other names: it was left as it is.").arg(shown);
            return -1;
        }
        QByteArray temporary;
        int out = -1;
        for (int tries = 0; out < 0 && tries < 100; ++tries) {
            static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
            temporary = listName + '.';
            for (int i = 0; i < 6; ++i)
                temporary.append(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
            out = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           read.stx_mode & 07777);
            if (out < 0 && errno != EEXIST)
                break;
        }
        // The new file goes, the old one stays as it is.
        const auto discard = [&] {
            if (out >= 0) {
                ::close(out);
                ::unlinkat(folder, temporary.constData(), 0);
            }
            ::close(fd);
        };
        const auto fail = [&] {
            const int why = errno;
            discard();
            *error = QObject::tr("The list of recent files %1 could not be written: %2. It was left as it is.")
                         .arg(shown, QString::fromLocal8Bit(::strerror(why)));
            return -1;
        };
        if (out < 0 || ::fchmod(out, read.stx_mode & 07777) != 0)
            return fail();
        const char *bytes = edited.constData();
        qint64 left = edited.size();
        while (left > 0) {
            const ssize_t count = ::write(out, bytes, size_t(left));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return fail();
            bytes += count;
            left -= count;
        }
        if (::fsync(out) != 0)
            return fail();
        struct statx now;
        if (!lookUp(folder, listName.constData(), &now) || !sameObject(now, read) || now.stx_size != read.stx_size
            || now.stx_mtime.tv_sec != read.stx_mtime.tv_sec || now.stx_mtime.tv_nsec != read.stx_mtime.tv_nsec) {
            discard();
            continue;
        }
        if (::renameat(folder, temporary.constData(), folder, listName.constData()) != 0)
            return fail();
        ::close(out);
        ::fsync(folder);
        // The old list is no one's now; its contents still name what went.
        const bool overwritten = overwrite(fd);
        ::close(fd);
        if (!overwritten) {
            *error = QObject::tr("The old contents of the list of recent files %1 could not be overwritten.").arg(shown);
            return -1;
        }
        return removed;
    }
    *error = QObject::tr("The list of recent files %1 kept changing: it was left as it is.").arg(shown);
    return -1;
}
