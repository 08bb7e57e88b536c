// Overwrites a file system's free space, on a thread of its own, and gives it back: the fill
// of its data blocks here, its other stages beside it (inodefill.h, metadatafill.h), the files
// it holds in fillfiles.h.
#ifndef FREESPACEWIPER_H
#define FREESPACEWIPER_H

#include "fs/heldfolder.h"
#include "wipe/fillfiles.h"
#include "wipe/wipejob.h"
#include "wipe/inodefill.h"

#include <sys/statvfs.h>

namespace purgex {

// Fills the free space of the file system of a folder with random data, in files that nothing
// can see and that are gone however the process ends: made with O_TMPFILE where the file system
// has it, else made under a hidden name and unlinked at once while open. The data is synced,
// then every file is closed at once, and the space is free again. A cancel stops the writing
// within a moment and gives the space back without waiting for the disk.
class FreeSpaceWiper : public WipeJob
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
    // Where a file's contents may be kept in its inode (ext4's inline data), the most inodes
    // the fill takes as unnamed files, each held open (inodefill.h).
    static constexpr qint64 inodeFillLimit = inodesHeldOpen;

protected:
    void run() override;

private:
    int openFill();
    QString noFileText(int error) const;
    void failByQuota();
    void failWith(int error);
    qint64 writable(const struct statvfs &fileSystem) const;
    bool fill();
    bool syncAll(bool *full);
    void giveBack();

    const HeldFolderPointer m_folder;
    const bool m_trimAfterwards;

    // Used by the thread alone.
    FillFiles m_held;
    bool m_mayUseReserve = false; // root, where the file system keeps blocks for root
};

} // namespace purgex

#endif // FREESPACEWIPER_H
