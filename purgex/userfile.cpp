/*
 * Follows a path through its symbolic links, and replaces a file by writing a temporary one beside
 * it and renaming that into place, so that readers find the old contents or the new, not a part.
 * The rename would replace a link itself, so a caller that wants to keep the link passes the path
 * from followLinks() to replaceFile().
 */
#include "userfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path.
constexpr int maxLinks = 40;

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Removes the file and gives back the errno of the failure that led here.
bool discard(const QByteArray &path, int fd)
{
    // Saved first, as close() and unlink() may overwrite it.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(path.constData());
    errno = error;
    return false;
}

} // namespace

QByteArray followLinks(const QByteArray &path)
{
    QByteArray current = path;
    for (int followed = 0;; ++followed) {
        struct stat status;
        // A path that can't be looked up is returned too, so a link to a file not yet there gives
        // the name to create.
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        if (followed == maxLinks) {
            errno = ELOOP;
            return QByteArray();
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.constData(), target.data(), size_t(target.size()));
        // readlink() cuts a long target silently, so a full buffer counts as too long.
        if (length < 0 || length >= target.size()) {
            if (length >= 0)
                errno = ENAMETOOLONG;
            return QByteArray();
        }
        target.truncate(int(length));
        // A relative target starts at the link's folder: "/a/b" pointing to "../c" gives
        // "/a/../c".
        current = target.startsWith('/') ? target : folderOf(current) + '/' + target;
    }
}

bool replaceFile(const QByteArray &path, const QByteArray &contents)
{
    struct stat old;
    const bool exists = ::stat(path.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    const int slash = path.lastIndexOf('/');
    // In the same folder, because rename() can't cross file systems.
    QByteArray temporary = path.left(slash + 1) + '.' + path.mid(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // A new file gets the mode that creating it would have given it.
    mode_t mode = exists ? old.st_mode & 07777 : 0;
    if (!exists) {
        // The mask can be read only by setting it; with 022 the mode becomes 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        return discard(temporary, fd);
    for (qint64 written = 0; written < contents.size();) {
        const ssize_t count = ::write(fd, contents.constData() + written, size_t(contents.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return discard(temporary, fd);
        written += count;
    }
    // Before the rename, or a crash could leave the name on contents not yet written.
    if (::fsync(fd) != 0)
        return discard(temporary, fd);
    // The descriptor must not be closed again, hence -1.
    if (::close(fd) != 0)
        return discard(temporary, -1);
    if (::rename(temporary.constData(), path.constData()) != 0)
        return discard(temporary, -1);
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
