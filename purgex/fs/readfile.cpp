/*
 * Opens the file first and judges it by the status of the open handle, so that the checks and the
 * read concern the same file even if its name is given to another meanwhile.
 */
#include "fs/readfile.h"

#include "fs/statx.h"

#include <cerrno>

#include <unistd.h>

namespace purgex {

bool readWhole(int folder, const QByteArray &name, qint64 limit, QByteArray *contents, bool follow, UniqueFd *fd,
               struct statx *opened)
{
    struct statx status;
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait before its type could be
    // checked.
    UniqueFd file(::openat(folder, name.constData(),
                           (fd ? O_RDWR : O_RDONLY) | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        return false;
    if (!lookUp(file.get(), &status) || !S_ISREG(status.stx_mode) || (!follow && status.stx_uid != ::geteuid())
        || qint64(status.stx_size) > limit) {
        errno = EPERM;
        return false;
    }
    contents->resize(int(status.stx_size));
    qint64 done = 0;
    while (done < contents->size()) {
        // pread leaves the handle's offset alone, so a caller that takes the handle finds it at
        // the start.
        const ssize_t count = ::pread(file.get(), contents->data() + done, size_t(contents->size() - done), off_t(done));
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
        *fd = std::move(file);
    return true;
}

} // namespace purgex
