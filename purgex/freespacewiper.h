// Overwrites a file system's free space, on a thread of its own, and gives it back.
#ifndef FREESPACEWIPER_H
#define FREESPACEWIPER_H

#include "heldfolder.h"
#include "shredthread.h"

#include <QAtomicInt>
#include <QAtomicInteger>
#include <QMutex>
#include <QString>
#include <QThread>

#include <vector>

#include <sys/statvfs.h>

// Fills the free space of the file system of a folder with random data, in files that nothing
// can see and that are gone however the process ends: made with O_TMPFILE where the file system
// has it, else made under a hidden name and unlinked at once while open. The data is synced,
// then every file is closed at once, and the space is free again. A cancel stops the writing
// within a moment and gives the space back without waiting for the disk.
class FreeSpaceWiper : public QThread
{
    Q_OBJECT

public:
    // Whether the device was told which blocks are free afterwards (FITRIM): that takes root.
    enum class Trim { NotTried, NotAllowed, NotSupported, Done };

    // The files are made in `folder`, which must stay on the file system measured by the
    // caller: a file that lands on another one stops the fill. With `trim`, the device is told
    // afterwards which blocks are free, where that may be done.
    explicit FreeSpaceWiper(HeldFolderPointer folder, bool trim = true, QObject *parent = nullptr);
    // Cancels and waits: the space is back when it returns.
    ~FreeSpaceWiper() override;

    void cancel();
    bool cancelled() const { return m_cancelled.loadRelaxed() != 0; }
    // ShredState: Ok, Cancelled or Failed.
    int state() const;
    // Why it failed (plain text); empty unless the state is Failed.
    QString errorString() const;
    // Bytes written so far, and those that were free when it began.
    qint64 written() const { return m_written.loadRelaxed(); }
    qint64 expected() const { return m_expected.loadRelaxed(); }
    // Read once the thread has ended.
    Trim trim() const { return m_trim; }
    qint64 trimmed() const { return m_trimmed; }
    int filesUsed() const { return m_filesUsed; }
    // Fill files that an earlier run left under its own names (ended between making a file and
    // unlinking it, or on a FUSE file system whose program died), removed before this fill.
    // Read once the thread has ended.
    int leftoversRemoved() const { return m_leftoversRemoved; }
    // Whether every file of this fill is gone again; false when the file system stopped
    // answering, so that what the fill left may still take the space until a later run.
    // Read once the thread has ended.
    bool givenBack() const { return m_givenBack; }
    // What the file system still called free when the fill could write no more: what it keeps
    // for itself, out of any write's reach. Read once the thread has ended; 0 unless it filled.
    qint64 keptFree() const { return m_keptFree; }
    // Whether keptFree() is only what could be told of it (XFS's reserve, as an ordinary user).
    bool keptFreeAtLeast() const { return m_keptFreeAtLeast; }
    // Where the file system keeps the contents of tiny files in their inodes (ext4's inline
    // data), the fill takes every free inode too, as empty files: a new inode is written
    // whole. The free inodes it could not take (beyond inodeFillLimit, or the open files
    // allowed), whose old contents may stay readable; -1 where no file's contents are kept in
    // an inode. Read once the thread has ended.
    qint64 inodesLeft() const { return m_inodesLeft; }

    // The most inodes the fill takes: each is held open, and in the kernel's memory, until the
    // end.
    static constexpr qint64 inodeFillLimit = 1 << 16;

    // How large one write is at most, and how much is written between two syncs.
    static constexpr qint64 chunkSize = 4 << 20;
    static constexpr qint64 syncEvery = 256 << 20;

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
    bool syncAll(bool *full);
    void releaseAll();
    void fail(const QString &why);

    const HeldFolderPointer m_folder;
    const bool m_trimAfterwards;
    QAtomicInt m_cancelled;
    QAtomicInteger<qint64> m_written;
    QAtomicInteger<qint64> m_expected;
    mutable QMutex m_mutex; // guards the failure
    QString m_failure;

    // Used by the thread alone.
    std::vector<int> m_files;
    // The names kept while filling, beside m_files (empty where the file has none): on FUSE,
    // whose unlinked open files take a hidden name of its own, ours stay until the end, so
    // that a later run knows them.
    std::vector<QByteArray> m_names;
    bool m_mayUseReserve = false; // root, where the file system keeps blocks for root
    int m_leftoversRemoved = 0;
    bool m_givenBack = true;
    int m_filesUsed = 0;
    Trim m_trim = Trim::NotTried;
    qint64 m_trimmed = 0;
    qint64 m_keptFree = 0;
    bool m_keptFreeAtLeast = false;
    qint64 m_inodesLeft = -1;
};

#endif // FREESPACEWIPER_H
