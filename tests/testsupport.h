// Helpers shared by the removal tests: the stand-in shred, the environment a test sets for
// itself, the worker run to its end, and small file utilities; and the mounts of mountsupport.h.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "mountsupport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSemaphore>
#include <QString>
#include <QStringList>

#include <thread>
#include <vector>

// A copy of the file or folder `path` that every user may read and run, in a folder of the test
// program's own (gone when it ends): what the tests run as another user may come from a clone
// in a home of mode 0700, or /root.
QString readableCopy(const QString &path);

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
// The names in `folder`, sorted, as bytes.
QList<QByteArray> namesIn(const QByteArray &folder);
QList<QByteArray> encoded(const QStringList &paths);
// Runs the worker on `paths` to its end: its state, and its message and the count of files it
// left to other names where asked for.
int runWorker(const QList<QByteArray> &paths, QString *message = nullptr, int *kept = nullptr);

#endif // TESTSUPPORT_H
