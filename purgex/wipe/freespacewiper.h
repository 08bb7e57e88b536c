// Overwrites a file system's free space, on a thread of its own, and gives it back.
#ifndef FREESPACEWIPER_H
#define FREESPACEWIPER_H

#include "fs/heldfolder.h"
#include "wipe/filljob.h"

#include <vector>

#include <sys/statvfs.h>

namespace purgex {

// Fills the free space of the file system of a folder with random data, in files that nothing
// can see and that are gone however the process ends: made with O_TMPFILE where the file system
// has it, else made under a hidden name and unlinked at once while open. The data is synced,
// then every file is closed at once, and the space is free again. A cancel stops the writing
// within a moment and gives the space back without waiting for the disk.
class FreeSpaceWiper : public FillJob
{
    Q_OBJECT

public:
    // The files are made in `folder`, which must stay on the file system measured by the
    // caller: a file that lands on another one stops the fill. With `trim`, the device is told
    // afterwards which blocks are free, where that may be done.
    explicit FreeSpaceWiper(HeldFolderPointer folder, bool trim = true, QObject *parent = nullptr);
    // Cancels and waits: the space is back when it returns.
    ~FreeSpaceWiper() override;

    // How large one write is at most, and how much is written between two syncs.
    static constexpr qint64 chunkSize = 4 << 20;
    static constexpr qint64 syncEvery = 256 << 20;
    // Where small files' contents are kept in the file system's metadata (btrfs), how many
    // extended attributes the fill puts on one unnamed file to take its free metadata space.
    static constexpr int attributesPerFile = 4096;
    // Where a file's contents may be kept in its inode (ext4's inline data), the most inodes
    // the fill takes as unnamed files, each held open, and in the kernel's memory, until the
    // end; the rest are taken by empty files in a hidden folder of ours.
    static constexpr qint64 inodeFillLimit = 1 << 16;

protected:
    void run() override;

private:
    void removeLeftovers();
    int openFill();
    QString noFileText(int error) const;
    void failByQuota();
    void failWith(int error);
    qint64 writable(const struct statvfs &fileSystem) const;
    bool fill();
    bool keepsInlineData();
    void fillInodes();
    void fillMetadata();
    void fillInodesByName();
    bool syncAll(bool *full);
    void releaseAll();

    const HeldFolderPointer m_folder;
    const bool m_trimAfterwards;

    // Used by the thread alone.
    std::vector<int> m_files;
    // The names kept while filling, beside m_files (empty where the file has none): on FUSE,
    // whose unlinked open files take a hidden name of its own, ours stay until the end, so
    // that a later run knows them.
    std::vector<QByteArray> m_names;
    bool m_mayUseReserve = false; // root, where the file system keeps blocks for root
    // The hidden folder of empty files that take the free inodes beyond what may be held open.
    QByteArray m_inodeFolderName;
    int m_inodeFolder = -1;
    qint64 m_inodeFiles = 0;
};

} // namespace purgex

#endif // FREESPACEWIPER_H
