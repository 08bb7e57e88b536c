/*
 * Turns paths into clean absolute byte strings, and opens or looks up paths of any length. The two
 * calls that go to the kernel hand it the whole path first and fall back to steps relative to a
 * descriptor only on ENAMETOOLONG. The lookup's fallback opens the holding folder through
 * openFolderPath, so that folder's path may be too long as well. nothingAt decides by the errno
 * that statPath leaves behind.
 */
#include "fs/paths.h"

#include <QList>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purgex {

namespace {

// The folder part and the last component of a path; "." for a bare name.
void split(const QByteArray &path, QByteArray *folder, QByteArray *name)
{
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    // "/a/b//" is trimmed to "/a/b" and gives "/a" and "b"; "/a" gives "/" and "a".
    const int slash = trimmed.lastIndexOf('/');
    *folder = slash < 0 ? QByteArrayLiteral(".") : holderOf(trimmed);
    *name = trimmed.mid(slash + 1);
}

} // namespace

QByteArray currentFolder()
{
    // Sized to fit, past PATH_MAX too.
    std::unique_ptr<char, decltype(&::free)> current(::getcwd(nullptr, 0), &::free);
    return current ? QByteArray(current.get()) : QByteArray();
}

QByteArray holderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    // No slash gives "/" too, so a bare name must be dealt with before, as split does.
    return slash <= 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray cleanAbsolutePath(const QByteArray &path)
{
    QByteArray absolute = path;
    if (!path.startsWith('/')) {
        const QByteArray current = currentFolder();
        if (current.isEmpty())
            return QByteArray();
        absolute = current + '/' + path;
    }
    QList<QByteArray> kept;
    for (const QByteArray &component : absolute.split('/')) {
        if (component.isEmpty() || component == ".")
            continue;
        if (component == "..") {
            // At the root ".." takes nothing away: "/a/../../b" becomes "/b". Where "a" is a
            // symbolic link, the kernel may resolve the same path differently.
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(component);
    }
    QByteArray cleaned;
    for (const QByteArray &component : kept)
        cleaned += '/' + component;
    return cleaned.isEmpty() ? QByteArrayLiteral("/") : cleaned;
}

UniqueFd openFolderPath(const QByteArray &path)
{
    UniqueFd fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        return fd;
    // O_PATH needs no read permission on the folder itself, only search permission on the way to
    // it.
    if (errno == EACCES)
        return UniqueFd(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (errno != ENAMETOOLONG)
        return UniqueFd();

    // Too long for one call: one component at a time, as the kernel would resolve it.
    fd.reset(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QByteArray &component : path.split('/')) {
        if (!fd)
            return UniqueFd();
        // Leading, doubled and trailing slashes give empty components, which openat would refuse.
        // ".." and links are left to the kernel.
        if (!component.isEmpty())
            fd = UniqueFd(::openat(fd.get(), component.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!fd)
        return UniqueFd();
    // The walk ends with an O_PATH handle, which can't be listed; opening "." through it asks for
    // a readable one of the same folder.
    UniqueFd readable(::openat(fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable ? std::move(readable) : std::move(fd);
}

bool statPath(const QByteArray &path, struct stat *status, bool follow)
{
    if (path.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    if ((follow ? ::stat(path.constData(), status) : ::lstat(path.constData(), status)) == 0)
        return true;
    if (errno != ENAMETOOLONG)
        return false;

    QByteArray folder, name;
    split(path, &folder, &name);
    const UniqueFd fd = openFolderPath(folder);
    return fd && ::fstatat(fd.get(), name.constData(), status, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

bool nothingAt(const QByteArray &path)
{
    struct stat status;
    // ENOTDIR means that something on the way is no folder, so nothing can lie beneath it. Other
    // errors, such as EACCES, count as something being there.
    return !statPath(path, &status, false) && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace purgex
