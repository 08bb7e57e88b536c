#include "trash/trashfolders.h"

#include "fs/basefolders.h"
#include "fs/folderlisting.h"
#include "fs/paths.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "text/shown.h"
#include "trash/topprobes.h"
#include "trash/trashitem.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QSet>

#include <cstring>

#include <sys/statfs.h>
#include <unistd.h>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(TrashFolders)
};

const QByteArray recordSuffix = QByteArrayLiteral(".trashinfo");
// How long the tops of the mounted file systems may take to show what they hold, all
// together: one that has not answered by then is left.
constexpr int topAnswerMs = 500;

bool ownedFolder(const HeldFolderPointer &folder, uid_t uid)
{
    return folder && S_ISDIR(folder->status().stx_mode) && folder->status().stx_uid == uid;
}

// Whether only `uid` (or root) may rename what is in the folder whose status is `status`: it
// is theirs, and others may not write it, or only with the sticky bit, which keeps them to
// their own entries. Group write counts as others' (an ACL's grant shows there too).
bool noOtherMayRename(const struct statx &status, uid_t uid)
{
    const bool ownersOnly = status.stx_uid == uid || status.stx_uid == 0;
    return ownersOnly && (!(status.stx_mode & (S_IWGRP | S_IWOTH)) || status.stx_mode & S_ISVTX);
}

// The name itself when it can be one name in a folder, else an empty one.
QByteArray validName(const QByteArray &name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return QByteArray();
    return name;
}

QByteArray decodedName(const QByteArray &encoded)
{
    return validName(QByteArray::fromPercentEncoding(encoded));
}

// The record of `item` in a trash folder's "info": a regular file, or a null entry.
HeldEntry recordOf(const HeldFolderPointer &info, const QByteArray &item)
{
    const HeldEntry record = HeldEntry::lookUp(info, item + recordSuffix);
    return record.status.isFile() ? record : HeldEntry();
}

bool isFuse(const HeldFolder &folder)
{
    constexpr long fuseMagic = 0x65735546;
    struct statfs facts;
    return ::fstatfs(folder.fd(), &facts) == 0 && long(facts.f_type) == fuseMagic;
}

// Whether two times may be one. Where one side is a FUSE view, only as finely as the view
// passes times on: its program may hand them over as floating-point seconds (fusepy's
// default, off by some hundred nanoseconds), in microseconds, or in whole seconds.
bool sameTime(const struct statx_timestamp &a, const struct statx_timestamp &b, bool viewed)
{
    if (!viewed || a.tv_sec > b.tv_sec + 1 || b.tv_sec > a.tv_sec + 1)
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    const qint64 apart = qAbs((qint64(a.tv_sec) - qint64(b.tv_sec)) * 1000000000 + qint64(a.tv_nsec) - qint64(b.tv_nsec));
    return apart < 1000 || ((a.tv_nsec == 0 || b.tv_nsec == 0) && apart < 1000000000);
}

// Whether two entries may be one seen through two mounts: a FUSE view passes the type, size
// and times of what it shows through, never the inode numbers.
bool sameLook(const struct statx &a, const struct statx &b, bool viewed)
{
    return a.stx_mode == b.stx_mode && a.stx_uid == b.stx_uid && a.stx_size == b.stx_size
           && sameTime(a.stx_mtime, b.stx_mtime, viewed) && sameTime(a.stx_ctime, b.stx_ctime, viewed);
}

// Whether two held folders hold entries of the same names that look the same, each; both
// missing counts as the same.
bool sameEntries(const HeldFolderPointer &a, const HeldFolderPointer &b, bool viewed)
{
    if (!a || !b)
        return !a && !b;
    FolderListing one;
    FolderListing other;
    if (!sameLook(a->status(), b->status(), viewed) || !one.read(a->fd()) || !other.read(b->fd())
        || one.size() != other.size())
        return false;
    for (int i = 0; i < one.size(); ++i) {
        struct statx first;
        struct statx second;
        if (std::strcmp(one.at(i), other.at(i)) != 0 || !lookUp(a->fd(), one.at(i), &first)
            || !lookUp(b->fd(), other.at(i), &second) || !sameLook(first, second, viewed))
            return false;
    }
    return true;
}

// Whether two trash folders on different file systems are one, seen through two mounts (a
// volume and a FUSE view of it): everything in them is the same, to the nanosecond of each
// change, or as finely as a FUSE view shows it. Folders apart never are, unless there is
// nothing in them to remove either way, or one is a FUSE view that keeps only whole seconds
// and the other was made and filled within the same seconds, with the same names and sizes.
bool shownTwice(const TrashFolders::Folder &a, const TrashFolders::Folder &b)
{
    const bool viewed = isFuse(*a.trash) || isFuse(*b.trash);
    return deviceOf(a.trash->status()) != deviceOf(b.trash->status())
           && sameLook(a.trash->status(), b.trash->status(), viewed) && sameEntries(a.files, b.files, viewed)
           && sameEntries(a.info, b.info, viewed) && sameEntries(a.expunged, b.expunged, viewed);
}

} // namespace

TrashFolders::TrashFolders(const QByteArray &homeTrash, const QList<QByteArray> &topDirs, uid_t uid)
    // The volumes are looked at meanwhile, each by a process of its own.
    : m_probes(std::make_unique<TopProbes>(topDirs, uid))
    , m_uid(uid)
{
    if (homeTrash.startsWith('/')) {
        const QByteArray cleaned = cleanAbsolutePath(homeTrash);
        if (const HeldFolderPointer above = HeldFolder::openPath(holderOf(cleaned))) {
            const QByteArray name = cleaned.mid(cleaned.lastIndexOf('/') + 1);
            const HeldFolderPointer trash = above->openChild(name);
            const int error = errno;
            if (trash) {
                add(trash, uid);
                if (!m_folders.empty())
                    m_homeTrash = 0;
            } else {
                // Not followed, and not passed over in silence: whatever it leads to may hold
                // what the user trashed.
                struct statx status;
                if (lookUp(above->fd(), name.constData(), &status)) {
                    if (S_ISLNK(status.stx_mode))
                        m_left.append({above->pathOf(name), LeftFolder::Link});
                    else if (error == EXDEV && S_ISDIR(status.stx_mode) && status.stx_uid == uid)
                        m_left.append({above->pathOf(name), LeftFolder::Mounted});
                }
            }
        }
    }
}

TrashFolders::TrashFolders(TrashFolders &&) = default;
TrashFolders::~TrashFolders() = default;

void TrashFolders::settle() const
{
    if (!m_probes)
        return;
    const uid_t uid = m_uid;
    const std::vector<TopProbes::Top> tops = m_probes->collect(topAnswerMs);
    m_probes.reset();
    for (const TopProbes::Top &top : tops) {
        if (!top.answered) {
            m_left.append({top.path, LeftFolder::NoAnswer});
            continue;
        }
        if (!top.top)
            continue;
        // Where another user may rename entries, one of them can put any folder of ours that
        // holds a "files" in the place of a trash folder: those are left, and said.
        const bool topSafe = noOtherMayRename(top.top->status(), uid);
        // A shared trash counts only when it is safe: a real folder with the sticky bit, where
        // nobody can rename another user's folder.
        if (top.shared && top.shared->status().stx_mode & S_ISVTX) {
            if (topSafe && noOtherMayRename(top.shared->status(), uid))
                add(top.sharedOwn, uid);
            else if (ownedFolder(top.sharedOwn, uid))
                m_left.append({top.sharedOwn->path(), LeftFolder::OthersMayRename});
        }
        if (topSafe)
            add(top.own, uid);
        else if (ownedFolder(top.own, uid))
            m_left.append({top.own->path(), LeftFolder::OthersMayRename});
    }
}

void TrashFolders::add(const HeldFolderPointer &trash, uid_t uid) const
{
    if (!ownedFolder(trash, uid))
        return;
    for (const Folder &folder : m_folders) {
        if (sameObject(folder.trash->status(), trash->status()))
            return;
    }
    auto part = [&](const char *name) {
        const HeldFolderPointer folder = trash->openChild(name);
        return ownedFolder(folder, uid) ? folder : nullptr;
    };
    Folder added{trash, part("files"), part("info"), part("expunged")};
    // One trash is one trash, however many mounts show it: taken where its entries keep their
    // numbers.
    for (Folder &folder : m_folders) {
        if (shownTwice(folder, added)) {
            if (trash->hasStableInodes() && !folder.trash->hasStableInodes())
                folder = std::move(added);
            return;
        }
    }
    m_folders.push_back(std::move(added));
}

TrashFolders TrashFolders::ofCurrentUser()
{
    // A data home that did not answer when we started is not asked again: the home trash in it
    // is left, and said.
    const BaseFolders::Folder dataHome = BaseFolders::data();
    // The kernel's own file systems hold nobody's trash, nor does hugetlbfs; looking into an
    // automount point would mount it.
    QList<QByteArray> tops;
    for (const MountEntry &mount : mountTable()) {
        if (!isKernelFileSystem(mount.type) && mount.type != "hugetlbfs" && mount.type != "autofs"
            && !tops.contains(mount.mountPoint))
            tops.append(mount.mountPoint);
    }
    TrashFolders trash(dataHome.path.isEmpty() || !dataHome.answered ? QByteArray() : dataHome.path + "/Trash", tops,
                       ::getuid());
    if (!dataHome.answered)
        trash.m_left.append({dataHome.path, LeftFolder::NoAnswer});
    return trash;
}

QStringList TrashFolders::leftText() const
{
    settle();
    QStringList lines;
    for (const LeftFolder &left : m_left) {
        const QString path = displayPath(left.path);
        switch (left.reason) {
        case LeftFolder::OthersMayRename:
            lines.append(Words::tr("The trash folder %1 was left as it is: other users may rename what is in the "
                                     "folder above it, so it can't be told to be yours.").arg(path));
            break;
        case LeftFolder::Link:
            lines.append(Words::tr("The trash folder %1 was left as it is: it is a link to another place.").arg(path));
            break;
        case LeftFolder::NoAnswer:
            lines.append(Words::tr("The file system on %1 did not answer: a trash folder of yours there, if any, was "
                                     "left as it is.").arg(path));
            break;
        case LeftFolder::Mounted:
            lines.append(Words::tr("The trash folder %1 was left as it is: another file system is mounted on it.")
                             .arg(path));
            break;
        }
    }
    return lines;
}

QList<QByteArray> TrashFolders::folders() const
{
    settle();
    QList<QByteArray> paths;
    for (const Folder &folder : m_folders)
        paths.append(folder.trash->path());
    return paths;
}

RemovalTarget TrashFolders::targetOf(const QByteArray &uri) const
{
    settle();
    QByteArray rest;
    bool kio = false;
    if (uri.startsWith("trash:///")) {
        rest = uri.mid(9);
    } else if (uri.startsWith("trash:/") && !uri.startsWith("trash://")) {
        rest = uri.mid(7);
        kio = true;
    } else {
        return {};
    }
    while (rest.endsWith('/'))
        rest.chop(1);
    const int slash = rest.indexOf('/');
    QByteArray first = slash < 0 ? rest : rest.left(slash);
    const QList<QByteArray> inner = slash < 0 ? QList<QByteArray>() : rest.mid(slash + 1).split('/');

    if (kio) {
        // KIO numbers its trash folders; only 0, the home trash, is known for sure.
        if (!first.startsWith("0-"))
            return {};
        return itemTarget(m_homeTrash, decodedName(first.mid(2)), inner);
    }
    const QByteArray name = QByteArray::fromPercentEncoding(first);
    if (!name.startsWith('\\')) {
        // A name of the home trash that begins like a volume's, or with the mark, is marked.
        return itemTarget(m_homeTrash, validName(name.startsWith('`') ? name.mid(1) : name), inner);
    }
    // "\media\usb\.Trash-1000\files\a%20b": the item's path, each part encoded again.
    QList<QByteArray> parts = name.mid(1).split('\\');
    for (QByteArray &part : parts)
        part = QByteArray::fromPercentEncoding(part);
    if (parts.size() < 3 || parts.at(parts.size() - 2) != "files")
        return {};
    const QByteArray item = parts.takeLast();
    parts.removeLast();
    const QByteArray folder = '/' + parts.join('/');
    for (size_t i = 0; i < m_folders.size(); ++i) {
        if (m_folders[i].trash->path() == folder) {
            return itemTarget(int(i), validName(item), inner);
        }
    }
    return {};
}

RemovalTarget TrashFolders::itemTarget(int index, const QByteArray &item, const QList<QByteArray> &inner) const
{
    if (index < 0 || item.isEmpty())
        return {};
    const Folder &folder = m_folders[size_t(index)];
    RemovalTarget target;
    if (inner.isEmpty()) {
        struct statx status;
        target.entry = HeldEntry::lookUp(folder.files, item, &status);
        if (!target.entry.isNull()) {
            target.companion = recordOf(folder.info, item);
            target.mountedOn = isMountRoot(status, folder.files->status());
            target.origin = std::make_shared<const TrashItem>(topOf(index), index);
        }
        return target;
    }
    // Inside the item: one folder at a time, never through a link, never onto another file
    // system.
    HeldFolderPointer holder = folder.files ? folder.files->openChild(item) : nullptr;
    for (int i = 0; holder && i + 1 < inner.size(); ++i)
        holder = holder->openChild(decodedName(inner.at(i)));
    const QByteArray name = decodedName(inner.last());
    if (!holder || name.isEmpty())
        return {};
    struct statx status;
    target.entry = HeldEntry::lookUp(holder, name, &status);
    if (target.entry.isNull() || isMountRoot(status, holder->status()))
        return {};
    QList<QByteArray> names;
    for (const QByteArray &part : inner)
        names.append(decodedName(part));
    target.origin = std::make_shared<const TrashItem>(topOf(index), index, item, names.join('/'), recordOf(folder.info, item));
    return target;
}

TrashFolders::Contents TrashFolders::contents(QAtomicInteger<qint64> *listed) const
{
    Contents contents;
    // What is held already (the home trash) is listed while the volumes are still looked at.
    size_t i = 0;
    for (; i < m_folders.size(); ++i)
        list(i, &contents, listed);
    settle();
    for (; i < m_folders.size(); ++i)
        list(i, &contents, listed);
    return contents;
}

void TrashFolders::list(size_t index, Contents *contents, QAtomicInteger<qint64> *listed) const
{
    const Folder &folder = m_folders[index];
    // One for all its items, and one for what GVfs keeps of those it was told to remove.
    const auto origin = std::make_shared<const TrashItem>(topOf(int(index)), int(index));
    const auto expungedOrigin = std::make_shared<const TrashItem>(QByteArray(), -1);
    FolderListing items;
    if (folder.files && items.read(folder.files->fd())) {
        contents->items.reserve(contents->items.size() + size_t(items.size()));
        for (int n = 0; n < items.size(); ++n) {
            const QByteArray name(items.at(n));
            RemovalTarget target;
            struct statx status;
            target.entry = HeldEntry::lookUp(folder.files, name, &status);
            if (target.entry.isNull())
                continue; // gone meanwhile
            target.companion = recordOf(folder.info, name);
            target.mountedOn = isMountRoot(status, folder.files->status());
            target.origin = origin;
            contents->items.push_back(std::move(target));
            if (listed)
                listed->fetchAndAddRelaxed(1);
        }
    }
    FolderListing expunged;
    if (folder.expunged && expunged.read(folder.expunged->fd())) {
        for (int n = 0; n < expunged.size(); ++n) {
            RemovalTarget target;
            struct statx status;
            target.entry = HeldEntry::lookUp(folder.expunged, QByteArray(expunged.at(n)), &status);
            target.mountedOn = !target.entry.isNull() && isMountRoot(status, folder.expunged->status());
            if (target.entry.isNull())
                continue;
            target.origin = expungedOrigin;
            contents->items.push_back(std::move(target));
            if (listed)
                listed->fetchAndAddRelaxed(1);
        }
    }
    FolderListing records;
    if (!folder.info || !records.read(folder.info->fd(), FolderListing::Order::AsStored))
        return;
    QSet<QByteArray> names;
    names.reserve(items.size());
    for (int n = 0; n < items.size(); ++n)
        names.insert(QByteArray::fromRawData(items.at(n), int(qstrlen(items.at(n)))));
    for (int n = 0; n < records.size(); ++n) {
        const QByteArray name(records.at(n));
        const QByteArray item = name.chopped(qMin(name.size(), recordSuffix.size()));
        if (!name.endsWith(recordSuffix) || item.isEmpty() || names.contains(item))
            continue;
        RemovalTarget target;
        target.entry = recordOf(folder.info, item);
        if (target.entry.isNull() || !folder.files)
            continue;
        target.onlyWhileAbsent = {folder.files, item};
        contents->strayRecords.push_back(std::move(target));
    }
}

QByteArray TrashFolders::topOf(int index) const
{
    if (index == m_homeTrash)
        return QByteArray();
    // "$topdir/.Trash-$uid" or "$topdir/.Trash/$uid".
    const QByteArray trash = m_folders[size_t(index)].trash->path();
    const QByteArray above = holderOf(trash);
    return trash.mid(trash.lastIndexOf('/') + 1).startsWith(".Trash-") ? above : holderOf(above);
}

std::vector<SizeCache> TrashFolders::sizeCaches() const
{
    settle();
    std::vector<SizeCache> caches;
    for (const Folder &folder : m_folders)
        caches.emplace_back(folder.trash, folder.files);
    return caches;
}

} // namespace purgex
