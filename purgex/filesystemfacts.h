// The file system whose free space is to be overwritten: where and what it is, how much is
// free, and whether purgex may fill it at all.
#ifndef FILESYSTEMFACTS_H
#define FILESYSTEMFACTS_H

#include "heldfolder.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
    qint64 ownReserve = 0; // bytes ext4 keeps for itself (its reserved clusters): no write reaches them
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

#endif // FILESYSTEMFACTS_H
