#include "fs/readfile.h"

#include "fs/statx.h"

#include <cerrno>

#include <unistd.h>

namespace purgex {

bool readWhole(int folder, const QByteArray &name, qint64 limit, QByteArray *contents, bool follow, int *fd,
               struct statx *opened)
{
    struct statx status;
    const int file = ::openat(folder, name.constData(),
                              (fd ? O_RDWR : O_RDONLY) | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return false;
    if (!lookUp(file, &status) || !S_ISREG(status.stx_mode) || (!follow && status.stx_uid != ::geteuid())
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

} // namespace purgex
