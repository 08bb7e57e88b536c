// Helpers shared by the removal tests: the stand-in shred and small file utilities.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QByteArray>
#include <QMap>
#include <QSemaphore>
#include <QString>
#include <QStringList>

#include <thread>
#include <vector>

// Puts the stand-in shred first on PATH for its lifetime and reads what it logged.
// Options are the SHRED_STUB_* variables that the stand-in documents.
class ShredStub
{
public:
    explicit ShredStub(const QString &logPath);
    ~ShredStub();
    ShredStub(const ShredStub &) = delete;
    ShredStub &operator=(const ShredStub &) = delete;

    void set(const char *option, const QByteArray &value);

    // One entry per shred call: its arguments.
    QList<QStringList> calls() const;
    // The file each call was handed, as its standard output.
    QStringList files() const;
    QList<QByteArray> rawFiles() const;
    bool finishedLast() const;

private:
    QString m_logPath;
    QByteArray m_oldPath;
};

// Temporarily replaces PATH (for runs with the real shred, or with none).
class PathOverride
{
public:
    explicit PathOverride(const QByteArray &path);
    ~PathOverride();

private:
    QByteArray m_oldPath;
};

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

// HOME for as long as it lives, the data and cache homes the home's own (their variables unset),
// as they were again when it goes.
class HomeOverride
{
public:
    explicit HomeOverride(const QString &home);
    ~HomeOverride();
    HomeOverride(const HomeOverride &) = delete;
    HomeOverride &operator=(const HomeOverride &) = delete;

private:
    QByteArray m_home;
    QByteArray m_dataHome;
    QByteArray m_cacheHome;
};

// The process's address space kept, once tightened, to what is mapped then and 6 MiB more:
// room for small allocations, none for a new thread's stack. The stacks of threads that ended,
// which the C library keeps to give to the next ones, are held by threads of its own meanwhile.
// As it was again when it goes.
class AddressSpaceLimit
{
public:
    AddressSpaceLimit();
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    bool tighten();
    bool tightened() const { return m_tightened; }

private:
    bool m_saved = false;
    bool m_tightened = false;
    quint64 m_current = 0;
    QSemaphore m_gate;
    std::vector<std::thread> m_holders;
};

// Standard output on /dev/null for its lifetime, as a program started from a menu has it: no
// terminal that anybody reads.
class NoTerminal
{
public:
    NoTerminal();
    ~NoTerminal();
    NoTerminal(const NoTerminal &) = delete;
    NoTerminal &operator=(const NoTerminal &) = delete;

private:
    int m_saved;
};

void writeFile(const QString &path, const QByteArray &content = QByteArrayLiteral("data"));
// The same for a name that may not be valid in the locale's encoding.
bool writeRawFile(const QByteArray &path, const QByteArray &content = QByteArrayLiteral("data"));
QByteArray readFile(const QString &path);
// Makes base/outside/{dir/kept,file,hard}, the targets of the links that
// makeSpecialEntries puts into a tree. Returns each path relative to base with its content.
QMap<QString, QByteArray> makeOutsideTargets(const QString &base);
// Adds to `folder` one entry of each kind that must never reach shred: a named pipe, a
// socket, a character device (when running as root), a dangling symbolic link, symbolic
// links to base/outside/dir and base/outside/file, and a second name of base/outside/hard.
bool makeSpecialEntries(const QString &folder, const QString &base);
// Makes `levels` nested folders named "d" below `root` (which it creates), however long
// the path, with a file `leaf` in the deepest.
bool makeDeepTree(const QString &root, int levels, const char *leaf);
// Every entry below root, relative and sorted, links not followed.
QStringList treeEntries(const QString &root);

#endif // TESTSUPPORT_H
