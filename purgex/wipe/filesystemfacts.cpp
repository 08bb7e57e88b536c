/*
 * Gathers what is known of a mounted file system before a fill and settles whether it may be
 * filled. FileSystemFacts::of() matches the folder's mount id against the mount table, has
 * refusalOf() judge the entry, then lets readFileSystem() add sizes and checks on the live folder,
 * which can still refuse a mount the table allowed. The type found first steers the later steps:
 * naming a FUSE volume, and allowing for what ext4 or XFS holds back. candidates() takes the home
 * and the listed mounts through the same path. userMayWrite() answers for another user from a
 * forked child.
 */
#include "wipe/filesystemfacts.h"

#include "fs/paths.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "text/shown.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <vector>

#include <cerrno>

#include <grp.h>
#include <linux/fsmap.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    // The context name is part of how translations are looked up: change it and the strings lose
    // those filed under it.
    Q_DECLARE_TR_FUNCTIONS(FileSystemFacts)
};

// XFS's own ioctls, as its headers (xfslibs-dev) declare them.
struct XfsGeometryV1
{
    quint32 blocksize, rtextsize, agblocks, agcount, logblocks, sectsize, inodesize, imaxpct;
    quint64 datablocks, rtblocks, rtextents, logstart;
    unsigned char uuid[16];
    quint32 sunit, swidth;
    qint32 version;
    quint32 flags, logsectsize, rtsectsize, dirblocksize;
};
struct XfsReservedBlocks
{
    quint64 resblks, resblksAvailable;
};
// _IOR folds the struct's size into the request number, so a field added, dropped or resized above
// makes a different request, which the kernel does not recognise.
const unsigned long xfsGeometryV1 = _IOR('X', 100, XfsGeometryV1);
const unsigned long xfsGetReservedBlocks = _IOR('X', 115, XfsReservedBlocks);
constexpr long xfsMagic = 0x58465342;
// What XFS sets aside in each allocation group for its free-space trees, in blocks.
constexpr quint64 xfsSetAsidePerGroup = 8;
// XFS's reserve by default: 5% of its blocks, at most 8192.
constexpr quint64 xfsDefaultReserveShare = 20, xfsDefaultReserveMost = 8192;

// Compares contents, not pointers, and whole names: "fuse" does not match "fuse.mergerfs".
bool isOneOf(const QByteArray &type, std::initializer_list<const char *> types)
{
    return std::any_of(types.begin(), types.end(), [&](const char *known) { return type == known; });
}

// What the mount table alone says against filling it.
FileSystemFacts::Refusal refusalOf(const MountEntry &mount)
{
    // The options are compared whole, so "errors=remount-ro" does not count as "ro". This test
    // comes first: a read-only tmpfs is reported as read-only, not as memory.
    if (mount.options.split(',').contains("ro"))
        return FileSystemFacts::Refusal::ReadOnly;
    if (isKernelFileSystem(mount.type))
        return FileSystemFacts::Refusal::Kernel;
    // These types and the layered ones name no device under /dev/ as their source, so they must be
    // told apart before the test for a local device, which would call them NotLocal.
    if (isOneOf(mount.type, {"tmpfs", "ramfs", "devtmpfs", "hugetlbfs"}))
        return FileSystemFacts::Refusal::Memory;
    if (isOneOf(mount.type, {"overlay", "aufs", "unionfs", "fuse.mergerfs", "fuse.unionfs"}))
        return FileSystemFacts::Refusal::Layered;
    // On a device of this computer (ZFS names its pool instead); network file systems and
    // FUSE's that sit on no device are the server's or the program's business.
    if (!mount.source.startsWith("/dev/") && mount.type != "zfs")
        return FileSystemFacts::Refusal::NotLocal;
    return FileSystemFacts::Refusal::None;
}

// What a volume that a FUSE program shows (fuseblk: exFAT, NTFS) holds: as udev read it, or,
// where the device may be read (as root), from its boot sector. Empty when it can't be told.
QByteArray volumeType(const struct statx &status)
{
    // udev names its record after the device number: block device 8:17 is described in "b8:17".
    QFile udev(QStringLiteral("/run/udev/data/b%1:%2").arg(status.stx_dev_major).arg(status.stx_dev_minor));
    if (udev.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : udev.readAll().split('\n')) {
            // The prefix is 13 characters long: "E:ID_FS_TYPE=exfat" gives "exfat", and a line
            // with nothing after the sign is passed over.
            if (line.startsWith("E:ID_FS_TYPE=") && line.size() > 13)
                return line.mid(13);
        }
    }
    // The sysfs link ends in the kernel's name for the device, such as "sdb1". An empty name has
    // to be caught before the open, or the path would be "/dev/" itself.
    QFile device(QStringLiteral("/sys/dev/block/%1:%2").arg(status.stx_dev_major).arg(status.stx_dev_minor));
    const QString name = QFileInfo(device.symLinkTarget()).fileName();
    QFile boot(QStringLiteral("/dev/") + name);
    if (name.isEmpty() || !boot.open(QIODevice::ReadOnly))
        return QByteArray();
    // A short read needs no check: mid() beyond the end gives an empty array, which matches none
    // of the signatures.
    const QByteArray sector = boot.read(512);
    if (sector.mid(3, 8) == "EXFAT   ")
        return "exfat";
    if (sector.mid(3, 8) == "NTFS    ")
        return "ntfs";
    if (sector.mid(82, 5) == "FAT32" || sector.mid(54, 3) == "FAT")
        return "vfat";
    return QByteArray();
}

// Expects the refusal from the mount table to be set already. When the sizes can't be read, they
// stay 0 and that refusal stands.
void readFileSystem(FileSystemFacts *facts, const HeldFolder &folder)
{
    struct statvfs fileSystem;
    if (::fstatvfs(folder.fd(), &fileSystem) != 0)
        return;
    // statvfs counts blocks in units of f_frsize, not f_bsize.
    const qint64 unit = qint64(fileSystem.f_frsize);
    facts->size = qint64(fileSystem.f_blocks) * unit;
    // With 1000 blocks free, 800 of them available to users, and a unit of 4096, root may fill
    // 4096000 bytes and others 3276800, and 819200 are reserved. The min() keeps the unsigned
    // difference from wrapping should more be available than free.
    const bool rootReserve = hasRootReserve(folder.fd());
    facts->free = qint64(::geteuid() == 0 && rootReserve ? fileSystem.f_bfree : fileSystem.f_bavail) * unit;
    facts->reserved =
        rootReserve ? qint64(fileSystem.f_bfree - std::min(fileSystem.f_bfree, fileSystem.f_bavail)) * unit : 0;
    // The path through /proc/self/fd leads to the folder held, whatever its own path names by now.
    const StorageFacts storage = probeStorage("/proc/self/fd/" + QByteArray::number(folder.fd()));
    facts->caveats = storageCaveats(storage.fileSystem, storage.rotational);
    // Read-only replaces whatever reason was found before. Write access is asked only when nothing
    // else speaks against the mount, so a more telling reason is not overwritten.
    if (fileSystem.f_flag & ST_RDONLY)
        facts->refusal = FileSystemFacts::Refusal::ReadOnly;
    else if (facts->refusal == FileSystemFacts::Refusal::None
             && ::faccessat(folder.fd(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        facts->refusal = FileSystemFacts::Refusal::NotWritable;
}

} // namespace

FileSystemFacts FileSystemFacts::of(const HeldFolder &folder)
{
    FileSystemFacts facts;
    facts.folder = folder.path();
    // Stands unless an entry with the folder's mount id turns up below.
    facts.refusal = Refusal::Unlisted;
    const quint64 id = mountOf(folder.status());
    for (const MountEntry &mount : mountTable()) {
        if (mount.id == id) {
            facts.mountPoint = mount.mountPoint;
            facts.type = mount.type;
            facts.source = mount.source;
            facts.refusal = refusalOf(mount);
        }
    }
    // Has to follow the loop: it tests and may replace the refusal set there.
    readFileSystem(&facts, folder);
    facts.shownType = facts.type;
    if (facts.type == "fuseblk") {
        const QByteArray volume = volumeType(folder.status());
        if (!volume.isEmpty())
            facts.shownType = volume + " (fuseblk)";
    }
    // ext4 keeps some clusters for itself, out of every write's reach, root's too: it says how
    // many in sysfs, under the device's own name.
    if (facts.type == "ext4" || facts.type == "ext3" || facts.type == "ext2") {
        // The source may be a link, such as one under /dev/mapper, while sysfs uses the name it
        // resolves to, such as "dm-0". The path is empty when the source does not exist.
        const QString device = QFileInfo(QFile::decodeName(facts.source)).canonicalFilePath();
        QFile clusters(QStringLiteral("/sys/fs/ext4/%1/reserved_clusters").arg(QFileInfo(device).fileName()));
        struct statvfs fileSystem;
        if (!device.isEmpty() && clusters.open(QIODevice::ReadOnly) && ::fstatvfs(folder.fd(), &fileSystem) == 0) {
            facts.ownReserve = clusters.readAll().trimmed().toLongLong() * qint64(fileSystem.f_frsize);
            // For root the free figure can come from f_bfree, which still counts these clusters.
            // The subtraction stops at 0.
            if (::geteuid() == 0)
                facts.free = std::max<qint64>(0, facts.free - facts.ownReserve);
        }
    } else if (facts.type == "xfs") {
        // Kept out of what XFS calls free: no write reaches it.
        facts.ownReserve = hiddenReserve(folder.fd());
        facts.ownReserveAtLeast = true;
    }
    return facts;
}

std::optional<bool> userMayWrite(const HeldFolder &folder, uid_t user)
{
    // Everything the child needs is looked up before it is started: it only makes system calls.
    struct passwd entry;
    // Stays null both when there is no such user and when the lookup fails. The buffer doubles
    // from 16384 bytes up to 1 MiB while the entry does not fit.
    struct passwd *found = nullptr;
    std::vector<char> names(16384);
    while (::getpwuid_r(user, &entry, names.data(), names.size(), &found) == ERANGE && names.size() < (1 << 20))
        names.resize(names.size() * 2);
    if (!found)
        return std::nullopt;
    const gid_t group = found->pw_gid;
    // On a list too short, getgrouplist() fails and sets count to the number needed, so the next
    // try has room.
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    while (::getgrouplist(found->pw_name, group, groups.data(), &count) < 0)
        groups.resize(size_t(count));
    // Cut to the groups really found: the unused places hold 0, which is root's group, and
    // setgroups() below would grant it to the child.
    groups.resize(size_t(count));
    const QByteArray path = folder.path();
    const struct statx held = folder.status();

    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    // The child leaves by _exit() throughout, so the parent's exit handlers don't run and its
    // buffered output isn't written twice. Its status is the answer: 0 for yes, 1 for no, 2 when
    // it couldn't take the credentials.
    if (child == 0) {
        // The groups go first, since after setresuid() the process no longer has the right to
        // change them. Setting real, effective and saved ids leaves no way back to root, and makes
        // the real ids, which faccessat() checks without flags, those of the user.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(group, group, group) != 0
            || ::setresuid(user, user, user) != 0)
            ::_exit(2);
        // The path as that user resolves it, to the folder held, on the same mount.
        const UniqueFd fd = openFolderPath(path);
        // A path that this user can't open, or that leads to another folder or mount, counts as
        // no, not as unknown.
        struct statx status;
        if (!fd || !lookUp(fd.get(), &status) || deviceOf(status) != deviceOf(held) || status.stx_ino != held.stx_ino
            || mountOf(status) != mountOf(held))
            ::_exit(1);
        ::_exit(::faccessat(fd.get(), ".", W_OK | X_OK, 0) == 0 ? 0 : 1);
    }
    int status = 0;
    // A signal may interrupt the wait. It is taken up again, or the child would stay unreaped.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    // A child killed by a signal, or one that exited with 2, has decided nothing.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

qint64 hiddenReserve(int fd)
{
    struct statfs fileSystem;
    XfsGeometryV1 geometry = {};
    if (::fstatfs(fd, &fileSystem) != 0 || long(fileSystem.f_type) != xfsMagic || ::ioctl(fd, xfsGeometryV1, &geometry) != 0)
        return 0;
    XfsReservedBlocks reserve = {};
    // Without the reserve's real size the default stands in: 1000000 blocks give 50000, capped to
    // 8192. With 4 groups, 32 more make 8224 blocks, or 33685504 bytes at 4096 each.
    if (::ioctl(fd, xfsGetReservedBlocks, &reserve) != 0)
        reserve.resblks = std::min(geometry.datablocks / xfsDefaultReserveShare, xfsDefaultReserveMost);
    return qint64((reserve.resblks + geometry.agcount * xfsSetAsidePerGroup) * geometry.blocksize);
}

qint64 mappedFree(int fd)
{
    constexpr quint32 batch = 256;
    // One allocation holds the header and the 256 records behind it. It starts zeroed, so the low
    // key, fmh_keys[0], begins at the start of the map.
    std::vector<char> buffer(sizeof(fsmap_head) + batch * sizeof(fsmap));
    auto *head = reinterpret_cast<fsmap_head *>(buffer.data());
    head->fmh_count = batch;
    // The high key has every field at its maximum, so no record is left out at the far end.
    head->fmh_keys[1].fmr_device = ~0U;
    head->fmh_keys[1].fmr_flags = ~0U;
    head->fmh_keys[1].fmr_physical = ~0ULL;
    head->fmh_keys[1].fmr_owner = ~0ULL;
    head->fmh_keys[1].fmr_offset = ~0ULL;
    qint64 free = 0;
    for (;;) {
        // A failure midway drops the sum so far, as a partial one would pass for the whole.
        if (::ioctl(fd, FS_IOC_GETFSMAP, head) != 0)
            return -1;
        if (head->fmh_entries == 0)
            return free;
        for (quint32 i = 0; i < head->fmh_entries; ++i) {
            if (head->fmh_recs[i].fmr_owner == FMR_OWN_FREE)
                free += qint64(head->fmh_recs[i].fmr_length);
        }
        const fsmap &last = head->fmh_recs[head->fmh_entries - 1];
        if (last.fmr_flags & FMR_OF_LAST)
            return free;
        // The last record becomes the low key, and the kernel goes on after it: 600 records arrive
        // as 256, 256 and 88.
        head->fmh_keys[0] = last;
    }
}

FileSystemFacts FileSystemFacts::of(const QByteArray &folder)
{
    const HeldFolderPointer held = HeldFolder::openPath(folder);
    if (!held) {
        // The refusal keeps its default, Unknown, and refusalText() then names this folder as
        // unreadable.
        FileSystemFacts facts;
        facts.folder = folder;
        return facts;
    }
    return of(*held);
}

QList<FileSystemFacts> FileSystemFacts::candidates()
{
    QList<FileSystemFacts> found;
    QSet<quint64> devices;
    // The home's file system is filled in the home, where the user may write.
    const QByteArray home = qgetenv("HOME");
    // An unset or relative HOME is skipped, and its file system can still be found by its mount
    // point below.
    if (home.startsWith('/')) {
        const FileSystemFacts facts = of(home);
        if (facts.refusal == Refusal::None) {
            found.append(facts);
            if (const HeldFolderPointer held = HeldFolder::openPath(home))
                devices.insert(quint64(deviceOf(held->status())));
        }
    }
    QList<MountEntry> mounts = mountTable();
    // A path sorts before those beneath it, so a device mounted on both /srv and /srv/data is
    // offered at /srv.
    std::sort(mounts.begin(), mounts.end(),
              [](const MountEntry &a, const MountEntry &b) { return a.mountPoint < b.mountPoint; });
    for (const MountEntry &mount : mounts) {
        // Judged from the table before anything is opened, so a network mount whose server no
        // longer answers can't hold up the list.
        if (refusalOf(mount) != Refusal::None)
            continue;
        const HeldFolderPointer held = HeldFolder::openPath(mount.mountPoint);
        if (!held || devices.contains(quint64(deviceOf(held->status()))))
            continue;
        const FileSystemFacts facts = of(*held);
        if (facts.refusal != Refusal::None)
            continue;
        // Recorded only once accepted: a device refused at one mount point, say because it isn't
        // writable there, may still be offered at a later one.
        devices.insert(quint64(deviceOf(held->status())));
        found.append(facts);
    }
    return found;
}

QString FileSystemFacts::refusalText() const
{
    switch (refusal) {
    case Refusal::None:
        return QString();
    case Refusal::ReadOnly:
        return Words::tr("It is mounted read-only.");
    case Refusal::Memory:
        return Words::tr("It is held in memory (%1): what was removed there is gone when it is unmounted.")
            .arg(QString::fromLatin1(type));
    case Refusal::Layered:
        return Words::tr("It is an overlay (%1): its free space is that of the file systems beneath it.")
            .arg(QString::fromLatin1(type));
    case Refusal::NotLocal:
        return Words::tr("It is not on a disk of this computer (%1): the server or program behind it decides what "
                           "is kept.")
            .arg(QString::fromLatin1(type));
    case Refusal::Kernel:
        return Words::tr("It is the kernel's own view of itself (%1): it holds no files on a disk.")
            .arg(QString::fromLatin1(type));
    case Refusal::NotWritable:
        return Words::tr("You may not write in %1.").arg(displayPath(folder));
    case Refusal::Unlisted:
        return Words::tr("Its file system is not in the mount table that purgex sees, so what it is can't be "
                           "told.");
    // Leaves the switch for the text at the end, which does not depend on a mount having been
    // found.
    case Refusal::Unknown:
        break;
    }
    return Words::tr("%1 is not a folder that can be read.").arg(displayPath(folder));
}

} // namespace purgex
