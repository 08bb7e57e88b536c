// Mounts a test makes for itself (root only): images of real file systems, the stand-in FUSE
// file system, a guard that undoes a mount; and a mount namespace of the test's own.
#ifndef MOUNTSUPPORT_H
#define MOUNTSUPPORT_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// An image file of the given file system, loop-mounted for its lifetime (root only), on
// `mountPoint` or a folder "mnt" beside it. "mkfs.exfat" makes exFAT, which is mounted through
// FUSE (exfat-fuse), as the kernel here has no exFAT. When it cannot be made or mounted,
// mountPoint() is empty and reason() says why.
class LoopMount
{
public:
    LoopMount(const QString &folder, const QString &mkfs, const QString &mountPoint = QString());
    ~LoopMount();
    LoopMount(const LoopMount &) = delete;
    LoopMount &operator=(const LoopMount &) = delete;

    QString mountPoint() const { return m_mountPoint; }
    QString reason() const { return m_reason; }

private:
    QString m_mountPoint;
    QString m_device; // a loop device of our own, where mount does not make one
    QString m_reason;
};

// Undoes a mount that a test made at `target`, however the test ends.
struct MountGuard
{
    QByteArray target;
    MountGuard() = default;
    MountGuard(const MountGuard &) = delete;
    MountGuard &operator=(const MountGuard &) = delete;
    ~MountGuard();
};

// The stand-in FUSE file system (stubs/quirkfs.py) on `mountPoint`, passing through to
// `backing`, for its lifetime (root only): no birth times, and inode numbers of its own that
// renumber() changes. `type` names its mount type after "fuse.". `quirks` are more of its
// options ("--times=float", "--cached": see the script). When it can't be mounted,
// isMounted() is false.
class QuirkMount
{
public:
    QuirkMount(const QString &backing, const QString &mountPoint, const QString &type = QString(),
               const QStringList &quirks = QStringList());
    ~QuirkMount();
    QuirkMount(const QuirkMount &) = delete;
    QuirkMount &operator=(const QuirkMount &) = delete;

    bool isMounted() const { return m_mounted; }
    // Every entry gets another number, as FAT and exFAT give once the kernel has forgotten it.
    void renumber();
    // Its program stopped: every look at the mount waits until it goes. Only in a mount
    // namespace of the test's own, where nothing else running sees it.
    void stop();

private:
    QString m_mountPoint;
    QString m_generation;
    int m_generations = 1;
    qint64 m_pid = 0;
    bool m_mounted = false;
};

// A test that stops a file system's program (QuirkMount::stop) runs itself again inside
// `unshare -m`, where nothing else running sees the mount that no longer answers. Whether this
// process is that run.
bool inOwnMountNamespace();
// Runs the test function `function` ("name" or "name:data tag") of this program again in a
// mount namespace of its own, and waits for it: false when that can't be had (it needs root and
// unshare). `status` is its exit status (-1: it did not end in time), `output` what it said.
bool runInOwnMountNamespace(const QString &function, int *status, QByteArray *output);

#endif // MOUNTSUPPORT_H
