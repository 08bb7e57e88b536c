// The survey walks as the removal does (folder handles, no link followed, never into another
// file system), but only looks.
#include "removal/treesurvey.h"

#include "fs/folderlisting.h"
#include "fs/paths.h"
#include "fs/storageprobe.h"
#include "fs/walkrules.h"

#include <cerrno>

#include <dirent.h>

#include <unistd.h>

namespace purgex {

struct TreeSurvey::Frame
{
    int fd = -1;
    struct statx status = {};
    QByteArray name; // in the folder above; for the folder that holds the top path, its path
    FolderListing entries;
    int next = 0;
    int modifyError = 0;
    bool counted = false; // among the locked folders
};

TreeSurvey::TreeSurvey(const RemovalTargets &targets, const DesktopTraces *traces, QObject *parent)
    : QThread(parent)
    , m_targets(targets)
    , m_traces(DesktopTraces::worthLooking(traces))
{
}

TreeSurvey::TreeSurvey(const QList<QByteArray> &paths, QObject *parent)
    : QThread(parent)
    , m_targets(m_resolved)
{
    for (const QByteArray &path : paths) {
        RemovalTarget target = RemovalTarget::ofPath(path);
        if (!target.entry.isNull())
            m_resolved.push_back(std::move(target));
    }
}

TreeSurvey::~TreeSurvey()
{
    cancel();
    wait();
}

void TreeSurvey::run()
{
    m_user = ::geteuid();
    for (const RemovalTarget &target : m_targets) {
        if (m_traces && target.isChosen())
            m_traceNames = DesktopTraces::namesOf(target, target.originalPath());
        const bool whole = surveyTop(target.entry, target.isChosen());
        m_traceNames = {};
        if (!whole || (!target.record.isNull() && !surveyTop(target.record, false)))
            return;
    }
    countTraces();
    m_findings.complete = !cancelled();
}

void TreeSurvey::findTraces(const char *name, bool folder)
{
    if (m_traceNames.own.isEmpty())
        return;
    // What is inside a chosen folder is named in it: a record of what was there once goes too.
    const QByteArray path = walkPath(m_stack, name);
    const bool chosenFolder = folder && m_stack.size() == 1;
    m_traces->find(m_traceNames, path, chosenFolder, DesktopTraces::Moment::Before, &m_found);
}

void TreeSurvey::countTraces()
{
    if (!m_traces)
        return;
    QHash<const HeldFolder *, bool> locked;
    for (const DesktopTraces::Trace &trace : m_found.traces) {
        const HeldEntry entry = trace.lookUp();
        if (entry.isNull())
            continue;
        // One in a folder whose entries we may not remove stays, and is said.
        auto lockedFolder = locked.find(trace.folder.get());
        if (lockedFolder == locked.end())
            lockedFolder = locked.insert(trace.folder.get(), modifyError(trace.folder->fd(), trace.folder->status()) != 0);
        if (*lockedFolder) {
            ++m_findings.tracesStaying;
            continue;
        }
        ++(trace.kind == DesktopTraces::Trace::Thumbnail ? m_findings.thumbnails : m_findings.recentRecords);
        m_findings.work += workOf(entry.status.isFile() ? qint64(entry.status.size) : 0);
    }
    // A list left as it is keeps its records; the question says why.
    if (m_traces->listProblem() == DesktopTraces::ListProblem::None)
        m_findings.recentRecords += m_traces->recordsOf(m_found.listed);
}

bool TreeSurvey::surveyTop(const HeldEntry &entry, bool chosen)
{
    Frame holder;
    holder.name = entry.folder->path();
    holder.fd = entry.folder->fd(); // held by the entry: never closed here
    holder.status = entry.folder->status();
    // A record goes only where entries may be removed from its folder.
    if (!chosen && !m_recordFolders.contains(entry.folder.get())) {
        m_recordFolders.insert(entry.folder.get());
        if (modifyError(entry.folder->fd(), entry.folder->status()) != 0)
            ++m_findings.lockedFolders;
    }
    // What the user chose, in a folder whose entries may not be removed: the removal stops
    // there, before it writes to it (a mount point the user named is emptied all the same).
    if (chosen && !isMountRoot(entry.status.toStatx(), entry.folder->status())) {
        auto locked = m_lockedHolders.find(entry.folder.get());
        if (locked == m_lockedHolders.end())
            locked = m_lockedHolders.insert(entry.folder.get(),
                                            modifyError(entry.folder->fd(), entry.folder->status()) != 0);
        if (*locked)
            ++m_findings.lockedInFolder;
    }
    // Anything but a folder is counted as it was looked up a moment ago: most of a Trash.
    if (!entry.status.isFolder()) {
        m_stack.push_back(std::move(holder));
        const struct statx status = entry.status.toStatx();
        countFile(m_stack.back(), entry.name.constData(), status, isMountRoot(status, m_stack.back().status), chosen);
        m_stack.clear();
        return true;
    }
    holder.entries.assign(entry.name);
    m_stack.push_back(std::move(holder));

    bool ok = true;
    while (ok && !cancelled()) {
        Frame &frame = m_stack.back();
        if (frame.next == frame.entries.size()) {
            if (m_stack.size() == 1)
                break;
            if (m_stack[m_stack.size() - 2].fd < 0) {
                // Found again through "..", and only if it is still the folder we came from.
                Frame &above = m_stack[m_stack.size() - 2];
                above.fd = ::openat(frame.fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                struct statx found;
                ok = above.fd >= 0 && lookUp(above.fd, &found) && sameObject(found, above.status);
            }
            ::close(frame.fd);
            m_stack.pop_back();
            continue;
        }
        const int index = frame.next++;
        const char *name = frame.entries.at(index);
        const bool top = m_stack.size() == 1;
        if (frame.modifyError && !top && !frame.counted) {
            frame.counted = true;
            ++m_findings.lockedFolders;
        }
        struct statx status;
        if (!lookUp(frame.fd, name, &status)) {
            if (errno == ENOENT)
                continue; // gone meanwhile
            // A folder that may be listed but not entered: its entries are there, but what
            // they hold can't be told.
            m_findings.lowerBound = true;
            if (!chosen)
                continue;
            if (frame.entries.typeAt(index) == DT_DIR)
                m_foldersSoFar.storeRelaxed(++m_findings.folders);
            else
                m_filesSoFar.storeRelaxed(++m_findings.files);
            continue;
        }
        const bool mountPoint = isMountRoot(status, frame.status);
        if (mountPoint && !top) {
            ++m_findings.otherFileSystems;
            continue;
        }
        if (!S_ISDIR(status.stx_mode)) {
            countFile(frame, name, status, mountPoint, chosen);
            continue;
        }
        if (chosen) {
            m_foldersSoFar.storeRelaxed(++m_findings.folders);
            findTraces(name, true);
        }
        Frame entered;
        do
            entered.fd = ::openat(frame.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        while (entered.fd < 0 && errno == EMFILE && closeFarthestFolder(m_stack));
        if (entered.fd < 0) {
            if (errno == EACCES) {
                ++m_findings.lockedFolders;
                m_findings.lowerBound = true;
            }
            continue;
        }
        if (!lookUp(entered.fd, &entered.status) || !sameObject(entered.status, status) || !entered.entries.read(entered.fd)) {
            m_findings.lowerBound = true;
            ::close(entered.fd);
            continue;
        }
        entered.name = name;
        entered.modifyError = modifyError(entered.fd, entered.status);
        if (m_stack.size() >= maxOpenFolders)
            closeFarthestFolder(m_stack);
        m_stack.push_back(std::move(entered));
    }
    for (size_t i = 1; i < m_stack.size(); ++i) {
        if (m_stack[i].fd >= 0)
            ::close(m_stack[i].fd);
    }
    m_stack.clear();
    return ok;
}

void TreeSurvey::countFile(const Frame &folder, const char *name, const struct statx &status, bool mountPoint,
                           bool chosen)
{
    if (chosen) {
        m_filesSoFar.storeRelaxed(++m_findings.files);
        findTraces(name, false);
    }
    // Neither overwritten nor unlinked, by anybody: the removal stops there.
    constexpr quint64 unchangeable = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if (status.stx_attributes & status.stx_attributes_mask & unchangeable)
        ++m_findings.protectedFiles;
    // A file with other names is only unlinked, neither written nor grown, until its last
    // name: the removal overwrites it there when all its names are in what it removes.
    bool overwritten = S_ISREG(status.stx_mode) && (status.stx_nlink == 1 || mountPoint);
    if (S_ISREG(status.stx_mode) && !overwritten)
        overwritten = ++m_namesSeen[qMakePair(deviceOf(status), ino_t(status.stx_ino))] >= status.stx_nlink;
    if (!overwritten) {
        m_findings.work += workOf(0);
        return;
    }
    m_findings.work += workOf(qint64(status.stx_size));
    if (chosen)
        m_bytesSoFar.storeRelaxed(m_findings.bytes += qint64(status.stx_size));
    // The removal makes the user's own read-only files writable; another user's it can't.
    if (status.stx_uid != m_user && ::faccessat(folder.fd, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        ++m_findings.unwritableFiles;
    const dev_t device = deviceOf(status);
    if (!m_room.contains(device))
        m_room.insert(device, roomFor(folder.fd));
    const Room room = m_room.value(device);
    const qint64 needed =
        spaceToOverwrite(qint64(status.stx_size), qint64(status.stx_blocks), status.stx_blksize, room.copyOnWrite);
    if (needed <= 0 || room.free < 0 || needed <= room.free)
        return;
    if (m_findings.shortfalls.size() < shortfallsListed)
        m_findings.shortfalls.append({walkPath(m_stack, name), needed, room.free, room.copyOnWrite});
    ++m_findings.shortfallFiles;
}

} // namespace purgex
