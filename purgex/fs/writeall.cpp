/*
 * Loops until the buffer is used up, moving the pointer, the length and any offset on by what each
 * call took.
 */
#include "fs/writeall.h"

#include <cerrno>

#include <unistd.h>

namespace purgex {

bool writeAll(int fd, const char *bytes, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t count = offset < 0 ? ::write(fd, bytes, size_t(length))
                                         : ::pwrite(fd, bytes, size_t(length), off_t(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // Taking nothing sets no errno, and trying again might never end.
            if (count == 0)
                errno = EIO;
            return false;
        }
        bytes += count;
        length -= count;
        if (offset >= 0)
            offset += count;
    }
    return true;
}

} // namespace purgex
