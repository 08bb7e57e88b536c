/*
 * Finds what the desktop keeps about files that are removed: thumbnails, RecentDocuments records
 * and entries in the list of recent files. The constructor probes the cache and data homes, holds
 * their folders open and reads the records into maps keyed by path. For each target, namesOf gives
 * the paths it goes by, and find gathers what shows or names them in a Found, which the survey
 * counts and the work removes. recordsNow reads the RecentDocuments folder again, for records made
 * since. Folders that were passed over are noted in m_unreached, so that the user can be told.
 */
#include "desktop/desktopcopies.h"

#include "desktop/copiessurvey.h"
#include "desktop/copieswork.h"
#include "desktop/fileuri.h"
#include "desktop/recentdocument.h"
#include "desktop/recentlist.h"
#include "fs/basefolders.h"
#include "fs/folderlisting.h"
#include "fs/folderprobe.h"
#include "fs/paths.h"
#include "fs/readfile.h"
#include "fs/statx.h"
#include "text/shown.h"

#include <QObject>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace purgex {

namespace {

// The byte after the folder's name must be a slash, so "/a/bc" is not under "/a/b", and a folder
// is not under itself. "/" is let through because it already ends in its slash.
bool isUnder(const QByteArray &path, const QByteArray &folder)
{
    return path.size() > folder.size() && path.startsWith(folder) && (path.at(folder.size()) == '/' || folder == "/");
}

} // namespace

// Adds a copy once, however many names or paths lead to it, and returns false for a repeat. The
// folder is told by its held object, not by its path, so one must be held only once for this to
// work. Copies are only appended: CopiesWork keeps an index of how far it has come and goes on
// from there.
bool DesktopCopies::Found::add(const Copy &copy)
{
    const QPair<const HeldFolder *, QByteArray> key(copy.folder.get(), copy.name);
    if (m_seen.contains(key))
        return false;
    m_seen.insert(key);
    copies.push_back(copy);
    return true;
}

DesktopCopies::DesktopCopies(const QByteArray &cacheHome, const QByteArray &dataHome, int answerMs)
{
    QList<QByteArray> homes;
    for (const QByteArray &home : {cacheHome, dataHome}) {
        // An empty or relative path is left out and never probed; ofCurrentUser relies on this for
        // a home that did not answer.
        if (home.startsWith('/'))
            homes.append(home);
    }
    FolderProbe probe(homes);
    for (const FolderProbe::Folder &home : probe.collect(answerMs)) {
        const bool cache = home.path == cacheHome;
        if (!home.answered) {
            m_unreached.append({home.path, cache ? Unreached::CacheHome : Unreached::DataHome, Unreached::NoAnswer});
            continue;
        }
        // A home that answered but gave no folder to hold has nothing to look into, and is not
        // noted.
        if (!home.held)
            continue;
        if (cache) {
            holdThumbnails(home.held);
        } else {
            // Set before the calls below, which read through it. It stays null without a data
            // home, and listPath and takeOutOfList allow for that.
            m_dataFolder = home.held;
            readList();
            m_recentFolder = openChild(m_dataFolder, "RecentDocuments", Unreached::RecentDocuments);
            readRecentDocuments();
        }
    }
}

std::shared_ptr<DesktopCopies> DesktopCopies::ofCurrentUser()
{
    // A home that did not answer when we started is not asked again.
    const BaseFolders::Folder cache = BaseFolders::cache();
    const BaseFolders::Folder data = BaseFolders::data();
    auto copies = std::make_shared<DesktopCopies>(cache.answered ? cache.path : QByteArray(),
                                                  data.answered ? data.path : QByteArray());
    // Noted here because the constructor got an empty path in its place and could not know of it.
    if (!cache.answered)
        copies->m_unreached.append({cache.path, Unreached::CacheHome, Unreached::NoAnswer});
    if (!data.answered)
        copies->m_unreached.append({data.path, Unreached::DataHome, Unreached::NoAnswer});
    return copies;
}

QStringList DesktopCopies::notes(const RemovalTargets &targets) const
{
    Q_UNUSED(targets)
    const QString list = listProblemText();
    return unreachedText() + (list.isEmpty() ? QStringList() : QStringList(list));
}

std::unique_ptr<RemovalCompanion::Survey> DesktopCopies::survey() const
{
    return isEmpty() ? nullptr : std::make_unique<CopiesSurvey>(*this);
}

std::unique_ptr<RemovalCompanion::Work> DesktopCopies::work(const RemovalTargets &targets) const
{
    // What can't be reached is said even when nothing else is here.
    return std::make_unique<CopiesWork>(*this, targets);
}

DesktopCopies::Listing DesktopCopies::listThumbnails() const
{
    // One set of names for each held folder, at the same index as in m_thumbnailFolders; findAt
    // depends on that match. A folder that can't be read keeps an empty set, so its thumbnails are
    // not counted in the survey.
    Listing listing(m_thumbnailFolders.size());
    for (size_t i = 0; i < m_thumbnailFolders.size(); ++i) {
        FolderListing names;
        if (!names.read(m_thumbnailFolders[i]->fd(), FolderListing::Order::AsStored))
            continue;
        listing[i].reserve(names.size());
        for (int name = 0; name < names.size(); ++name)
            listing[i].insert(QByteArray(names.at(name)));
    }
    return listing;
}

// Opens a child folder to hold it, or returns null. A child that is a link or lies on another file
// system is noted in m_unreached; a missing one is not.
HeldFolderPointer DesktopCopies::openChild(const HeldFolderPointer &folder, const QByteArray &name, Unreached::Kind kind)
{
    // Passing null through lets callers open children of a folder that may not be there without
    // checking first.
    if (!folder)
        return nullptr;
    if (HeldFolderPointer child = folder->openChild(name))
        return child;
    // Not followed, and not passed over in silence: what it leads to may show the removed file.
    const int error = errno;
    // The error was saved above because this lookup may set errno anew.
    struct statx status;
    if (lookUp(folder->fd(), name.constData(), &status)) {
        if (S_ISLNK(status.stx_mode))
            m_unreached.append({folder->pathOf(name), kind, Unreached::Link});
        else if (error == EXDEV && S_ISDIR(status.stx_mode))
            m_unreached.append({folder->pathOf(name), kind, Unreached::OtherFileSystem});
    }
    return nullptr;
}

void DesktopCopies::holdThumbnails(const HeldFolderPointer &cache)
{
    // Only the folders are held: a cache holds many thumbnails, each looked up by its name
    // when wanted.
    const HeldFolderPointer thumbnails = openChild(cache, "thumbnails", Unreached::Thumbnails);
    // Without a thumbnails folder, each of these opens gives null and nothing is held.
    for (const char *size : {"normal", "large", "x-large", "xx-large"}) {
        if (HeldFolderPointer folder = openChild(thumbnails, size, Unreached::Thumbnails))
            m_thumbnailFolders.push_back(std::move(folder));
    }
    // A thumbnailer that failed leaves a thumbnail of its own name there.
    const HeldFolderPointer failed = openChild(thumbnails, "fail", Unreached::Thumbnails);
    FolderListing makers;
    if (!failed || !makers.read(failed->fd()))
        return;
    for (int i = 0; i < makers.size(); ++i) {
        const unsigned char type = makers.typeAt(i);
        // Links are passed on too, so that openChild notes them as not followed. Some file systems
        // don't tell an entry's type, and then opening it decides.
        if (type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN) {
            if (HeldFolderPointer folder = openChild(failed, makers.at(i), Unreached::Thumbnails))
                m_thumbnailFolders.push_back(std::move(folder));
        }
    }
}

// Looks at the disk each time, so a copy that has gone since it was found gives a null entry. So
// does whatever is neither a link nor a regular file of the effective user; a link counts whoever
// owns it.
HeldEntry DesktopCopies::Copy::lookUp() const
{
    struct statx status;
    const HeldEntry entry = HeldEntry::lookUp(folder, name, &status);
    if (entry.isNull() || !(S_ISLNK(status.stx_mode) || (S_ISREG(status.stx_mode) && status.stx_uid == ::geteuid())))
        return HeldEntry();
    return entry;
}

// Counts the paths named in the list of recent files, and notes in m_listProblem why the list
// can't be edited, if it can't. Needs m_dataFolder to be set.
void DesktopCopies::readList()
{
    struct statx status;
    if (!lookUp(m_dataFolder->fd(), RecentList::fileName.constData(), &status)) {
        // None is no problem; one that can't be looked at is.
        if (errno != ENOENT) {
            m_listProblem = RecentList::Problem::Unreadable;
            m_listError = errno;
        }
        return;
    }
    m_listProblem = RecentList::problemOf(status);
    // Whatever keeps it as it is, what it names is read where it can be: what stays in it is
    // then known.
    QByteArray xbel;
    // These two are not read at all, so nothing they name is known.
    if (m_listProblem == RecentList::Problem::TooLarge || m_listProblem == RecentList::Problem::NotAFile)
        return;
    const bool anyones = m_listProblem == RecentList::Problem::Link || m_listProblem == RecentList::Problem::OtherUsers;
    if (!readWhole(m_dataFolder->fd(), RecentList::fileName, RecentList::maxSize, &xbel, anyones)) {
        // A problem found earlier stays the one that is told; a failed read only counts when there
        // was none.
        if (m_listProblem == RecentList::Problem::None) {
            m_listProblem = RecentList::Problem::Unreadable;
            m_listError = errno;
        }
        return;
    }
    bool damaged = false;
    // Counted, since a path may be listed more than once; recordsOf adds these counts up.
    for (const QByteArray &path : RecentList::listedPaths(xbel, &damaged))
        ++m_listed[path];
    // The paths that a damaged list still yielded have been counted above.
    if (damaged && m_listProblem == RecentList::Problem::None)
        m_listProblem = RecentList::Problem::Damaged;
}

// Keeps each record once in m_records, and its index under every path it names, so that a path
// leads straight to its records.
void DesktopCopies::readRecentDocuments()
{
    eachRecord([this](const QByteArray &name, const QList<QByteArray> &paths) {
        for (const QByteArray &path : paths)
            m_recent[path].append(int(m_records.size()));
        m_records.push_back({m_recentFolder, name, Copy::RecentDocument});
    });
}

// Hands over the name and paths of each record that can be read and names at least one path. Other
// files, and records that can't be read within the size limit, are skipped silently.
void DesktopCopies::eachRecord(const std::function<void(const QByteArray &, const QList<QByteArray> &)> &take) const
{
    FolderListing names;
    if (!m_recentFolder || !names.read(m_recentFolder->fd(), FolderListing::Order::AsStored))
        return;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name(names.at(i));
        QByteArray record;
        if (!name.endsWith(".desktop") || !readWhole(m_recentFolder->fd(), name, maxRecentDocumentSize, &record))
            continue;
        const QList<QByteArray> paths = recentDocumentPaths(record);
        if (!paths.isEmpty())
            take(name, paths);
    }
}

// One path that `goes` accepts is enough to take the record. m_records is left as it was, so the
// result may repeat copies found before; Found::add drops those.
std::vector<DesktopCopies::Copy> DesktopCopies::recordsNow(const std::function<bool(const QByteArray &)> &goes) const
{
    std::vector<Copy> records;
    eachRecord([&](const QByteArray &name, const QList<QByteArray> &paths) {
        if (std::any_of(paths.cbegin(), paths.cend(), goes))
            records.push_back({m_recentFolder, name, Copy::RecentDocument});
    });
    return records;
}


// The target's own path must come first: find measures the part below the target against it. A
// second name is added when the folder was reached through a link: with "/home/me/pics" leading to
// "/data", "/home/me/pics/a" is also "/data/a".
DesktopCopies::Names DesktopCopies::namesOf(const RemovalTarget &target, const QByteArray &original)
{
    Names names;
    names.own.append(target.path());
    const QByteArray folder = target.entry.folder->resolvedPath();
    // The root already ends in a slash, and a second one would make a path that matches no record.
    const QByteArray resolved = (folder.endsWith('/') ? folder : folder + '/') + target.entry.name;
    if (!names.own.contains(resolved))
        names.own.append(resolved);
    // Kept apart from the target's own names, because find treats it differently; left empty when
    // it is one of them.
    if (!names.own.contains(original))
        names.original = original;
    return names;
}

// Gathers the copies for `path`, which must be the target's first own name or lie below it. With
// `under`, records of anything below it are taken too, even of files that the walk through the
// folder no longer meets.
void DesktopCopies::find(const Names &names, const QByteArray &path, bool under, Moment when, Found *found,
                         const Listing *listing) const
{
    // The part below the target, put after each of its names: with the names "/p/dir" and
    // "/data/dir", "/p/dir/x" leaves "/x" and is looked for as "/data/dir/x" as well. For the
    // target itself this is empty.
    const QByteArray inside = path.mid(names.own.first().size());
    for (const QByteArray &name : names.own) {
        const QByteArray at = name + inside;
        // A file there now is another, that lives on.
        if (when == Moment::After && !nothingAt(at))
            continue;
        findAt(at, found, listing);
        // Before the removal, the files are still in place, so being there can't rule a record
        // out; afterwards only records of what is gone are taken.
        if (under)
            findUnder(at, when == Moment::After, found);
    }
    // What is at the place an item came from now is not the item's, nor is what is named
    // under it then: a place taken again, or a record that names a folder that lives on.
    if (names.original.isEmpty())
        return;
    const QByteArray at = names.original + inside;
    if (!nothingAt(at))
        return;
    findAt(at, found, listing);
    if (under)
        findUnder(at, true, found);
}

// Finds what belongs to exactly this path, in each of the three places.
void DesktopCopies::findAt(const QByteArray &path, Found *found, const Listing *listing) const
{
    if (!m_thumbnailFolders.empty()) {
        const QList<QByteArray> names = thumbnailNames(path);
        for (size_t i = 0; i < m_thumbnailFolders.size(); ++i) {
            const HeldFolderPointer &folder = m_thumbnailFolders[i];
            for (const QByteArray &name : names) {
                struct statx status;
                // The survey looks names up in its listing, which spares a system call for each
                // file, folder and name. The work gives no listing, so it also finds thumbnails
                // made since.
                if (listing ? (*listing)[i].contains(name) : lookUp(folder->fd(), name.constData(), &status))
                    found->add({folder, name, Copy::Thumbnail});
            }
        }
    }
    for (const int record : m_recent.value(path))
        found->add(m_records[size_t(record)]);
    // Only the path is kept, as the entries of the list are parts of one file and not files to
    // remove one by one.
    if (m_listed.contains(path))
        found->listed.insert(path);
}

// Goes through all the records to find those that name something below the folder. Thumbnails are
// not looked for here: their names are worked out from a path, so the path has to be known first.
void DesktopCopies::findUnder(const QByteArray &folder, bool onlyGone, Found *found) const
{
    for (auto record = m_recent.cbegin(); record != m_recent.cend(); ++record) {
        if (isUnder(record.key(), folder) && (!onlyGone || nothingAt(record.key()))) {
            for (const int index : record.value())
                found->add(m_records[size_t(index)]);
        }
    }
    for (auto record = m_listed.cbegin(); record != m_listed.cend(); ++record) {
        if (isUnder(record.key(), folder) && (!onlyGone || nothingAt(record.key())))
            found->listed.insert(record.key());
    }
}

// Adds up how often each path is listed: one listed twice and another listed once make 3, and an
// unlisted one adds 0.
int DesktopCopies::recordsOf(const QSet<QByteArray> &paths) const
{
    int records = 0;
    for (const QByteArray &path : paths)
        records += m_listed.value(path);
    return records;
}

// Empty when no data folder is held.
QByteArray DesktopCopies::listPath() const
{
    return m_dataFolder ? m_dataFolder->pathOf(RecentList::fileName) : QByteArray();
}

QString DesktopCopies::listProblemText() const
{
    return RecentList::problemText(m_listProblem, displayPath(listPath()), m_listError);
}

// Makes one line for each folder that was passed over. Those noted by openChild are links or on
// another file system, so two texts cover them; the homes are noted only for not answering. A
// further reason would need a text of its own.
QStringList DesktopCopies::unreachedText() const
{
    QStringList lines;
    for (const Unreached &folder : m_unreached) {
        const QString path = displayPath(folder.path);
        switch (folder.kind) {
        case Unreached::Thumbnails:
            lines.append(folder.reason == Unreached::Link
                             ? tr("The thumbnail folder %1 is a link: it is not followed, and may still hold "
                                           "thumbnails of what is removed.").arg(path)
                             : tr("The thumbnail folder %1 is on another file system: it is not looked into, "
                                           "and may still hold thumbnails of what is removed.").arg(path));
            break;
        case Unreached::RecentDocuments:
            lines.append(folder.reason == Unreached::Link
                             ? tr("The folder of recent documents %1 is a link: it is not followed, and may "
                                           "still name what is removed.").arg(path)
                             : tr("The folder of recent documents %1 is on another file system: it is not "
                                           "looked into, and may still name what is removed.").arg(path));
            break;
        case Unreached::CacheHome:
            lines.append(tr("The cache folder %1 did not answer: thumbnails of what is removed may stay there.")
                             .arg(path));
            break;
        case Unreached::DataHome:
            lines.append(tr("The data folder %1 did not answer: records of what is removed may stay there.")
                             .arg(path));
            break;
        }
    }
    return lines;
}





int DesktopCopies::takeOutOfList(const std::function<bool(const QByteArray &)> &goes,
                                 const std::function<bool(int)> &overwrite, QString *error) const
{
    // Without a data folder there is no list to edit: the result is 0 and `error` is left
    // untouched.
    return m_dataFolder ? RecentList::takeOutOfList(m_dataFolder->fd(), displayPath(listPath()), goes, overwrite, error) : 0;
}

} // namespace purgex
