#include "trashfolders.h"

#include "folderlisting.h"
#include "userfile.h"

#include <QFile>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray recordSuffix = QByteArrayLiteral(".trashinfo");

// The folder `path` when it is a real folder (not a link) owned by `uid`: its identity, else
// an empty one.
QByteArray ownFolder(const QByteArray &path, uid_t uid)
{
    struct stat status;
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != uid)
        return QByteArray();
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
}

// The names in the folder `name` of `folder`, never through a link; empty when there is none.
QList<QByteArray> namesIn(const QByteArray &folder, const char *name)
{
    QList<QByteArray> names;
    const int fd = ::open((folder + '/' + name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return names;
    FolderListing listing;
    listing.read(fd);
    ::close(fd);
    for (int i = 0; i < listing.size(); ++i)
        names.append(QByteArray(listing.at(i)));
    return names;
}

bool isRecord(const QByteArray &path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// A mount point as /proc/self/mountinfo writes it: blanks, tabs, line feeds and back-slashes
// as octal escapes.
QByteArray unescaped(const QByteArray &field)
{
    QByteArray path;
    auto octal = [&](int i) { return i < field.size() && field.at(i) >= '0' && field.at(i) <= '7'; };
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            path += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            path += field.at(i);
        }
    }
    return path;
}

} // namespace

TrashFolders::TrashFolders(const QByteArray &homeTrash, const QList<QByteArray> &topDirs, uid_t uid)
{
    const QByteArray user = QByteArray::number(quint64(uid));
    QList<QByteArray> candidates;
    if (homeTrash.startsWith('/'))
        candidates.append(homeTrash);
    for (const QByteArray &top : topDirs) {
        const QByteArray base = top.endsWith('/') ? top : top + '/';
        struct stat shared;
        // A shared trash counts only when it is safe: a real folder with the sticky bit, where
        // nobody can rename another user's folder.
        if (::lstat((base + ".Trash").constData(), &shared) == 0 && S_ISDIR(shared.st_mode)
            && (shared.st_mode & S_ISVTX))
            candidates.append(base + ".Trash/" + user);
        candidates.append(base + ".Trash-" + user);
    }
    QSet<QByteArray> seen;
    for (const QByteArray &candidate : candidates) {
        const QByteArray identity = ownFolder(candidate, uid);
        if (!identity.isEmpty() && !seen.contains(identity)) {
            seen.insert(identity);
            m_folders.append(candidate);
            if (candidate == homeTrash)
                m_homeTrash = candidate;
        }
    }
}

TrashFolders::Item TrashFolders::itemOf(const QByteArray &uri) const
{
    QByteArray rest;
    if (uri.startsWith("trash:///"))
        rest = uri.mid(9);
    else if (uri.startsWith("trash:/") && !uri.startsWith("trash://"))
        rest = uri.mid(7);
    else
        return {};
    while (rest.endsWith('/'))
        rest.chop(1);
    const int slash = rest.indexOf('/');
    const QByteArray name = QByteArray::fromPercentEncoding(slash < 0 ? rest : rest.left(slash));
    const QList<QByteArray> inner = slash < 0 ? QList<QByteArray>() : rest.mid(slash + 1).split('/');

    QByteArray folder, item;
    if (name.startsWith('\\')) {
        // "\media\usb\.Trash-1000\files\a%20b": the item's path, each part encoded again.
        QList<QByteArray> parts = name.mid(1).split('\\');
        for (QByteArray &part : parts)
            part = QByteArray::fromPercentEncoding(part);
        if (parts.size() < 3 || parts.at(parts.size() - 2) != "files")
            return {};
        item = parts.takeLast();
        parts.removeLast();
        folder = '/' + parts.join('/');
        if (!m_folders.contains(folder))
            return {};
    } else {
        // A name of the home trash that begins like a volume's, or with the mark, is marked.
        item = name.startsWith('`') ? name.mid(1) : name;
        folder = m_homeTrash;
    }
    if (folder.isEmpty() || item.isEmpty() || item == "." || item == ".." || item.contains('/'))
        return {};
    Item found{folder + "/files/" + item, QByteArray()};
    for (const QByteArray &part : inner) {
        const QByteArray decoded = QByteArray::fromPercentEncoding(part);
        if (decoded.isEmpty() || decoded == "." || decoded == ".." || decoded.contains('/'))
            return {};
        found.path += '/' + decoded;
    }
    if (inner.isEmpty() && isRecord(folder + "/info/" + item + recordSuffix))
        found.record = folder + "/info/" + item + recordSuffix;
    return found;
}

TrashFolders TrashFolders::ofCurrentUser()
{
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (!dataHome.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        dataHome = home.startsWith('/') ? home + "/.local/share" : QByteArray();
    }
    QList<QByteArray> tops;
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (mounts.open(QIODevice::ReadOnly)) {
        // "36 35 98:0 /root /mount/point options ...": the fifth field.
        for (const QByteArray &line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 4)
                tops.append(unescaped(fields.at(4)));
        }
    }
    return TrashFolders(dataHome.isEmpty() ? QByteArray() : dataHome + "/Trash", tops, ::getuid());
}

QList<TrashFolders::Item> TrashFolders::items() const
{
    QList<Item> all;
    for (const QByteArray &folder : m_folders) {
        for (const QByteArray &name : namesIn(folder, "files")) {
            const QByteArray record = folder + "/info/" + name + recordSuffix;
            all.append({folder + "/files/" + name, isRecord(record) ? record : QByteArray()});
        }
        for (const QByteArray &name : namesIn(folder, "expunged"))
            all.append({folder + "/expunged/" + name, QByteArray()});
    }
    return all;
}

QList<QByteArray> TrashFolders::strayRecords() const
{
    QList<QByteArray> stray;
    for (const QByteArray &folder : m_folders) {
        const QList<QByteArray> names = namesIn(folder, "files");
        const QSet<QByteArray> items(names.cbegin(), names.cend());
        for (const QByteArray &name : namesIn(folder, "info")) {
            const QByteArray record = folder + "/info/" + name;
            if (name.endsWith(recordSuffix) && !items.contains(name.chopped(recordSuffix.size())) && isRecord(record))
                stray.append(record);
        }
    }
    return stray;
}

bool TrashFolders::dropGoneSizes(const QByteArray &folder)
{
    const QByteArray path = folder + "/directorysizes";
    if (!isRecord(path))
        return true;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray contents;
    char buffer[8192];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        contents.append(buffer, int(qMax<ssize_t>(got, 0)));
    const int readError = got < 0 ? errno : 0;
    ::close(fd);
    if (readError != 0) {
        errno = readError;
        return false;
    }
    const QList<QByteArray> lines = contents.split('\n');
    // "SIZE MTIME NAME", the name percent-encoded.
    QByteArray kept;
    bool dropped = false;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const QByteArray name = QByteArray::fromPercentEncoding(line.mid(line.lastIndexOf(' ') + 1));
        struct stat status;
        if (name.isEmpty() || name.contains('/')
            || ::lstat((folder + "/files/" + name).constData(), &status) != 0) {
            dropped = true;
            continue;
        }
        kept += line + '\n';
    }
    return !dropped || replaceFile(path, kept);
}
