#include "fs/userfile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purgex {

namespace {

// As many links as the kernel follows in one path.
constexpr int maxLinks = 40;

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Removes the new file and gives back the errno of the failure that led here.
bool discard(int folder, const QByteArray &name, int fd)
{
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlinkat(folder, name.constData(), 0);
    errno = error;
    return false;
}

// A name for a new file beside `name` that nothing else has: ".NAME." and random letters.
int createBeside(int folder, const QByteArray &name, QByteArray *created)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = '.' + name.left(200) + '.';
        for (int i = 0; i < 8; ++i)
            candidate += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
        const int fd = ::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            *created = candidate;
            return fd;
        }
    }
    return -1;
}

} // namespace

QByteArray followLinks(const QByteArray &path)
{
    QByteArray current = path;
    for (int followed = 0;; ++followed) {
        struct stat status;
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        if (followed == maxLinks) {
            errno = ELOOP;
            return QByteArray();
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size()) {
            if (length >= 0)
                errno = ENAMETOOLONG;
            return QByteArray();
        }
        target.truncate(int(length));
        current = target.startsWith('/') ? target : folderOf(current) + '/' + target;
    }
}

bool replaceFile(const QByteArray &path, const QByteArray &contents)
{
    // A folder we may write but not list is still one to write in.
    int folder = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 && errno == EACCES)
        folder = ::open(folderOf(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool replaced = replaceFileIn(folder, path.mid(path.lastIndexOf('/') + 1), contents);
    const int error = errno;
    ::close(folder);
    errno = error;
    return replaced;
}

bool replaceFileIn(int folder, const QByteArray &name, const QByteArray &contents)
{
    struct stat old;
    const bool exists = ::fstatat(folder, name.constData(), &old, 0) == 0;
    if (!exists && errno != ENOENT)
        return false;
    QByteArray temporary;
    const int fd = createBeside(folder, name, &temporary);
    if (fd < 0)
        return false;
    // A new file gets the mode that creating it would have given it.
    mode_t mode = exists ? old.st_mode & 07777 : 0;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        return discard(folder, temporary, fd);
    for (qint64 written = 0; written < contents.size();) {
        const ssize_t count = ::write(fd, contents.constData() + written, size_t(contents.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return discard(folder, temporary, fd);
        written += count;
    }
    if (::fsync(fd) != 0)
        return discard(folder, temporary, fd);
    if (::close(fd) != 0)
        return discard(folder, temporary, -1);
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return discard(folder, temporary, -1);
    // The rename itself reaches the disk with the folder.
    ::fsync(folder);
    return true;
}

} // namespace purgex
