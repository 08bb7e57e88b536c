/*
 * Records an entry as the folder that holds it, its name and a status, so that it can be told
 * later from another put in its place. ofPath opens or reuses the holder, HeldEntry::lookUp looks
 * the name up in it, and EntryStatus::of keeps the fields that matches compares with a fresh
 * statx. A lookup that fails gives a null entry.
 */
#include "removaltarget.h"

#include "paths.h"
#include "walkrules.h"

#include <cerrno>

#include <sys/sysmacros.h>

bool EntryStatus::matches(const struct statx &status) const
{
    // Inode numbers can be reused, so the birth time, where it is reported, tells a new file from
    // the old one. Size and permissions are not compared: a chmod from 0644 to 0600 still matches.
    const bool born = status.stx_mask & STATX_BTIME;
    return status.stx_ino == inode && quint64(deviceOf(status)) == device && (status.stx_mode & S_IFMT) == (mode & S_IFMT)
           && (!born || (status.stx_btime.tv_sec == birth && status.stx_btime.tv_nsec == birthNanoseconds));
}

EntryStatus EntryStatus::of(const struct statx &status)
{
    EntryStatus entry;
    entry.device = quint64(deviceOf(status));
    entry.inode = status.stx_ino;
    if (status.stx_mask & STATX_BTIME) {
        entry.birth = status.stx_btime.tv_sec;
        entry.birthNanoseconds = status.stx_btime.tv_nsec;
    }
    entry.mode = status.stx_mode;
    entry.owner = status.stx_uid;
    entry.links = status.stx_nlink;
    entry.blockSize = status.stx_blksize;
    entry.size = status.stx_size;
    entry.blocks = status.stx_blocks;
    entry.attributes = status.stx_attributes & status.stx_attributes_mask;
    entry.mount = mountOf(status);
    return entry;
}

struct statx EntryStatus::toStatx() const
{
    struct statx status = {};
    // The birth time is not carried over, and a `mount` of 0 counts as unknown and leaves its bit
    // out.
    status.stx_mask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_UID | STATX_INO | STATX_SIZE | STATX_BLOCKS
                      | (mount ? STATX_MNT_ID : 0);
    status.stx_dev_major = major(dev_t(device));
    status.stx_dev_minor = minor(dev_t(device));
    status.stx_ino = inode;
    status.stx_mode = quint16(mode);
    status.stx_uid = owner;
    status.stx_nlink = links;
    status.stx_blksize = blockSize;
    status.stx_size = size;
    status.stx_blocks = blocks;
    status.stx_attributes = attributes;
    status.stx_attributes_mask = attributes;
    status.stx_mnt_id = mount;
    return status;
}

HeldEntry HeldEntry::lookUp(const HeldFolderPointer &folder, const QByteArray &name, struct statx *status)
{
    struct statx found;
    // A zero byte inside the name would end it early: "a\0b" would look up "a".
    if (!folder || name.isEmpty() || name.contains('\0') || !::lookUp(folder->fd(), name.constData(), &found))
        return {};
    if (status)
        *status = found;
    return {folder, name, EntryStatus::of(found)};
}

RemovalTarget RemovalTarget::ofPath(const QByteArray &path, QHash<QByteArray, HeldFolderPointer> *holders)
{
    const QByteArray holderPath = holderOf(path);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (!path.startsWith('/') || name.isEmpty()) {
        errno = ENOENT;
        return {};
    }
    HeldFolderPointer holder = holders ? holders->value(holderPath) : nullptr;
    if (!holder) {
        holder = HeldFolder::openPath(holderPath);
        if (!holder)
            return {};
        if (holders)
            holders->insert(holderPath, holder);
    }
    struct statx status;
    RemovalTarget target;
    target.entry = HeldEntry::lookUp(holder, name, &status);
    // `status` is filled only when the lookup succeeded, so the null test must come first.
    target.mountRoot = !target.entry.isNull() && isMountRoot(status, holder->status());
    return target;
}
