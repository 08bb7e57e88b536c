// A fill of a file system's free space, on a thread of its own, and what it did: the fill
// itself (FreeSpaceWiper), or one run as administrator by a process of its own (AdminWipe).
#ifndef WIPEJOB_H
#define WIPEJOB_H

#include "removal/shredthread.h"

#include <QAtomicInt>
#include <QAtomicInteger>
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

namespace purgex {

class WipeJob : public QThread
{
    Q_OBJECT

public:
    // Whether the device was told which blocks are free afterwards (FITRIM): that takes root.
    enum class Trim { NotTried, NotAllowed, NotSupported, Done };

    explicit WipeJob(QObject *parent = nullptr);

    // Stops the fill within a moment; the space is given back.
    virtual void cancel();
    bool cancelled() const { return m_cancelled.loadRelaxed() != 0; }
    // ShredState: Ok, Cancelled or Failed.
    int state() const;
    // Why it failed (plain text); empty unless the state is Failed.
    QString errorString() const;
    // Why the fill never began (the administrator's was not allowed, say), as the user reads
    // it; empty when it began. Read once the thread has ended.
    virtual QString notBegunText() const { return QString(); }
    // Whether the fill is writing yet: the administrator's waits for authentication first.
    bool begun() const { return m_begun.loadRelaxed() != 0; }
    // Bytes written so far, and those that were free when it began.
    qint64 written() const { return m_written.loadRelaxed(); }
    qint64 expected() const { return m_expected.loadRelaxed(); }

    // Read once the thread has ended.
    Trim trim() const { return m_trim; }
    qint64 trimmed() const { return m_trimmed; }
    int filesUsed() const { return m_filesUsed; }
    // Fill files that an earlier run left under its own names (ended between making a file and
    // unlinking it, on a FUSE file system whose program died, or among the empty files of its
    // hidden folder), removed before this fill: each file counts, not the folder that held them.
    int leftoversRemoved() const { return m_leftoversRemoved; }
    // Whether every file of this fill is gone again; false when the file system stopped
    // answering, so that what the fill left may still take the space until a later run.
    bool givenBack() const { return m_givenBack; }
    // What the file system still called free when the fill could write no more: what it keeps
    // for itself, out of any write's reach; 0 unless it filled. keptFreeAtLeast(): that is only
    // what could be told of it (XFS's reserve, as an ordinary user).
    qint64 keptFree() const { return m_keptFree; }
    bool keptFreeAtLeast() const { return m_keptFreeAtLeast; }
    // Where the file system keeps the contents of tiny files in their inodes (ext4's inline
    // data): the free inodes the fill could not take, whose old contents may stay readable;
    // -1 where no file's contents are kept in an inode.
    qint64 inodesLeft() const { return m_inodesLeft; }
    // Where the file system keeps the contents of small files in its metadata (btrfs): the free
    // metadata space the fill could not write (on the disk, part of keptFree()), whose old
    // contents may stay readable; -1 where no file's contents are kept there.
    qint64 metadataLeft() const { return m_metadataLeft; }

    // What the fill has done, as a line of text for another process (no line end): how far it
    // is, and once the thread has ended, how it went. readLine() takes such a line in; false
    // when it is none.
    QByteArray progressLine() const;
    QByteArray outcomeLine() const;
    // The outcome line of a fill that failed before it began.
    static QByteArray failureLine(const QString &why);
    bool readLine(const QByteArray &line);
    // Whether an outcome line was read.
    bool outcomeRead() const { return m_outcomeRead; }

protected:
    void fail(const QString &why);

    QAtomicInt m_cancelled;
    QAtomicInt m_begun;
    QAtomicInteger<qint64> m_written;
    QAtomicInteger<qint64> m_expected;
    // Set by the thread alone.
    Trim m_trim = Trim::NotTried;
    qint64 m_trimmed = 0;
    int m_filesUsed = 0;
    int m_leftoversRemoved = 0;
    bool m_givenBack = true;
    qint64 m_keptFree = 0;
    bool m_keptFreeAtLeast = false;
    qint64 m_inodesLeft = -1;
    qint64 m_metadataLeft = -1;
    bool m_outcomeRead = false;

private:
    mutable QMutex m_mutex; // guards the failure
    QString m_failure;
};

} // namespace purgex

#endif // WIPEJOB_H
