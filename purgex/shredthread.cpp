// Depth-first removal through folder handles: every name is looked up in the open folder
// that holds it, so nothing that is moved, swapped for a link or mounted while the walk
// runs can lead it out of the tree. Files go through shred, emptied folders are removed,
// the first failure or a cancel stops the walk.
#include "shredthread.h"

#include "folderlisting.h"
#include "paths.h"
#include "programrunner.h"
#include "storageprobe.h"
#include "walkrules.h"

#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// shred overwrites the file that is its standard output: it never resolves a name itself.
const QList<QByteArray> shredArguments = {QByteArrayLiteral("-z"), QByteArrayLiteral("-n 3"), QByteArrayLiteral("-")};

// Takes the name out of the folder as shred -u does: renames the file in place to names of
// zeros, each shorter than the last, syncs the folder, and unlinks the last name. A zero
// name that is taken is skipped, never replaced.
bool wipeNameAndUnlink(int folder, const char *name)
{
    QByteArray current(name);
    for (int length = current.size(); length > 0; --length) {
        const QByteArray zeros(length, '0');
        if (zeros == current)
            continue;
        if (::renameat2(folder, current.constData(), folder, zeros.constData(), RENAME_NOREPLACE) == 0)
            current = zeros;
        else if (errno != EEXIST)
            break;
    }
    ::fsync(folder);
    return ::unlinkat(folder, current.constData(), 0) == 0;
}

} // namespace

struct ShredThread::Folder
{
    int fd = -1;
    struct statx status = {}; // as it was checked when it was opened
    QByteArray name; // in the folder above; for the folder that holds the top path, its path
    FolderListing entries;
    int next = 0;
    int modifyError = 0; // why its entries can't be removed, if they can't
    bool keep = false;   // a mount point at the top: emptied, never removed
};

ShredThread::ShredThread(const QList<QByteArray> &paths, QObject *parent)
    : QThread(parent)
    , m_paths(paths)
{
}

ShredThread::~ShredThread() = default;

int ShredThread::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

QString ShredThread::errorString() const
{
    return errorString(displayPath(failedPath()));
}

QString ShredThread::errorString(const QString &shownPath) const
{
    QMutexLocker lock(&m_mutex);
    if (m_state != Failed)
        return QString();
    // The message is rich text; the path is escaped so that it shows as it is.
    const QString where = shownPath.toHtmlEscaped();
    return (m_failedKind == Kind::Folder ? tr("Can't remove folder %1").arg(where) : tr("Can't remove file %1").arg(where))
           + m_failedReason;
}

QByteArray ShredThread::failedPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_failedPath;
}

QString ShredThread::shortfallText(const QString &name, qint64 needed, qint64 free, bool copyOnWrite)
{
    return (copyOnWrite ? tr("%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.")
                        : tr("%1 is a sparse file: overwriting it needs %2, and %3 are free."))
        .arg(name, displaySize(needed), displaySize(free));
}

void ShredThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_state = Cancelled;
}

ShredThread::Progress ShredThread::progress() const
{
    QMutexLocker lock(&m_mutex);
    return {m_shownFilesRemoved, m_shownWork, QByteArray(m_currentName, m_currentLength)};
}

int ShredThread::filesKeptByOtherNames() const
{
    return int(m_keptByOtherNames.size());
}

void ShredThread::run()
{
    // Looked up once, not for every file.
    m_shred = findProgram(QByteArrayLiteral("shred"));
    for (const QByteArray &path : m_paths) {
        if (!isOk())
            break;
        removeTop(path);
    }
    QMutexLocker lock(&m_mutex);
    m_shownFilesRemoved = m_filesRemoved;
    m_shownWork = m_work;
}

bool ShredThread::isOk() const
{
    return state() == Ok;
}

void ShredThread::removeTop(const QByteArray &path)
{
    // Exactly what the question showed: "link/" is the link, "x/link/.." is x.
    const QByteArray absolute = cleanAbsolutePath(path);
    if (absolute.isEmpty() || absolute == "/") {
        recordFailure(Kind::Folder, absolute.isEmpty() ? path : absolute, 0);
        return;
    }
    Folder holder;
    holder.name = holderOf(absolute);
    holder.fd = openFolderPath(holder.name);
    if (holder.fd < 0 || !lookUp(holder.fd, &holder.status)) {
        recordFailure(Kind::File, absolute, errno);
        if (holder.fd >= 0)
            ::close(holder.fd);
        return;
    }
    holder.entries.assign(absolute.mid(absolute.lastIndexOf('/') + 1));
    m_folders.push_back(std::move(holder));
    walk();
}

void ShredThread::walk()
{
    while (!m_folders.empty()) {
        Folder &folder = m_folders.back();
        if (folder.next < folder.entries.size()) {
            const char *name = folder.entries.at(folder.next++);
            if (!startEntry(name))
                break;
            removeEntry(name);
        } else if (m_folders.size() == 1 || !leaveFolder()) {
            // Done with the top path's holder, or stopped.
            break;
        }
    }
    for (const Folder &folder : m_folders) {
        if (folder.fd >= 0)
            ::close(folder.fd);
    }
    m_folders.clear();
}

bool ShredThread::startEntry(const char *name)
{
    const size_t length = ::strnlen(name, sizeof m_currentName);
    QMutexLocker lock(&m_mutex);
    if (m_state != Ok)
        return false;
    std::memcpy(m_currentName, name, length);
    m_currentLength = int(length);
    m_shownFilesRemoved = m_filesRemoved;
    m_shownWork = m_work;
    return true;
}

void ShredThread::removeEntry(const char *name)
{
    const Folder &folder = m_folders.back();
    struct statx status;
    if (!lookUp(folder.fd, name, &status)) {
        recordFailure(Kind::File, pathOf(name), errno);
        return;
    }
    const bool isFolder = S_ISDIR(status.stx_mode);
    const Kind kind = isFolder ? Kind::Folder : Kind::File;
    // Another file system (a mount, a bind mount of a folder from elsewhere) is left alone
    // below the top, and stops the removal. At the top the user chose it: its contents go,
    // the mount point stays.
    const bool mountPoint = isMountRoot(status, folder.status);
    const bool top = m_folders.size() == 1;
    if (mountPoint && !top) {
        recordFailure(kind, pathOf(name), 0);
        return;
    }
    // Below the top, nothing is overwritten or emptied whose name could not be taken away
    // afterwards.
    if (folder.modifyError && !top) {
        recordFailure(kind, pathOf(name), folder.modifyError);
        return;
    }
    if (isFolder)
        enterFolder(name, status, mountPoint);
    else if (S_ISREG(status.stx_mode) && (status.stx_nlink == 1 || mountPoint))
        shredFile(name, status, mountPoint);
    else
        // Links, pipes, sockets, devices are never opened; a file with other names keeps
        // its data for them.
        unlinkOnly(name, deviceOf(status), status.stx_ino, S_ISREG(status.stx_mode));
}

int ShredThread::openAt(int folder, const char *name, int flags)
{
    int fd;
    do
        fd = ::openat(folder, name, flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EMFILE && closeFarthestFolder(m_folders));
    return fd;
}

void ShredThread::enterFolder(const char *name, const struct statx &status, bool keep)
{
    const int holder = m_folders.back().fd;
    const int fd = openAt(holder, name, O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        const int error = errno;
        // A folder that may not be listed can still go if it is empty.
        if (error == EACCES && ::unlinkat(holder, name, AT_REMOVEDIR) == 0)
            return;
        recordFailure(Kind::Folder, pathOf(name), error);
        return;
    }
    Folder entered;
    entered.fd = fd;
    entered.name = name;
    struct statx opened;
    // What was opened must be what was looked at: not a folder swapped in meanwhile.
    if (!lookUp(fd, &opened) || !sameObject(opened, status)) {
        ::close(fd);
        recordFailure(Kind::Folder, pathOf(name), 0);
        return;
    }
    if (!entered.entries.read(fd)) {
        const int error = errno;
        ::close(fd);
        recordFailure(Kind::Folder, pathOf(name), error);
        return;
    }
    entered.status = opened;
    entered.modifyError = modifyError(fd, opened);
    entered.keep = keep;

    if (m_folders.size() >= maxOpenFolders)
        closeFarthestFolder(m_folders);
    m_folders.push_back(std::move(entered));
}

bool ShredThread::leaveFolder()
{
    if (!isOk())
        return false;
    Folder &left = m_folders.back();
    Folder &holder = m_folders[m_folders.size() - 2];
    if (holder.fd < 0) {
        // Found again through "..", and only if it is still the folder the walk came from.
        const int fd = openAt(left.fd, "..", O_RDONLY | O_DIRECTORY);
        struct statx found;
        if (fd < 0 || !lookUp(fd, &found) || !sameObject(found, holder.status)) {
            if (fd >= 0)
                ::close(fd);
            recordFailure(Kind::Folder, pathOf(nullptr), 0);
            return false;
        }
        holder.fd = fd;
    }
    if (left.keep) {
        m_mountPointsKept.append(pathOf(nullptr));
    } else if (::unlinkat(holder.fd, left.name.constData(), AT_REMOVEDIR) != 0) {
        recordFailure(Kind::Folder, pathOf(nullptr), errno);
        return false;
    }
    ::close(left.fd);
    m_folders.pop_back();
    return true;
}

void ShredThread::shredFile(const char *name, const struct statx &status, bool keepName)
{
    const int folder = m_folders.back().fd;
    int fd = openAt(folder, name, O_WRONLY | O_NONBLOCK);
    int error = errno;
    // The user's own read-only file (a git object, say) is taken as shred -f takes it: made
    // writable, but only right before shred gets it, and through the handle that was checked.
    int handle = -1;
    if (fd < 0 && error == EACCES && status.stx_uid == ::geteuid()) {
        handle = openAt(folder, name, O_PATH);
        error = errno;
    }
    auto closeBoth = [&] {
        for (const int open : {fd, handle}) {
            if (open >= 0)
                ::close(open);
        }
    };
    auto fail = [&](int why, const QString &reason = QString()) {
        closeBoth();
        recordFailure(Kind::File, pathOf(name), why, reason);
    };
    const int checked = fd >= 0 ? fd : handle;
    struct statx opened;
    if (checked < 0)
        return fail(error);
    if (!lookUp(checked, &opened) || !S_ISREG(opened.stx_mode) || !sameObject(opened, status))
        return fail(0);
    if (opened.stx_nlink > 1 && !keepName) {
        closeBoth();
        unlinkOnly(name, deviceOf(opened), opened.stx_ino, true);
        return;
    }
    // Overwriting that needs more room than there is (a sparse file grows to its full length;
    // copy-on-write storage writes every block anew) fails before anything is written.
    const Room room = roomFor(checked);
    const qint64 needed =
        spaceToOverwrite(qint64(opened.stx_size), qint64(opened.stx_blocks), opened.stx_blksize, room.copyOnWrite);
    if (needed > 0 && room.free >= 0 && needed > room.free)
        return fail(0, QStringLiteral("<br> ")
                           + shortfallText(displayPath(name), needed, room.free, room.copyOnWrite).toHtmlEscaped());
    const mode_t mode = opened.stx_mode & 07777;
    if (fd < 0) {
        const QByteArray viaHandle = "/proc/self/fd/" + QByteArray::number(handle);
        if (::chmod(viaHandle.constData(), mode | S_IWUSR) != 0)
            return fail(errno);
        fd = ::open(viaHandle.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            ::chmod(viaHandle.constData(), mode);
            return fail(error);
        }
    }
    // shred holds the signals that end a process: a file is overwritten whole or not at all.
    QByteArray said;
    const int result = runProgram(m_shred, shredArguments, fd, &said, StopSignals::Held);
    const bool removed = result == 0 && !keepName && wipeNameAndUnlink(folder, name);
    error = errno;
    // A file that stays keeps its mode.
    if (handle >= 0 && !removed)
        ::fchmod(fd, mode);
    if (result != 0) {
        return fail(0, !said.isEmpty() ? QStringLiteral("<br> ") + QString::fromLocal8Bit(said).toHtmlEscaped()
                       : result == -2  ? tr("<br> shred cannot be started")
                                       : QString());
    }
    if (!keepName && !removed)
        return fail(error);
    closeBoth();
    if (keepName)
        m_mountPointsKept.append(pathOf(name));
    // Its last name: whatever other names it had are gone, and so is its data.
    m_keptByOtherNames.erase({deviceOf(opened), opened.stx_ino});
    ++m_filesRemoved;
    m_bytesRemoved += qint64(opened.stx_size);
    m_work += workOf(qint64(opened.stx_size));
}

void ShredThread::unlinkOnly(const char *name, dev_t device, ino_t inode, bool regularFile)
{
    if (::unlinkat(m_folders.back().fd, name, 0) != 0) {
        recordFailure(Kind::File, pathOf(name), errno);
        return;
    }
    if (regularFile)
        m_keptByOtherNames.insert({device, inode});
    ++m_filesRemoved;
    m_work += workOf(0);
}

QByteArray ShredThread::pathOf(const char *name) const
{
    return walkPath(m_folders, name);
}

void ShredThread::recordFailure(Kind kind, const QByteArray &path, int error, const QString &reason)
{
    const bool denied = error == EACCES || error == EPERM;
    const QString why = !reason.isEmpty() ? reason : denied ? tr("<br> Not enough permissions") : QString();
    QMutexLocker lock(&m_mutex);
    m_state = Failed;
    m_failedKind = kind;
    m_failedPath = path;
    m_failedReason = why;
}
