/*
 * Finds out which file system and device hold a path, and what that means for overwriting it. The
 * table of known file systems links magic numbers, names and caveats; probeStorage and roomFor
 * search it by magic, storageCaveats by name. Whether a disk spins is read from sysfs by following
 * a device down to its disks. The mount functions all rest on one parse of the mount table, made
 * afresh on each call.
 */
#include "fs/storageprobe.h"

#include "fs/paths.h"
#include "text/shown.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace purgex {

namespace {

constexpr unsigned long ext4Magic = 0xef53;
constexpr unsigned long f2fsMagic = 0xf2f52010;
constexpr unsigned long fuseMagic = 0x65735546;

// Whether a file system keeps blocks that only root may write: ext2, ext3 and ext4 (one magic),
// and F2FS. Elsewhere (btrfs) what is free but not available is not there for data at all.
bool keepsRootReserve(unsigned long magic)
{
    return magic == ext4Magic || magic == f2fsMagic;
}

// The magic number of the file system of the open `fd`; 0 when it can't be told.
unsigned long magicOf(int fd)
{
    struct statfs facts;
    return ::fstatfs(fd, &facts) == 0 ? static_cast<unsigned long>(facts.f_type) : 0;
}

// One row ties a magic number to the name that probeStorage reports and to an OR of StorageCaveat
// values.
struct KnownFileSystem
{
    unsigned long magic;
    const char *name;
    int caveats;
};

// A type without a row is reported by its magic number in hex and gets no caveat of its own. The
// names are also keys: storageCaveats finds a row by the exact name that probeStorage gave.
const KnownFileSystem knownFileSystems[] = {
    {0x9123683e, "btrfs", CopyOnWrite},     {0x2fc12fc1, "zfs", CopyOnWrite},
    {0xca451a4e, "bcachefs", CopyOnWrite},  {f2fsMagic, "f2fs", CopyOnWrite},
    {0x3434, "nilfs2", CopyOnWrite},        {0x6969, "nfs", RemoteStorage},
    {0xff534d42, "cifs", RemoteStorage},    {0xfe534d42, "smb2", RemoteStorage},
    {0x517b, "smb", RemoteStorage},         {fuseMagic, "fuse", RemoteStorage},
    {0x00c36400, "ceph", RemoteStorage},    {0x01021997, "9p", RemoteStorage},
    {0x5346414f, "afs", RemoteStorage},     {ext4Magic, "ext4", NoCaveat},
    {0x58465342, "xfs", NoCaveat},          {0x01021994, "tmpfs", NoCaveat},
    {0x794c7630, "overlay", LayeredStorage}, {0x61756673, "aufs", LayeredStorage},
};

// Follows a device in /sys/class/block to what decides whether it spins: a partition's
// disk, the devices beneath a device-mapper or RAID device.
int rotationalOf(const QString &device, int depth)
{
    // Bounds the recursion through stacked devices: the first call has depth 0, and a ninth level
    // beneath it gives up as unknown.
    if (depth > 8)
        return -1;
    // The entries in /sys/class/block and /sys/dev/block are links. Only the resolved path has a
    // partition's folder inside that of its disk, which the step to the parent below relies on.
    QString disk = QFileInfo(device).canonicalFilePath();
    if (disk.isEmpty())
        return -1;
    if (QFile::exists(disk + QStringLiteral("/partition")))
        disk = QFileInfo(disk).path();
    const QStringList below = QDir(disk + QStringLiteral("/slaves")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (!below.isEmpty()) {
        // -2 stands for no answer yet, as -1 already means unknown. Disks with 0 and 0 give 0; 0
        // and 1 give -1, and so does a single unknown one.
        int shared = -2;
        for (const QString &name : below) {
            const int flag = rotationalOf(QStringLiteral("/sys/class/block/") + name, depth + 1);
            if (flag < 0 || (shared != -2 && flag != shared))
                return -1;
            shared = flag;
        }
        return shared;
    }
    // A loop device reads a file of some other file system; a device-mapper device with
    // nothing beneath it can't be traced.
    const QString name = QFileInfo(disk).fileName();
    if (name.startsWith(QLatin1String("loop")) || name.startsWith(QLatin1String("dm-")))
        return -1;
    QFile flag(disk + QStringLiteral("/queue/rotational"));
    if (!flag.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray value = flag.readAll().trimmed();
    return value == "0" ? 0 : value == "1" ? 1 : -1;
}

} // namespace

int storageCaveats(const QByteArray &fileSystem, int rotational)
{
    // Only a definite 0 adds the flash caveat, an unknown flag doesn't: "btrfs" with 0 gives
    // CopyOnWrite and FlashStorage, with -1 CopyOnWrite alone.
    int caveats = rotational == 0 ? FlashStorage : NoCaveat;
    for (const KnownFileSystem &known : knownFileSystems) {
        if (fileSystem == known.name)
            caveats |= known.caveats;
    }
    return caveats;
}

int rotationalFlag(unsigned major, unsigned minor)
{
    if (major == 0)
        return -1; // no block device: tmpfs, network and the like
    return rotationalOf(QStringLiteral("/sys/dev/block/%1:%2").arg(major).arg(minor), 0);
}

StorageFacts probeStorage(const QByteArray &path)
{
    StorageFacts facts;
    struct statfs fileSystem;
    struct stat status;
    // Both calls follow a link at the end of the path, so the facts are those of its target. On
    // failure the type stays empty and the flag -1.
    if (::statfs(path.constData(), &fileSystem) != 0 || ::stat(path.constData(), &status) != 0)
        return facts;
    const auto magic = static_cast<unsigned long>(fileSystem.f_type);
    facts.fileSystem = "0x" + QByteArray::number(qulonglong(magic), 16);
    for (const KnownFileSystem &known : knownFileSystems) {
        if (magic == known.magic)
            facts.fileSystem = known.name;
    }
    // The -1 keeps the flash caveat out, so that the file system alone decides. Remote storage has
    // no local disk to ask about, and its flag stays -1.
    if (!(storageCaveats(facts.fileSystem, -1) & RemoteStorage))
        facts.rotational = rotationalFlag(major(status.st_dev), minor(status.st_dev));
    return facts;
}

qint64 spaceToOverwrite(qint64 size, qint64 blocks512, quint32 blockSize, bool copyOnWrite)
{
    const qint64 block = blockSize > 0 ? blockSize : 4096;
    const qint64 written = (size + block - 1) / block * block;
    // With 4096-byte blocks, a size of 5000 is written as 8192 bytes. If the file has 8 units of
    // 512 bytes, 4096 are added in place, or all 8192 with copy-on-write. A file with more blocks
    // than its length needs would go below zero, hence the floor.
    return copyOnWrite ? written : qMax<qint64>(0, written - blocks512 * 512);
}

Room roomFor(int fd)
{
    Room room;
    struct statfs fileSystem;
    if (::fstatfs(fd, &fileSystem) != 0)
        return room;
    const auto magic = static_cast<unsigned long>(fileSystem.f_type);
    for (const KnownFileSystem &known : knownFileSystems) {
        if (magic == known.magic)
            room.copyOnWrite = known.caveats & CopyOnWrite;
    }
    // f_bfree includes the blocks reserved for root, f_bavail leaves them out.
    const auto blocks = ::geteuid() == 0 && keepsRootReserve(magic) ? fileSystem.f_bfree : fileSystem.f_bavail;
    room.free = qint64(blocks) * qint64(fileSystem.f_bsize);
    return room;
}

QByteArray unescapeMountField(const QByteArray &field)
{
    QByteArray plain;
    for (int i = 0; i < field.size(); ++i) {
        // An escape is a backslash and three octal digits: "\040" becomes a blank. Skipping 3 here
        // and 1 in the loop passes all four characters; a backslash that starts no such number is
        // kept as it is.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                plain += char(value);
                i += 3;
                continue;
            }
        }
        plain += field.at(i);
    }
    return plain;
}

QString mountSource(quint64 mountId)
{
    for (const MountEntry &mount : mountTable()) {
        // 0 is what mountOf gives for an unknown id, so it must not match an entry.
        if (mountId == 0 || mount.id != mountId)
            continue;
        // A bind mount names the folder of its source it shows.
        return displayPath(mount.root == "/" ? mount.source : mount.source + '[' + mount.root + ']');
    }
    return QString();
}

// /proc/self/mountinfo: "36 35 98:0 /root /mount/point rw,noatime ... - type source options".
QList<MountEntry> mountTable()
{
    QList<MountEntry> mounts;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return mounts;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // A varying number of optional fields, possibly none, stands between the options and the
        // "-", so the type and source are counted from the separator. The search starts at 6
        // because a "-" before that would be an ordinary field.
        const int separator = fields.indexOf("-", 6);
        if (separator < 0 || separator + 2 >= fields.size())
            continue;
        // Escapes are decoded only after the line is split, or a blank in a mount point would
        // break it in two. The values must keep the order of MountEntry's members.
        mounts.append({fields.at(0).toULongLong(), unescapeMountField(fields.at(4)), fields.at(5),
                       fields.at(separator + 1), unescapeMountField(fields.at(separator + 2)),
                       unescapeMountField(fields.at(3))});
    }
    return mounts;
}

bool isKernelFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> kernel = {"proc", "sysfs", "cgroup", "cgroup2", "devpts", "mqueue",
                                            "debugfs", "tracefs", "securityfs", "pstore", "bpf", "configfs",
                                            "fusectl", "binfmt_misc", "efivarfs", "nsfs"};
    return kernel.contains(type);
}

bool hasRootReserve(int fd)
{
    // When the magic number can't be read it is 0, which matches neither type, so the answer is
    // false.
    return keepsRootReserve(magicOf(fd));
}

bool isOnFuse(int fd)
{
    return magicOf(fd) == fuseMagic;
}

QHash<quint64, QByteArray> mountTypes()
{
    QHash<quint64, QByteArray> types;
    for (const MountEntry &mount : mountTable())
        types.insert(mount.id, mount.type);
    return types;
}

} // namespace purgex
