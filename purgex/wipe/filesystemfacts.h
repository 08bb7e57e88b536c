// The file system whose free space is to be overwritten: where and what it is, how much is
// free, and whether purgex may fill it at all.
#ifndef FILESYSTEMFACTS_H
#define FILESYSTEMFACTS_H

#include "fs/heldfolder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace purgex {

struct FileSystemFacts
{
    // Why a file system is not filled. Unlisted: the folder opens, but its mount is not in
    // the mount table this process sees (a chroot's root that is no mount of its own), so
    // what it is can't be told.
    enum class Refusal { None, ReadOnly, Memory, Layered, NotLocal, NotWritable, Unlisted, Unknown, Kernel };

    QByteArray folder;     // where the fill goes: the folder given, the home, or the mount point
    QByteArray mountPoint; // as the mount table names it
    QByteArray type;       // as the mount table names it: "ext4", "btrfs", "fuseblk"
    QByteArray shownType;  // as the user knows it: "ext4", "exfat (fuseblk)" for a volume that FUSE shows
    QByteArray source;     // the device, as the mount table names it ("/dev/sdb1")
    qint64 free = 0;       // bytes a fill by this user takes: root's reserve too for root
    qint64 reserved = 0;   // bytes kept for root (none where the file system keeps no such reserve)
    qint64 ownReserve = 0; // bytes the file system keeps for itself (ext4's reserved clusters, XFS's
                           // reserve): no write reaches them
    bool ownReserveAtLeast = false; // ownReserve is only what can be told of it (XFS)
    qint64 size = 0;
    int caveats = 0;       // storageCaveats()
    Refusal refusal = Refusal::Unknown;

    // The facts of the file system that holds `folder`, read through its handle.
    static FileSystemFacts of(const HeldFolder &folder);
    static FileSystemFacts of(const QByteArray &folder);
    // The file systems a user would fill: those mounted where this user may write, on a
    // device of this computer, one for each device, the home's first.
    static QList<FileSystemFacts> candidates();

    // Why it is refused, for the user; empty when it is not.
    QString refusalText() const;
};

// Whether the user `user`, with the groups the system gives that user, reaches `folder` by its
// path and may make files in it, as the kernel decides it for a process of that user's (modes,
// access lists, read-only mounts): asked in a child process that takes that user's credentials.
// None when that can't be told (no such user).
std::optional<bool> userMayWrite(const HeldFolder &folder, uid_t user);

// What the file system of `fd` keeps for itself and counts as neither used nor free, at least:
// XFS's reserve (exact for root, else as XFS sets it by default) and the blocks it sets aside
// in each allocation group. 0 elsewhere.
qint64 hiddenReserve(int fd);

// The bytes the file system of `fd` has free on its disk, whoever may write them, as its own
// map of the disk tells (FS_IOC_GETFSMAP: root, on ext4 and XFS); -1 where that can't be had.
qint64 mappedFree(int fd);

} // namespace purgex

#endif // FILESYSTEMFACTS_H
