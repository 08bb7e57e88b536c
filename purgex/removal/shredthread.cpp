// Depth-first removal through folder handles: every name is looked up in the open folder
// that holds it, so nothing that is moved, swapped for a link or mounted while the walk
// runs can lead it out of the tree. Files go through shred, emptied folders are removed,
// the first failure or a cancel stops the walk.
#include "removal/shredthread.h"
#include "text/shown.h"

#include "fs/folderlisting.h"
#include "fs/paths.h"
#include "fs/programrunner.h"
#include "fs/storageprobe.h"
#include "fs/walkrules.h"

#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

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

// Writes `length` bytes at `offset`, whatever pieces the system takes them in.
bool writeAll(int fd, const char *bytes, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t count = ::pwrite(fd, bytes, size_t(length), off_t(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        length -= count;
        offset += count;
    }
    return true;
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

ShredThread::ShredThread(const RemovalTargets &targets, const std::vector<SizeCache> &sizeCaches,
                         const DesktopTraces *traces, QObject *parent)
    : QThread(parent)
    , m_targets(targets)
    , m_sizeCaches(sizeCaches)
    , m_traces(DesktopTraces::worthLooking(traces))
    , m_targetsGone(targets.size(), false)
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
        removePath(path);
    }
    for (const RemovalTarget &target : m_targets) {
        if (!isOk())
            break;
        ++m_targetsReached;
        removeTarget(target);
    }
    keepCachesInStep();
    removeNewRecords();
    takeOutOfRecentList();
    if (state() == Cancelled)
        findWhatIsLeft();
    QMutexLocker lock(&m_mutex);
    m_shownFilesRemoved = m_filesRemoved;
    m_shownWork = m_work;
}

void ShredThread::findWhatIsLeft()
{
    // The one at hand when the stop came, if it is still there (a folder emptied in part), and
    // every one after it.
    for (size_t i = m_targetsReached > 0 ? m_targetsReached - 1 : 0; i < m_targets.size(); ++i) {
        const RemovalTarget &target = m_targets[i];
        if (!target.isChosen())
            continue;
        struct statx status;
        if (i + 1 == m_targetsReached
            && !(lookUp(target.entry.folder->fd(), target.entry.name.constData(), &status)
                 && target.entry.status.matches(status)))
            continue;
        m_left.append(target.path());
    }
}

bool ShredThread::isOk() const
{
    return state() == Ok;
}

void ShredThread::removePath(const QByteArray &path)
{
    // Exactly what the question showed: "link/" is the link, "x/link/.." is x.
    const QByteArray absolute = cleanAbsolutePath(path);
    if (absolute.isEmpty() || absolute == "/") {
        recordFailure(Kind::Folder, absolute.isEmpty() ? path : absolute, 0);
        return;
    }
    const RemovalTarget target = RemovalTarget::ofPath(absolute);
    if (target.entry.isNull()) {
        recordFailure(Kind::File, absolute, errno);
        return;
    }
    removeHeld(target.entry, nullptr, Counting::Chosen, false, target.mountRoot);
    // Its folder goes with it: another may take its address.
    m_heldModifyErrors.clear();
}

void ShredThread::removeTarget(const RemovalTarget &target)
{
    if (target.isStrayRecord()) {
        // Only while its item is still missing: an item that came meanwhile keeps it.
        struct statx item;
        if (lookUp(target.absentItem.folder->fd(), target.absentItem.name.constData(), &item) || errno != ENOENT) {
            m_skipped.append(target.path());
            return;
        }
        if (removeHeld(target.entry, &target.entry.status, Counting::Record))
            ++m_strayRecordsRemoved;
        return;
    }
    // An item and its record go as one step: an item whose record could not follow it is not
    // touched, and once it is gone, its record goes whatever else came meanwhile.
    if (target.mountedOn) {
        m_skipped.append(target.path());
        return;
    }
    if (!target.record.isNull() && !recordMayGo(target.record))
        return;
    const QByteArray original = target.originalPath();
    m_topShownName = original.mid(original.lastIndexOf('/') + 1);
    if (m_traces)
        m_traceNames = DesktopTraces::namesOf(target, original);
    const bool gone = removeHeld(target.entry, &target.entry.status, Counting::Chosen, false, target.mountRoot);
    if (gone)
        m_targetsGone[m_targetsReached - 1] = true;
    m_traceNames = {};
    m_topShownName.clear();
    if (gone && !target.record.isNull() && state() != Failed)
        removeHeld(target.record, &target.record.status, Counting::Record, true);
    removeTraces();
}

void ShredThread::noteGone(const QByteArray &path, bool chosenFolder)
{
    if (!m_traceNames.own.isEmpty())
        m_traces->find(m_traceNames, path, chosenFolder, DesktopTraces::Moment::After, &m_found);
}

void ShredThread::removeTraces()
{
    if (!m_traces)
        return;
    // Whatever is there under such a name now shows the removed file, or names it: the user's
    // own regular files go, and links, as links. After a failure too. One that can't go is said,
    // and stops nothing.
    for (; m_tracesHandled < m_found.traces.size(); ++m_tracesHandled) {
        const DesktopTraces::Trace trace = m_found.traces[m_tracesHandled];
        const HeldEntry entry = trace.lookUp();
        if (entry.isNull())
            continue;
        m_traceFailed = false;
        const qsizetype withOtherNames = m_tracesWithOtherNames.size();
        if (removeHeld(entry, &entry.status, Counting::Trace, true)) {
            if (m_tracesWithOtherNames.size() == withOtherNames)
                ++(trace.kind == DesktopTraces::Trace::Thumbnail ? m_thumbnailsRemoved : m_recentRecordsRemoved);
        } else if (m_traceFailed) {
            m_tracesLeft.append(entry.path());
        }
    }
}

bool ShredThread::wentHere(const QByteArray &path)
{
    // Built once, and only for what has come since the question: a few records at most.
    if (!m_goneNamesKnown) {
        m_goneNamesKnown = true;
        for (size_t i = 0; i < m_targets.size(); ++i) {
            if (m_targetsGone[i]) {
                for (const QByteArray &name : DesktopTraces::namesOf(m_targets[i], QByteArray()).own)
                    m_goneNames.insert(name);
            }
        }
    }
    for (int end = path.size(); end > 0; end = path.lastIndexOf('/', end - 1)) {
        if (m_goneNames.contains(path.left(end)))
            return true;
    }
    return false;
}

void ShredThread::removeNewRecords()
{
    if (!m_traces || !std::any_of(m_targetsGone.cbegin(), m_targetsGone.cend(), [](bool gone) { return gone; }))
        return;
    // KDE's records read again: one made while the question was up names what went too.
    const std::vector<DesktopTraces::Trace> records =
        m_traces->recordsNow([this](const QByteArray &path) { return wentHere(path) && nothingAt(path); });
    for (const DesktopTraces::Trace &record : records)
        m_found.add(record);
    removeTraces();
}

void ShredThread::takeOutOfRecentList()
{
    if (!m_traces)
        return;
    // What the list named of removed files, and what came into it since, for files that went
    // here and are not there now.
    const auto goes = [this](const QByteArray &path) {
        return (m_found.listed.contains(path) || (!m_traces->wasListed(path) && wentHere(path))) && nothingAt(path);
    };
    if (m_traces->listProblem() != DesktopTraces::ListProblem::None) {
        // Left as it is, and said: what of it names removed files is known to stay.
        for (const QByteArray &path : qAsConst(m_found.listed)) {
            if (goes(path))
                m_recordsLeftInList += m_traces->recordsOf({path});
        }
        return;
    }
    if (m_found.listed.isEmpty() && !std::any_of(m_targetsGone.cbegin(), m_targetsGone.cend(), [](bool gone) { return gone; }))
        return;
    const int removed = m_traces->takeOutOfList(
        goes, [this](int fd) { return runProgram(m_shred, shredArguments, fd, nullptr, StopSignals::Held) == 0; },
        &m_listError);
    if (removed > 0)
        m_recentRecordsRemoved += removed;
}

bool ShredThread::recordMayGo(const HeldEntry &record)
{
    struct statx status;
    // One that is gone or changed is left to the step itself.
    if (!lookUp(record.folder->fd(), record.name.constData(), &status) || !record.status.matches(status))
        return true;
    int error = heldModifyError(*record.folder);
    if (status.stx_attributes & status.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND))
        error = EPERM;
    if (error == 0)
        return true;
    recordFailure(Kind::File, record.path(), error);
    return false;
}

bool ShredThread::removeHeld(const HeldEntry &entry, const EntryStatus *expected, Counting counting, bool evenIfCancelled,
                             bool mayEmptyMount)
{
    Folder holder;
    holder.name = entry.folder->path();
    holder.fd = entry.folder->fd(); // the entry's: never closed here
    holder.status = entry.folder->status();
    holder.modifyError = heldModifyError(*entry.folder);
    holder.entries.assign(entry.name);
    m_folders.push_back(std::move(holder));
    m_expected = expected;
    m_topSkipped = false;
    m_topGone = false;
    m_counting = counting;
    m_mayEmptyMount = mayEmptyMount;
    if (evenIfCancelled) {
        // Not stopped by a cancel: only by a failure before it.
        m_folders.back().next = 1;
        removeEntry(entry.name.constData());
    }
    walk();
    if (m_topSkipped && counting != Counting::Trace)
        m_skipped.append(entry.path());
    m_expected = nullptr;
    m_counting = Counting::Chosen;
    m_mayEmptyMount = false;
    return m_topGone;
}

int ShredThread::heldModifyError(const HeldFolder &folder)
{
    auto known = m_heldModifyErrors.find(&folder);
    if (known == m_heldModifyErrors.end())
        known = m_heldModifyErrors.insert(&folder, modifyError(folder.fd(), folder.status()));
    return *known;
}

void ShredThread::keepCachesInStep()
{
    for (size_t cache = 0; cache < m_sizeCaches.size(); ++cache) {
        // The items the removal reached: their sizes are no longer known.
        QSet<QByteArray> touched;
        for (size_t i = 0; i < m_targetsReached; ++i) {
            if (m_targets[i].sizeCache == int(cache))
                touched.insert(m_targets[i].cacheKey());
        }
        if (touched.isEmpty())
            continue;
        const SizeCache &sizes = m_sizeCaches[cache];
        // After a stop nothing more is overwritten: what is left is only rewritten.
        const bool stopped = !isOk();
        const SizeCache::Upkeep upkeep = sizes.keepInStep(touched, stopped);
        if (upkeep == SizeCache::Upkeep::Unlinked) {
            m_damagedCaches.append(sizes.path());
        } else if (!stopped && upkeep == SizeCache::Upkeep::TooLarge) {
            (overwriteDamagedCache(sizes) ? m_damagedCaches : m_damagedCachesLeft).append(sizes.path());
        } else if (!stopped && upkeep == SizeCache::Upkeep::Emptied) {
            const HeldEntry file = HeldEntry::lookUp(sizes.trash(), SizeCache::fileName);
            if (!file.isNull())
                removeHeld(file, &file.status, Counting::Record, true);
        }
    }
}

bool ShredThread::overwriteDamagedCache(const SizeCache &sizes)
{
    // Its holes are never written: only what it holds on the disk, as shred overwrites a file
    // (three passes of random bytes, one of zeros), and that only up to a limit. A cancel
    // holds between any two pieces.
    const int folder = sizes.trash()->fd();
    const char *name = SizeCache::fileName.constData();
    const int fd = ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct statx status;
    std::vector<SizeCache::Extent> extents;
    if (fd < 0 || !lookUp(fd, &status) || !S_ISREG(status.stx_mode) || status.stx_nlink != 1
        || !SizeCache::dataExtents(fd, qint64(status.stx_size), &extents)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (!startEntry(name)) {
        ::close(fd);
        return false;
    }
    constexpr int passes = 4;
    constexpr qint64 pieceSize = 64 * 1024;
    std::vector<quint32> piece(pieceSize / sizeof(quint32));
    const qint64 workBefore = m_work;
    qint64 data = 0;
    for (const SizeCache::Extent &extent : extents)
        data += extent.length;
    qint64 written = 0;
    bool whole = true;
    for (int pass = 0; pass < passes && whole; ++pass) {
        for (const SizeCache::Extent &extent : extents) {
            for (qint64 done = 0; done < extent.length && whole; done += pieceSize) {
                const qint64 length = qMin(pieceSize, extent.length - done);
                if (pass + 1 < passes)
                    QRandomGenerator::global()->fillRange(piece.data(), piece.size());
                else
                    std::fill(piece.begin(), piece.end(), 0);
                whole = isOk() && writeAll(fd, reinterpret_cast<const char *>(piece.data()), length, extent.offset + done);
                written += length;
                showWork(workBefore + written / passes);
            }
        }
        whole = whole && ::fdatasync(fd) == 0;
    }
    ::close(fd);
    if (!whole || !wipeNameAndUnlink(folder, name))
        return false;
    m_work = workBefore + data;
    return true;
}

void ShredThread::showWork(qint64 work)
{
    m_work = work;
    QMutexLocker lock(&m_mutex);
    m_shownWork = m_work;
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
    // The first folder's handle belongs to the entry.
    for (size_t i = 1; i < m_folders.size(); ++i) {
        if (m_folders[i].fd >= 0)
            ::close(m_folders[i].fd);
    }
    m_folders.clear();
}

bool ShredThread::startEntry(const char *name)
{
    // A Trash item is shown by its name before the Trash.
    if (m_folders.size() == 1 && !m_topShownName.isEmpty())
        name = m_topShownName.constData();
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
    const bool top = m_folders.size() == 1;
    struct statx status;
    const bool found = lookUp(folder.fd, name, &status);
    // What was counted, and only that: whatever has taken its place is left alone.
    if (top && m_expected && ((!found && errno == ENOENT) || (found && !m_expected->matches(status)))) {
        m_topSkipped = true;
        return;
    }
    if (!found) {
        recordFailure(Kind::File, pathOf(name), errno);
        return;
    }
    const bool isFolder = S_ISDIR(status.stx_mode);
    const Kind kind = isFolder ? Kind::Folder : Kind::File;
    // Another file system (a mount, a bind mount of a folder from elsewhere) is left alone
    // below the top, and stops the removal. At the top the user chose it: its contents go,
    // the mount point stays.
    const bool mountPoint = isMountRoot(status, folder.status);
    if (mountPoint && !top) {
        recordFailure(kind, pathOf(name), 0);
        return;
    }
    // A mount point is emptied only where the user named it: not a Trash item that something
    // was mounted on meanwhile, nor a record.
    if (mountPoint && !m_mayEmptyMount) {
        m_topSkipped = true;
        return;
    }
    // Nothing is overwritten or emptied whose name could not be taken away afterwards; a
    // mount point the user named stays anyway.
    if (folder.modifyError && !mountPoint) {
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
        if (error == EACCES && ::unlinkat(holder, name, AT_REMOVEDIR) == 0) {
            m_topGone = m_topGone || m_folders.size() == 1;
            noteGone(pathOf(name), m_folders.size() == 1);
            return;
        }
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
    } else {
        m_topGone = m_topGone || m_folders.size() == 2;
        noteGone(pathOf(nullptr), m_folders.size() == 2);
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
    if (!keepName && !removed) {
        // Overwritten all the same: the outcome says so.
        if (m_counting == Counting::Chosen)
            m_bytesRemoved += qint64(opened.stx_size);
        return fail(error);
    }
    closeBoth();
    if (keepName)
        m_mountPointsKept.append(pathOf(name));
    else if (m_folders.size() == 1)
        m_topGone = true;
    if (!keepName)
        noteGone(pathOf(name), false);
    // Its last name: whatever other names it had are gone, and so is its data.
    if (m_counting == Counting::Chosen)
        m_keptByOtherNames.erase({deviceOf(opened), opened.stx_ino});
    countRemoved(qint64(opened.stx_size));
}

void ShredThread::countRemoved(qint64 overwritten)
{
    if (m_counting == Counting::Chosen) {
        ++m_filesRemoved;
        m_bytesRemoved += overwritten;
    }
    m_work += workOf(overwritten);
}

void ShredThread::unlinkOnly(const char *name, dev_t device, ino_t inode, bool regularFile)
{
    if (::unlinkat(m_folders.back().fd, name, 0) != 0) {
        recordFailure(Kind::File, pathOf(name), errno);
        return;
    }
    // Its data stays for its other names: said of what the user chose, or of the copy.
    if (regularFile && m_counting == Counting::Chosen)
        m_keptByOtherNames.insert({device, inode});
    else if (regularFile)
        m_tracesWithOtherNames.append(pathOf(name));
    if (m_folders.size() == 1)
        m_topGone = true;
    noteGone(pathOf(name), false);
    countRemoved(0);
}

QByteArray ShredThread::pathOf(const char *name) const
{
    return walkPath(m_folders, name);
}

void ShredThread::recordFailure(Kind kind, const QByteArray &path, int error, const QString &reason)
{
    // A copy that can't go is said, and stops nothing.
    if (m_counting == Counting::Trace) {
        m_traceFailed = true;
        return;
    }
    const bool denied = error == EACCES || error == EPERM;
    const QString why = !reason.isEmpty() ? reason : denied ? tr("<br> Not enough permissions") : QString();
    QMutexLocker lock(&m_mutex);
    // The first failure is the one that is said.
    if (m_state == Failed)
        return;
    m_state = Failed;
    m_failedKind = kind;
    m_failedPath = path;
    m_failedReason = why;
}
