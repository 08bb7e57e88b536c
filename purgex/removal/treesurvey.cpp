// The survey walks as the removal does (the same folder walk: handles, no link followed, never
// into another file system), but only looks.
#include "removal/treesurvey.h"

#include "fs/folderwalk.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"

#include <cerrno>

#include <dirent.h>

#include <unistd.h>

namespace purgex {

TreeSurvey::TreeSurvey(const RemovalTargets &targets, const RemovalCompanions &companions, QObject *parent)
    : QThread(parent)
    , m_targets(targets)
    , m_companions(companions)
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
    for (const std::shared_ptr<const RemovalCompanion> &companion : m_companions) {
        if (std::unique_ptr<RemovalCompanion::Survey> survey = companion->survey())
            m_companionSurveys.push_back(std::move(survey));
    }
    for (const RemovalTarget &target : m_targets) {
        // What goes with the targets goes with what the user chose.
        m_lookingAlong = target.isChosen() && !m_companionSurveys.empty();
        if (m_lookingAlong) {
            for (const std::unique_ptr<RemovalCompanion::Survey> &survey : m_companionSurveys)
                survey->startTarget(target);
        }
        const bool whole = surveyTop(target.entry, target.isChosen());
        if (m_lookingAlong) {
            for (const std::unique_ptr<RemovalCompanion::Survey> &survey : m_companionSurveys)
                survey->endTarget();
        }
        m_lookingAlong = false;
        if (!whole || (!target.companion.isNull() && !surveyTop(target.companion, false)))
            return;
    }
    for (const std::unique_ptr<RemovalCompanion::Survey> &survey : m_companionSurveys) {
        survey->finish();
        m_findings.work += survey->work();
        m_findings.companionLines += survey->lines();
        for (const Chosen chosen : {Chosen::File, Chosen::Folder, Chosen::Several}) {
            const QString line = survey->goesWith(chosen);
            if (!line.isEmpty())
                m_findings.goesWith[size_t(chosen)].append(line);
        }
    }
    m_findings.complete = !cancelled();
}

void TreeSurvey::seen(const QByteArray &path, bool chosenFolder)
{
    if (!m_lookingAlong)
        return;
    for (const std::unique_ptr<RemovalCompanion::Survey> &survey : m_companionSurveys)
        survey->seen(path, chosenFolder);
}

bool TreeSurvey::surveyTop(const HeldEntry &entry, bool chosen)
{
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
        const struct statx status = entry.status.toStatx();
        countFile(entry.folder->fd(), [&entry] { return entry.path(); }, entry.name.constData(), status,
                  isMountRoot(status, entry.folder->status()), chosen);
        return true;
    }
    FolderWalk tree(*entry.folder, entry.name, 0);
    // A folder's entries may go unless it is locked: counted once for each folder.
    bool lockedCounted = false;
    while (!cancelled()) {
        if (tree.next() == FolderWalk::Step::FolderDone) {
            if (tree.atTop())
                return true;
            // Found again through "..", and only if it is still the folder we came from.
            if (tree.folderAbove() < 0)
                return false;
            tree.leave();
            lockedCounted = true;
            continue;
        }
        const char *name = tree.name();
        const bool top = tree.atTop();
        if (tree.folderModifyError() && !top && !lockedCounted) {
            lockedCounted = true;
            ++m_findings.lockedFolders;
        }
        struct statx status;
        if (!lookUp(tree.folder(), name, &status)) {
            if (errno == ENOENT)
                continue; // gone meanwhile
            // A folder that may be listed but not entered: its entries are there, but what
            // they hold can't be told.
            m_findings.lowerBound = true;
            if (!chosen)
                continue;
            if (tree.nameType() == DT_DIR)
                m_foldersSoFar.storeRelaxed(++m_findings.folders);
            else
                m_filesSoFar.storeRelaxed(++m_findings.files);
            continue;
        }
        const bool mountPoint = isMountRoot(status, tree.folderStatus());
        if (mountPoint && !top) {
            ++m_findings.otherFileSystems;
            continue;
        }
        if (!S_ISDIR(status.stx_mode)) {
            countFile(tree.folder(), [&tree, name] { return tree.pathOf(name); }, name, status, mountPoint, chosen);
            continue;
        }
        if (chosen) {
            m_foldersSoFar.storeRelaxed(++m_findings.folders);
            if (m_lookingAlong)
                seen(tree.pathOf(name), top);
        }
        if (tree.enter(name, status)) {
            lockedCounted = false;
            continue;
        }
        // What it holds can't be told, unless it is no folder there now.
        if (errno == EACCES)
            ++m_findings.lockedFolders;
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
            m_findings.lowerBound = true;
    }
    return true;
}

void TreeSurvey::countFile(int folder, const std::function<QByteArray()> &pathOf, const char *name,
                           const struct statx &status, bool mountPoint, bool chosen)
{
    if (chosen) {
        m_filesSoFar.storeRelaxed(++m_findings.files);
        if (m_lookingAlong)
            seen(pathOf(), false);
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
    if (status.stx_uid != m_user && ::faccessat(folder, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        ++m_findings.unwritableFiles;
    const dev_t device = deviceOf(status);
    if (!m_room.contains(device))
        m_room.insert(device, roomFor(folder));
    const Room room = m_room.value(device);
    const qint64 needed =
        spaceToOverwrite(qint64(status.stx_size), qint64(status.stx_blocks), status.stx_blksize, room.copyOnWrite);
    if (needed <= 0 || room.free < 0 || needed <= room.free)
        return;
    if (m_findings.shortfalls.size() < shortfallsListed)
        m_findings.shortfalls.append({pathOf(), needed, room.free, room.copyOnWrite});
    ++m_findings.shortfallFiles;
}

} // namespace purgex
