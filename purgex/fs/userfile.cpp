/*
 * Replaces a file whole rather than writing into it. followLinks is for the caller to run first,
 * since a rename onto a link would replace the link and not its target. replaceFile opens the
 * folder, and replaceFileIn picks the mode and does the work relative to that handle.
 */
#include "fs/userfile.h"

#include "fs/fd.h"
#include "fs/filereplacement.h"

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

} // namespace

QByteArray followLinks(const QByteArray &path)
{
    QByteArray current = path;
    for (int followed = 0;; ++followed) {
        struct stat status;
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        // `followed` counts the links already read: the forty-first ends the search, so a loop
        // can't run forever.
        if (followed == maxLinks) {
            errno = ELOOP;
            return QByteArray();
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.constData(), target.data(), size_t(target.size()));
        // readlink cuts a long target short without an error, so a full buffer counts as too long.
        if (length < 0 || length >= target.size()) {
            if (length >= 0)
                errno = ENAMETOOLONG;
            return QByteArray();
        }
        target.truncate(int(length));
        // With /a/b a link to c, this gives /a/c.
        current = target.startsWith('/') ? target : folderOf(current) + '/' + target;
    }
}

bool replaceFile(const QByteArray &path, const QByteArray &contents)
{
    // A folder we may write but not list is still one to write in.
    UniqueFd folder(::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder && errno == EACCES)
        folder.reset(::open(folderOf(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folder && replaceFileIn(folder.get(), path.mid(path.lastIndexOf('/') + 1), contents);
}

bool replaceFileIn(int folder, const QByteArray &name, const QByteArray &contents)
{
    struct stat old;
    const bool exists = ::fstatat(folder, name.constData(), &old, 0) == 0;
    if (!exists && errno != ENOENT)
        return false;
    // A new file gets the mode that creating it would have given it.
    mode_t mode = exists ? old.st_mode & 07777 : 0;
    if (!exists) {
        // umask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    FileReplacement replacement;
    return replacement.begin(folder, name, mode) && replacement.write(contents) && replacement.commit();
}

} // namespace purgex
