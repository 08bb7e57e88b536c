// What holds a path, and what that means for overwriting it.
#ifndef STORAGEPROBE_H
#define STORAGEPROBE_H

#include <QByteArray>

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

// Whether the block device `major`:`minor` spins: 1, 0, or -1 when it can't be told.
int rotationalFlag(unsigned major, unsigned minor);

// What is mounted at the mount with the id `mountId` (statx's stx_mnt_id), as findmnt names
// it: the device or file system, with the folder of it that is mounted when that is not its
// root ("/dev/sda1[/srv/data]"). Empty when it can't be told.
QString mountSource(quint64 mountId);

// The bytes that overwriting a file must add to its file system: what its full length,
// rounded up to whole blocks as shred writes it, takes beyond the blocks it has (a sparse
// file's holes). 0 for a file without holes.
qint64 spaceToOverwrite(qint64 size, qint64 blocks512, quint32 blockSize);

// The bytes free for us on the file system of the open `fd` (root may use the reserve);
// -1 when it can't be told.
qint64 freeSpace(int fd);

#endif // STORAGEPROBE_H
