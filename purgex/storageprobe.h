// What holds a path, and what that means for overwriting it.
#ifndef STORAGEPROBE_H
#define STORAGEPROBE_H

#include <QByteArray>

// Why overwriting may leave the old contents readable.
enum StorageCaveat {
    NoCaveat = 0,
    CopyOnWrite = 1,  // copy-on-write or log-structured: new data goes to new blocks
    FlashStorage = 2, // the drive remaps what is written
    RemoteStorage = 4 // a server or a user-space program decides what is kept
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

#endif // STORAGEPROBE_H
