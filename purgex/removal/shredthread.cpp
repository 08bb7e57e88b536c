// The removal as a policy over the folder walk: every name is looked up in the open folder that
// holds it, so nothing that is moved, swapped for a link or mounted while the walk runs can lead
// it out of the tree. Files go through shred, emptied folders are removed, the first failure or
// a cancel stops the walk; what goes with the targets is the companions' to take.
#include "removal/shredthread.h"

#include "fs/folderwalk.h"
#include "fs/paths.h"
#include "fs/programrunner.h"
#include "fs/statx.h"
#include "removal/fileoverwrite.h"
#include "text/shown.h"

#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {
// From this size on, a file's overwrite is followed as shred writes it.
constexpr qint64 followFrom = 1 << 20;
} // namespace

ShredThread::ShredThread(const QList<QByteArray> &paths, QObject *parent)
    : QThread(parent)
    , m_paths(paths)
{
}

ShredThread::ShredThread(const RemovalTargets &targets, const RemovalCompanions &companions, QObject *parent)
    : QThread(parent)
    , m_targets(targets)
    , m_companions(companions)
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
    return {m_shownFilesRemoved, m_shownWork, QByteArray(m_currentName, m_currentLength),
            m_shownPass,         m_shownPasses, m_shownFileMsLeft};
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
    for (const std::shared_ptr<const RemovalCompanion> &companion : m_companions) {
        if (std::unique_ptr<RemovalCompanion::Work> work = companion->work(m_targets))
            m_companionWork.push_back(std::move(work));
    }
    for (size_t i = 0; i < m_targets.size() && isOk(); ++i) {
        ++m_targetsReached;
        removeTarget(i);
    }
    for (const std::unique_ptr<RemovalCompanion::Work> &work : m_companionWork)
        work->finish(*this);
    if (state() == Cancelled)
        findWhatIsLeft();
    m_outcome.filesKeptByOtherNames = int(m_keptByOtherNames.size());
    for (const std::unique_ptr<RemovalCompanion::Work> &work : m_companionWork)
        work->report(&m_outcome);
    QMutexLocker lock(&m_mutex);
    m_shownFilesRemoved = m_outcome.filesRemoved;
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
        m_outcome.leftPaths.append(target.path());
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

void ShredThread::removeTarget(size_t index)
{
    const RemovalTarget &target = m_targets[index];
    for (const std::unique_ptr<RemovalCompanion::Work> &work : m_companionWork)
        work->startTarget(index, target);
    if (target.isStrayRecord()) {
        // Only while its item is still missing: an item that came meanwhile keeps it.
        struct statx item;
        if (lookUp(target.onlyWhileAbsent.folder->fd(), target.onlyWhileAbsent.name.constData(), &item) || errno != ENOENT) {
            m_outcome.skippedPaths.append(target.path());
            return;
        }
        if (removeHeld(target.entry, &target.entry.status, Counting::Companion))
            ++m_outcome.strayRecordsRemoved;
        return;
    }
    // An item and its record go as one step: an item whose record could not follow it is not
    // touched, and once it is gone, its record goes whatever else came meanwhile.
    if (target.mountedOn) {
        m_outcome.skippedPaths.append(target.path());
        return;
    }
    if (!target.companion.isNull() && !companionMayGo(target.companion))
        return;
    const QByteArray original = target.originalPath();
    m_topShownName = original.mid(original.lastIndexOf('/') + 1);
    const bool gone = removeHeld(target.entry, &target.entry.status, Counting::Chosen, false, target.mountRoot);
    m_topShownName.clear();
    if (gone && !target.companion.isNull() && state() != Failed)
        removeHeld(target.companion, &target.companion.status, Counting::Companion, true);
    for (const std::unique_ptr<RemovalCompanion::Work> &work : m_companionWork)
        work->endTarget(gone, *this);
}

void ShredThread::noteGone(const QByteArray &path, bool chosenFolder)
{
    // What goes with the targets goes with what the user chose.
    if (m_counting != Counting::Chosen)
        return;
    for (const std::unique_ptr<RemovalCompanion::Work> &work : m_companionWork)
        work->gone(path, chosenFolder);
}

bool ShredThread::companionMayGo(const HeldEntry &companion)
{
    struct statx status;
    // One that is gone or changed is left to the step itself.
    if (!lookUp(companion.folder->fd(), companion.name.constData(), &status) || !companion.status.matches(status))
        return true;
    int error = heldModifyError(*companion.folder);
    if (status.stx_attributes & status.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND))
        error = EPERM;
    if (error == 0)
        return true;
    recordFailure(Kind::File, companion.path(), error);
    return false;
}

bool ShredThread::removeCompanion(const HeldEntry &entry, bool *failed, bool *otherNames)
{
    m_takenFailed = false;
    m_takenOtherNames = false;
    const bool gone = removeHeld(entry, &entry.status, Counting::Taken, true);
    *failed = m_takenFailed;
    *otherNames = m_takenOtherNames;
    return gone;
}

bool ShredThread::removeWithTarget(const HeldEntry &entry)
{
    return removeHeld(entry, &entry.status, Counting::Companion, true);
}

bool ShredThread::overwrite(int fd)
{
    return overwriteOpenFile(m_shred, fd);
}

bool ShredThread::removeHeld(const HeldEntry &entry, const EntryStatus *expected, Counting counting, bool evenIfCancelled,
                             bool mayEmptyMount)
{
    FolderWalk tree(*entry.folder, entry.name, heldModifyError(*entry.folder));
    m_expected = expected;
    m_topSkipped = false;
    m_topGone = false;
    m_counting = counting;
    m_mayEmptyMount = mayEmptyMount;
    walk(tree, evenIfCancelled);
    if (m_topSkipped && counting != Counting::Taken)
        m_outcome.skippedPaths.append(entry.path());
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

void ShredThread::showWork(qint64 work)
{
    m_work = work;
    QMutexLocker lock(&m_mutex);
    m_shownWork = m_work;
}

void ShredThread::walk(FolderWalk &tree, bool evenIfCancelled)
{
    for (;;) {
        if (tree.next() == FolderWalk::Step::Entry) {
            const char *name = tree.name();
            // A Trash item is shown by its name before the Trash.
            const char *shown = tree.atTop() && !m_topShownName.isEmpty() ? m_topShownName.constData() : name;
            // Not stopped by a cancel: only by a failure before it.
            if (!(evenIfCancelled && tree.atTop()) && !startEntry(shown))
                return;
            removeEntry(tree, name);
        } else if (tree.atTop() || !leaveFolder(tree)) {
            // Done with the top entry's holder, or stopped.
            return;
        }
    }
}

bool ShredThread::startEntry(const char *name)
{
    const size_t length = ::strnlen(name, sizeof m_currentName);
    QMutexLocker lock(&m_mutex);
    if (m_state != Ok)
        return false;
    std::memcpy(m_currentName, name, length);
    m_currentLength = int(length);
    m_shownFilesRemoved = m_outcome.filesRemoved;
    m_shownWork = m_work;
    return true;
}

void ShredThread::removeEntry(FolderWalk &tree, const char *name)
{
    const bool top = tree.atTop();
    struct statx status;
    const bool found = lookUp(tree.folder(), name, &status);
    // What was counted, and only that: whatever has taken its place is left alone.
    if (top && m_expected && ((!found && errno == ENOENT) || (found && !m_expected->matches(status)))) {
        m_topSkipped = true;
        return;
    }
    if (!found) {
        recordFailure(Kind::File, tree.pathOf(name), errno);
        return;
    }
    const bool isFolder = S_ISDIR(status.stx_mode);
    const Kind kind = isFolder ? Kind::Folder : Kind::File;
    // Another file system (a mount, a bind mount of a folder from elsewhere) is left alone
    // below the top, and stops the removal. At the top the user chose it: its contents go,
    // the mount point stays.
    const bool mountPoint = isMountRoot(status, tree.folderStatus());
    if (mountPoint && !top) {
        recordFailure(kind, tree.pathOf(name), 0);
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
    if (tree.folderModifyError() && !mountPoint) {
        recordFailure(kind, tree.pathOf(name), tree.folderModifyError());
        return;
    }
    if (isFolder)
        enterFolder(tree, name, status, mountPoint);
    else if (S_ISREG(status.stx_mode) && (status.stx_nlink == 1 || mountPoint))
        shredFile(tree, name, status, mountPoint);
    else
        // Links, pipes, sockets, devices are never opened; a file with other names keeps
        // its data for them.
        unlinkOnly(tree, name, deviceOf(status), status.stx_ino, S_ISREG(status.stx_mode));
}

void ShredThread::enterFolder(FolderWalk &tree, const char *name, const struct statx &status, bool keep)
{
    const bool chosen = tree.atTop();
    if (tree.enter(name, status)) {
        if (chosen)
            m_keepTop = keep;
        return;
    }
    const int error = errno;
    // A folder that may not be listed can still go if it is empty.
    if (error == EACCES && ::unlinkat(tree.folder(), name, AT_REMOVEDIR) == 0) {
        m_topGone = m_topGone || chosen;
        noteGone(tree.pathOf(name), chosen);
        return;
    }
    recordFailure(Kind::Folder, tree.pathOf(name), error);
}

bool ShredThread::leaveFolder(FolderWalk &tree)
{
    if (!isOk())
        return false;
    const QByteArray path = tree.pathOf();
    const int holder = tree.folderAbove();
    if (holder < 0) {
        recordFailure(Kind::Folder, path, 0);
        return false;
    }
    // The top of a mount the user named is emptied, and stays.
    const bool chosen = tree.depth() == 2;
    if (chosen && m_keepTop) {
        m_outcome.mountPointsKept.append(path);
    } else if (::unlinkat(holder, tree.folderName().constData(), AT_REMOVEDIR) != 0) {
        recordFailure(Kind::Folder, path, errno);
        return false;
    } else {
        m_topGone = m_topGone || chosen;
        noteGone(path, chosen);
    }
    if (chosen)
        m_keepTop = false;
    tree.leave();
    return true;
}

void ShredThread::shredFile(FolderWalk &tree, const char *name, const struct statx &status, bool keepName)
{
    // A small file is done before it could be seen moving.
    const bool follow = qint64(status.stx_size) >= followFrom;
    if (follow) {
        m_followed = Followed();
        m_followed.size = qint64(status.stx_size);
        m_followed.passes = overwritePasses();
        m_followed.clock.start();
    }
    const FileOverwrite done = overwriteFile(tree, name, status, keepName, m_shred,
                                             follow ? std::function<void(int)>([this](int fd) { followOverwrite(fd); })
                                                    : std::function<void(int)>());
    if (follow) {
        QMutexLocker lock(&m_mutex);
        m_shownWork = m_work;
        m_shownPass = 0;
        m_shownPasses = 0;
        m_shownFileMsLeft = 0;
    }
    switch (done.result) {
    case FileOverwrite::Result::OtherNames:
        unlinkOnly(tree, name, deviceOf(status), status.stx_ino, true);
        return;
    case FileOverwrite::Result::Failed:
        // Overwritten all the same, where it was: the outcome says so.
        if (m_counting == Counting::Chosen)
            m_outcome.bytesRemoved += done.written;
        recordFailure(Kind::File, tree.pathOf(name), done.error, done.reason);
        return;
    case FileOverwrite::Result::Kept:
        m_outcome.mountPointsKept.append(tree.pathOf(name));
        break;
    case FileOverwrite::Result::Removed:
        m_topGone = m_topGone || tree.atTop();
        noteGone(tree.pathOf(name), false);
        break;
    }
    // Its last name: whatever other names it had are gone, and so is its data.
    if (m_counting == Counting::Chosen)
        m_keptByOtherNames.erase({deviceOf(status), status.stx_ino});
    countRemoved(done.written);
}

void ShredThread::followOverwrite(int fd)
{
    // shred's standard output is a copy of `fd`: they share one offset, which is where shred
    // writes. Each pass starts again from the start.
    const off_t offset = ::lseek(fd, 0, SEEK_CUR);
    if (offset < 0)
        return;
    const qint64 position = std::min(qint64(offset), m_followed.size);
    Followed &followed = m_followed;
    const int passes = followed.passes;
    if (position < followed.position) {
        // A pass seen but once or twice may have hidden another as short before it.
        followed.passKnown = followed.passKnown && followed.seenInPass >= 3;
        followed.passesDone = std::min(followed.passesDone + 1, passes - 1);
        followed.seenInPass = 0;
    }
    followed.position = position;
    ++followed.seenInPass;
    const double share =
        std::min(1.0, (followed.passesDone + double(position) / double(followed.size)) / double(passes));
    const qint64 elapsed = followed.clock.elapsed();
    QMutexLocker lock(&m_mutex);
    m_shownWork = m_work + qint64(double(workOf(followed.size) - 1) * share);
    const bool known = followed.passKnown && followed.seenInPass >= 3;
    m_shownPass = known ? followed.passesDone + 1 : 0;
    m_shownPasses = known ? passes : 0;
    m_shownFileMsLeft = share > 0 && elapsed >= 1000 ? qint64(double(elapsed) * (1 - share) / share) : 0;
}

void ShredThread::countRemoved(qint64 overwritten)
{
    if (m_counting == Counting::Chosen) {
        ++m_outcome.filesRemoved;
        m_outcome.bytesRemoved += overwritten;
    }
    m_work += workOf(overwritten);
}

void ShredThread::unlinkOnly(FolderWalk &tree, const char *name, dev_t device, ino_t inode, bool regularFile)
{
    if (::unlinkat(tree.folder(), name, 0) != 0) {
        recordFailure(Kind::File, tree.pathOf(name), errno);
        return;
    }
    // Its data stays for its other names: said of what the user chose, or of what went with it.
    if (regularFile && m_counting == Counting::Chosen)
        m_keptByOtherNames.insert({device, inode});
    else if (regularFile && m_counting == Counting::Taken)
        m_takenOtherNames = true;
    else if (regularFile)
        m_outcome.companionsWithOtherNames.append(tree.pathOf(name));
    m_topGone = m_topGone || tree.atTop();
    noteGone(tree.pathOf(name), false);
    countRemoved(0);
}

void ShredThread::recordFailure(Kind kind, const QByteArray &path, int error, const QString &reason)
{
    // What a companion takes is said by the companion, and stops nothing.
    if (m_counting == Counting::Taken) {
        m_takenFailed = true;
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
