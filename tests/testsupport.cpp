/*
 * Gives tests temporary control of process-wide state and small tools to build and read file
 * trees. The classes save the environment, the soft address space limit or standard output when
 * made and put it back when destroyed, so objects that touch the same state must go in the reverse
 * order of their making. ShredStub is configured through environment variables and learns what
 * happened from a log file, which it reads afresh at each question. The tree helpers work with
 * descriptors and byte names, so that very long paths and names outside the locale's encoding can
 * be handled.
 */
#include "testsupport.h"

#include "removal/shredthread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Cleared both when a ShredStub is made and when it goes, so no option leaks from one test into
// the next. An option missing from this list would outlive the stub that set it.
const char *const stubOptions[] = {"SHRED_STUB_LOG",  "SHRED_STUB_SLEEP",  "SHRED_STUB_FAIL",
                                   "SHRED_STUB_DONE", "SHRED_STUB_CREATE", "SHRED_STUB_REAL",
                                   "SHRED_STUB_RUN",  "SHRED_STUB_FDS"};
}

QString readableCopy(const QString &path)
{
    // Both statics last until the program ends. A path copied once is answered from `copies`, so
    // later changes to the source do not show in its copy.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/purgex-tests-XXXXXX"));
    static QHash<QString, QString> copies;
    const auto known = copies.constFind(path);
    if (known != copies.constEnd())
        return *known;
    // Each copy in a folder of its own, under the name it had.
    const QString place = folder.path() + QLatin1Char('/') + QString::number(copies.size());
    // The count of copies so far names the folder: the first copy of "stubs" goes to 0/stubs, the
    // next source to 1/ and so on, so two sources with the same file name do not collide.
    const QString copy = place + QLatin1Char('/') + QFileInfo(path).fileName();
    // The chmod starts at the temporary folder itself, which QTemporaryDir makes for its owner
    // only. The capital X adds execute permission just to folders and to files that are already
    // executable by someone.
    if (!folder.isValid() || !QDir().mkpath(place)
        || QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral("--"), path, copy}) != 0
        || QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a+rX"), folder.path()}) != 0) {
        // A failure is not remembered, so the next call for this path tries again.
        qWarning("could not copy %s where every user may read it", qPrintable(path));
        return path;
    }
    copies.insert(path, copy);
    return copy;
}

ShredStub::ShredStub(const QString &logPath)
    : m_logPath(logPath)
    , m_oldPath(qgetenv("PATH"))
{
    for (const char *option : stubOptions)
        qunsetenv(option);
    // The old PATH stays behind the stub's folder, so every other program is still found.
    qputenv("PATH", QFile::encodeName(readableCopy(QStringLiteral(STUBS_DIR))) + ':' + m_oldPath);
    set("SHRED_STUB_LOG", QFile::encodeName(logPath));
}

ShredStub::~ShredStub()
{
    for (const char *option : stubOptions)
        qunsetenv(option);
    qputenv("PATH", m_oldPath);
}

void ShredStub::set(const char *option, const QByteArray &value)
{
    qputenv(option, value);
}

QList<QStringList> ShredStub::calls() const
{
    QList<QStringList> result;
    const QString log = QString::fromLocal8Bit(readFile(m_logPath));
    for (const QString &line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line == QLatin1String("done"))
            continue;
        // A line is the count, the arguments and the file, split by bars: "3|-n|1|/tmp/x" gives
        // "-n" and "1". It needs at least one bar, as both ends are removed from the list.
        QStringList fields = line.split(QLatin1Char('|'));
        fields.removeFirst(); // the count, kept in the log for eyes only
        fields.removeLast();  // the file
        result.append(fields);
    }
    return result;
}

QStringList ShredStub::files() const
{
    QStringList result;
    for (const QByteArray &file : rawFiles())
        result.append(QString::fromLocal8Bit(file));
    return result;
}

QList<QByteArray> ShredStub::rawFiles() const
{
    QList<QByteArray> result;
    // Cut from the bytes, without decoding, so a name that is not valid in the locale's encoding
    // comes back unchanged.
    for (const QByteArray &line : readFile(m_logPath).split('\n')) {
        if (!line.isEmpty() && line != "done")
            result.append(line.mid(line.lastIndexOf('|') + 1));
    }
    return result;
}

bool ShredStub::finishedLast() const
{
    // True only when the last line in the log is "done"; a call logged after it makes this false
    // again.
    return readFile(m_logPath).endsWith("done\n");
}

PathOverride::PathOverride(const QByteArray &path)
    : m_oldPath(qgetenv("PATH"))
{
    qputenv("PATH", path);
}

PathOverride::~PathOverride()
{
    qputenv("PATH", m_oldPath);
}

HomeOverride::HomeOverride(const QString &home)
    : m_home(qgetenv("HOME"))
    , m_dataHome(qgetenv("XDG_DATA_HOME"))
    , m_cacheHome(qgetenv("XDG_CACHE_HOME"))
{
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
}

HomeOverride::~HomeOverride()
{
    qputenv("HOME", m_home);
    // qgetenv() gives a null array for a variable that was not set, and an empty one for a
    // variable set to nothing. Only the former is left unset.
    if (!m_dataHome.isNull())
        qputenv("XDG_DATA_HOME", m_dataHome);
    if (!m_cacheHome.isNull())
        qputenv("XDG_CACHE_HOME", m_cacheHome);
}

AddressSpaceLimit::AddressSpaceLimit()
{
    struct rlimit limit;
    m_saved = ::getrlimit(RLIMIT_AS, &limit) == 0;
    m_current = limit.rlim_cur;
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    struct rlimit limit;
    // The limit is read again so that the hard limit is passed back as it stands; only the soft
    // one was lowered, and it may be raised again without privileges.
    if (m_tightened && ::getrlimit(RLIMIT_AS, &limit) == 0) {
        limit.rlim_cur = rlim_t(m_current);
        ::setrlimit(RLIMIT_AS, &limit);
    }
    // One permit for each holder: without them the threads would wait in acquire() and join()
    // would never return.
    m_gate.release(int(m_holders.size()));
    for (std::thread &holder : m_holders)
        holder.join();
}

bool AddressSpaceLimit::tighten()
{
    // More than the C library keeps (40 MiB of them).
    constexpr int stacksKept = 16;
    // Each thread occupies one stack and then blocks. With stacks of 8 MiB, 40 MiB is five of
    // them, so 16 threads use up the kept ones. They start before VmSize is read, so their own
    // stacks are counted as mapped.
    for (int i = 0; i < stacksKept; ++i)
        m_holders.emplace_back([this] { m_gate.acquire(); });
    QFile status(QStringLiteral("/proc/self/status"));
    if (!m_saved || !status.open(QIODevice::ReadOnly))
        return false;
    // The kernel gives the figure in kB: "VmSize: 10240 kB" becomes 10485760 bytes. It stays 0
    // when the line is not found, and then no limit is set.
    quint64 mapped = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            mapped = line.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
    }
    struct rlimit limit;
    if (mapped == 0 || ::getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    // 6 << 20 is 6291456, so 10485760 bytes mapped give a limit of 16777216.
    limit.rlim_cur = rlim_t(mapped + (6 << 20));
    m_tightened = ::setrlimit(RLIMIT_AS, &limit) == 0;
    return m_tightened;
}

NoTerminal::NoTerminal()
    : m_saved(::dup(STDOUT_FILENO))
{
    // Text printed earlier may still sit in the buffer; flushed now, it reaches the real output.
    // The destructor flushes before switching back for the opposite reason, so that silenced text
    // ends in /dev/null.
    std::fflush(stdout);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
}

NoTerminal::~NoTerminal()
{
    std::fflush(stdout);
    ::dup2(m_saved, STDOUT_FILENO);
    ::close(m_saved);
}

void writeFile(const QString &path, const QByteArray &content)
{
    // The result is dropped; a test that must know whether the write worked calls writeRawFile().
    writeRawFile(QFile::encodeName(path), content);
}

bool writeRawFile(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // A short write counts as a failure too.
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    // close() stands first so that it runs even after a failed write.
    return ::close(fd) == 0 && ok;
}

bool makeDeepTree(const QString &root, int levels, const char *leaf)
{
    if (!QDir().mkpath(root))
        return false;
    // Each step goes down from an open descriptor by the single name "d", so the full path is
    // never passed to the kernel and may grow beyond PATH_MAX.
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < levels && fd >= 0; ++level) {
        // An existing "d" also counts as a failure, because mkdirat() refuses it. The -1 ends the
        // loop.
        const int next = ::mkdirat(fd, "d", 0700) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, leaf, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ::close(fd);
    return file >= 0 && ::close(file) == 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a ShredStub whose log does not exist yet
    // reports no calls.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {
// Adds the entries of the folder `relative` (below the open folder `root`) to `result`, then
// those of its folders; links are not followed. Names stay bytes until they are listed.
void collectEntries(int root, const QByteArray &relative, QStringList *result)
{
    const int fd = ::openat(root, relative.isEmpty() ? "." : relative.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *folder = fd < 0 ? nullptr : ::fdopendir(fd);
    // fdopendir() takes over the descriptor only when it succeeds; otherwise it must be closed
    // here.
    if (!folder) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    // Subfolders are visited after this folder is closed, so depth does not use up descriptors.
    QList<QByteArray> folders;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        result->append(QFile::decodeName(path));
        struct stat status;
        if (::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))
            folders.append(path);
    }
    ::closedir(folder);
    for (const QByteArray &path : folders)
        collectEntries(root, path, result);
}
} // namespace

QStringList treeEntries(const QString &root)
{
    QStringList result;
    const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        collectEntries(fd, QByteArray(), &result);
        ::close(fd);
    }
    // readdir() promises no order, so sorting is what makes two listings comparable.
    result.sort();
    return result;
}

QMap<QString, QByteArray> makeOutsideTargets(const QString &base)
{
    const QMap<QString, QByteArray> targets = {{QStringLiteral("outside/dir/kept"), "kept in a linked folder"},
                                               {QStringLiteral("outside/file"), "a linked file"},
                                               {QStringLiteral("outside/hard"), "a file with a second name inside"}};
    QDir(base).mkpath(QStringLiteral("outside/dir"));
    for (auto it = targets.cbegin(); it != targets.cend(); ++it)
        writeFile(base + QLatin1Char('/') + it.key(), it.value());
    return targets;
}

bool makeSpecialEntries(const QString &folder, const QString &base)
{
    const QByteArray in = QFile::encodeName(folder) + '/';
    const QByteArray outside = QFile::encodeName(base) + "/outside/";
    // The hard link needs base/outside/hard to exist on the same file system, so
    // makeOutsideTargets() has to run first. The symbolic links would be made without their
    // targets.
    bool ok = ::mkfifo(in + "fifo", 0600) == 0 && ::symlink("/nonexistent/target", in + "dangling") == 0
              && ::symlink(outside + "dir", in + "linkdir") == 0 && ::symlink(outside + "file", in + "linkfile") == 0
              && ::link(outside + "hard", in + "hardlink") == 0;
    if (::geteuid() == 0)
        ok = ok && ::mknod(in + "device", S_IFCHR | 0600, makedev(1, 3)) == 0;

    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // `folder` must be short enough for its path and "/socket" to fit in sun_path; qstrncpy() cuts
    // what is longer.
    qstrncpy(address.sun_path, in + "socket", sizeof address.sun_path);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() creates the entry in the folder, and it stays there after the descriptor is closed.
    ok = ok && ::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(sock);
    return ok;
}

QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *listing = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.append(QByteArray(entry->d_name));
        }
        ::closedir(listing);
    }
    // Sorted by byte values, independent of the locale. A folder that cannot be opened gives an
    // empty list.
    std::sort(names.begin(), names.end());
    return names;
}

QList<QByteArray> encoded(const QStringList &paths)
{
    QList<QByteArray> result;
    for (const QString &path : paths)
        result.append(QFile::encodeName(path));
    return result;
}

int runWorker(const QList<QByteArray> &paths, QString *message, int *kept)
{
    ShredThread worker(paths);
    worker.start();
    // Outcome and message are read only after the thread has ended. After two minutes the whole
    // test program is aborted.
    if (!worker.wait(120000))
        qFatal("worker did not finish");
    if (message)
        *message = worker.errorString();
    if (kept)
        *kept = worker.outcome().filesKeptByOtherNames;
    return worker.state();
}
