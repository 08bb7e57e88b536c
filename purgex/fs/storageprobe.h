// What holds a path, and what that means for overwriting it.
#ifndef STORAGEPROBE_H
#define STORAGEPROBE_H

#include <QByteArray>
#include <QHash>
#include <QList>

namespace purgex {

// Why overwriting may leave the old contents readable.
enum StorageCaveat {
    NoCaveat = 0,
    CopyOnWrite = 1,  // copy-on-write or log-structured: new data goes to new blocks
    FlashStorage = 2, // the drive remaps what is written
    RemoteStorage = 4, // a server or a user-space program decides what is kept
    LayeredStorage = 8 // writes go to a copy in an upper layer; the lower layers keep theirs
};

struct StorageFacts
{
    QByteArray fileSystem; // the type's usual name, or its magic number in hex
    int rotational = -1;   // 1 spinning, 0 flash, -1 unknown
};

// The caveats (an OR of StorageCaveat) for a file system type and rotational flag.
int storageCaveats(const QByteArray &fileSystem, int rotational);

// The file system that holds `path` (statfs) and, for a local block device, whether it spins,
// a partition counting as its disk and a device-mapper or RAID device as the disks beneath it.
StorageFacts probeStorage(const QByteArray &path);

// Whether a mount of type `type` is one of the kernel's own views (proc, sysfs, cgroup and the
// like), which hold no files on any disk.
bool isKernelFileSystem(const QByteArray &type);

// Whether the file system of the open `fd` keeps blocks that only root may write (ext2, ext3,
// ext4, F2FS). Elsewhere what it calls free beyond what users may take is its own (btrfs
// keeps room for its metadata), and no write reaches it, not even root's.
bool hasRootReserve(int fd);

// Whether the open `fd` is on a FUSE file system.
bool isOnFuse(int fd);

// Whether the block device `major`:`minor` spins: 1, 0, or -1 when it can't be told.
int rotationalFlag(unsigned major, unsigned minor);

// A field of /proc/self/mountinfo as it names a path: blanks, tabs, line feeds and
// backslashes are written there as octal escapes.
QByteArray unescapeMountField(const QByteArray &field);

// What is mounted at the mount with the id `mountId` (statx's stx_mnt_id), as findmnt names
// it: the device or file system, with the folder of it that is mounted when that is not its
// root ("/dev/sda1[/srv/data]"). Empty when it can't be told.
QString mountSource(quint64 mountId);
// One line of the mount table.
struct MountEntry
{
    quint64 id = 0;
    QByteArray mountPoint;
    QByteArray options;
    QByteArray type; // as the table names it: "ext4", "fuse.gvfsd-fuse"
    QByteArray source;
    QByteArray root; // the folder of the source that it shows ("/": all of it)
};

// The mounts of this process's mount namespace, as they are now.
QList<MountEntry> mountTable();

// The type of the file system of each mount, by its id.
QHash<quint64, QByteArray> mountTypes();

// What overwriting a file in place asks of the file system of the open `fd`: the bytes free
// for us there (root may use ext4's reserve; -1 when it can't be told), and whether it writes
// every block anew rather than over the old one (copy-on-write and log-structured storage).
struct Room
{
    qint64 free = -1;
    bool copyOnWrite = false;
};
Room roomFor(int fd);

// The bytes that overwriting a file must add to its file system: its full length, rounded up
// to whole blocks as shred writes it, beyond the blocks it has (a sparse file's holes); on
// copy-on-write storage all of it, as every block goes to a new place, and one that shares
// its blocks (a reflinked copy) frees none of them. 0 when nothing is added.
qint64 spaceToOverwrite(qint64 size, qint64 blocks512, quint32 blockSize, bool copyOnWrite);

} // namespace purgex

#endif // STORAGEPROBE_H
