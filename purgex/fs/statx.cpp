/*
 * Looks up an entry's status and answers questions from it: identity, mount, and whether its
 * folder can be changed. Both lookups ask for the same mask, so a status from either serves the
 * comparisons. Fields the kernel may leave out are checked against its own masks before they
 * count.
 */
#include "fs/statx.h"

#include <cerrno>

#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace purgex {

namespace {
constexpr unsigned statusMask =
    STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_UID | STATX_INO | STATX_SIZE | STATX_BLOCKS | STATX_MNT_ID | STATX_BTIME
                               | STATX_MTIME | STATX_CTIME;
}

bool lookUp(int folder, const char *name, struct statx *status)
{
    return ::statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, statusMask, status) == 0;
}

bool lookUp(int fd, struct statx *status)
{
    // The empty name with AT_EMPTY_PATH means the descriptor itself, so no path is resolved again.
    return ::statx(fd, "", AT_EMPTY_PATH, statusMask, status) == 0;
}

dev_t deviceOf(const struct statx &status)
{
    return makedev(status.stx_dev_major, status.stx_dev_minor);
}

quint64 mountOf(const struct statx &status)
{
    return status.stx_mask & STATX_MNT_ID ? status.stx_mnt_id : 0;
}

bool sameObject(const struct statx &a, const struct statx &b)
{
    return a.stx_ino == b.stx_ino && deviceOf(a) == deviceOf(b);
}

bool isMountRoot(const struct statx &entry, const struct statx &holder)
{
    // An id of 0 is unknown and proves nothing, so mount ids are compared only when both are
    // there.
    if (deviceOf(entry) != deviceOf(holder) || (mountOf(entry) && mountOf(holder) && mountOf(entry) != mountOf(holder)))
        return true;
    return entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT && entry.stx_attributes & STATX_ATTR_MOUNT_ROOT;
}

bool hasStableInodes(int fd)
{
    // These number a file anew whenever the kernel forgets it (FAT, exFAT), or as their
    // program likes (FUSE): a number may move to another file, and a file to another number.
    constexpr long fatMagic = 0x4d44, exfatMagic = 0x2011bab0, fuseMagic = 0x65735546;
    struct statfs facts;
    if (::fstatfs(fd, &facts) != 0)
        return false;
    const long type = long(facts.f_type);
    return type != fatMagic && type != exfatMagic && type != fuseMagic;
}

int modifyError(int folder, const struct statx &status)
{
    // An attribute counts only where the file system reports that it supports it.
    if (status.stx_attributes & status.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND))
        return EPERM;
    // Removing an entry takes write and search permission on the folder, checked for the effective
    // user as the removal itself would be.
    return ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace purgex
