/*
 * Finds a user's trash folders and turns what they hold, or what a trash URI names, into removal
 * targets. The constructor opens the candidate folders and keeps handles to those accepted and to
 * their "files", "info" and "expunged" parts, from which later lookups start. A position in
 * m_folders ties things together: m_homeTrash, the sizeCache of a target and the list from
 * sizeCaches() all count by it, so folders must not be reordered or dropped once added.
 */
#include "trashfolders.h"

#include "folderlisting.h"
#include "paths.h"
#include "storageprobe.h"
#include "walkrules.h"

#include <QFile>
#include <QSet>

#include <unistd.h>

namespace {

const QByteArray recordSuffix = QByteArrayLiteral(".trashinfo");

// Judges the open handle, not a path that could lead elsewhere later. A null handle counts as not
// owned, so the result of a failed open can be passed straight in.
bool ownedFolder(const HeldFolderPointer &folder, uid_t uid)
{
    return folder && S_ISDIR(folder->status().stx_mode) && folder->status().stx_uid == uid;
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
    // Decoding comes before the check, so an encoded slash can't slip through: "a%2Fb" becomes
    // "a/b" and is refused.
    return validName(QByteArray::fromPercentEncoding(encoded));
}

// The record of `item` in a trash folder's "info": a regular file, or a null entry.
HeldEntry recordOf(const HeldFolderPointer &info, const QByteArray &item)
{
    const HeldEntry record = HeldEntry::lookUp(info, item + recordSuffix);
    return record.status.isFile() ? record : HeldEntry();
}

} // namespace

TrashFolders::TrashFolders(const QByteArray &homeTrash, const QList<QByteArray> &topDirs, uid_t uid)
{
    const QByteArray user = QByteArray::number(quint64(uid));
    if (homeTrash.startsWith('/')) {
        const QByteArray cleaned = cleanAbsolutePath(homeTrash);
        if (const HeldFolderPointer above = HeldFolder::openPath(holderOf(cleaned))) {
            add(above->openChild(cleaned.mid(cleaned.lastIndexOf('/') + 1)), uid);
            // This was the first add(), so a list that is not empty means the home trash was
            // accepted and has index 0.
            if (!m_folders.empty())
                m_homeTrash = 0;
        }
    }
    for (const QByteArray &top : topDirs) {
        const HeldFolderPointer held = HeldFolder::openPath(top);
        if (!held)
            continue;
        // A shared trash counts only when it is safe: a real folder with the sticky bit, where
        // nobody can rename another user's folder.
        const HeldFolderPointer shared = held->openChild(".Trash");
        if (shared && shared->status().stx_mode & S_ISVTX)
            add(shared->openChild(user), uid);
        add(held->openChild(".Trash-" + user), uid);
    }
}

void TrashFolders::add(const HeldFolderPointer &trash, uid_t uid)
{
    if (!ownedFolder(trash, uid))
        return;
    // Compared as objects, not by path: a file system mounted in two places shows the same trash
    // twice, and its items would be listed twice. The path found first is the one kept.
    for (const Folder &folder : m_folders) {
        if (sameObject(folder.trash->status(), trash->status()))
            return;
    }
    // A part that is absent or not the user's becomes null while the trash itself is kept, so code
    // using a part has to allow for null.
    auto part = [&](const char *name) {
        const HeldFolderPointer folder = trash->openChild(name);
        return ownedFolder(folder, uid) ? folder : nullptr;
    };
    m_folders.push_back({trash, part("files"), part("info"), part("expunged")});
}

TrashFolders TrashFolders::ofCurrentUser()
{
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (!dataHome.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        // With neither variable absolute this stays empty, and the constructor then adds no home
        // trash.
        dataHome = home.startsWith('/') ? home + "/.local/share" : QByteArray();
    }
    QList<QByteArray> tops;
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (mounts.open(QIODevice::ReadOnly)) {
        // "36 35 98:0 /root /mount/point options ... - type source ...": the fifth field. An
        // automount point is left alone: looking into it would mount it.
        for (const QByteArray &line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // The number of optional fields before "-" varies, so the type is found from the
            // separator: in "36 35 98:0 / /mnt rw - ext4 ..." it is field 6 and the type field 7,
            // while the mount point is always field 4.
            const int separator = fields.indexOf("-");
            if (fields.size() > 4 && !(separator > 0 && fields.value(separator + 1) == "autofs"))
                tops.append(unescapeMountField(fields.at(4)));
        }
    }
    return TrashFolders(dataHome.isEmpty() ? QByteArray() : dataHome + "/Trash", tops, ::getuid());
}

QList<QByteArray> TrashFolders::folders() const
{
    QList<QByteArray> paths;
    for (const Folder &folder : m_folders)
        paths.append(folder.trash->path());
    return paths;
}

RemovalTarget TrashFolders::targetOf(const QByteArray &uri) const
{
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
    // Decoded after the split, so an encoded backslash stays within its part. The example gives
    // "media", "usb", ".Trash-1000", "files" and "a b", hence the folder "/media/usb/.Trash-1000"
    // and the item "a b".
    for (QByteArray &part : parts)
        part = QByteArray::fromPercentEncoding(part);
    // At least a folder, "files" and the item; the size test also keeps the index below from going
    // negative.
    if (parts.size() < 3 || parts.at(parts.size() - 2) != "files")
        return {};
    const QByteArray item = parts.takeLast();
    parts.removeLast();
    const QByteArray folder = '/' + parts.join('/');
    for (size_t i = 0; i < m_folders.size(); ++i) {
        // The path from the URI is not opened, just compared with those of the folders already
        // held.
        if (m_folders[i].trash->path() == folder) {
            return itemTarget(int(i), validName(item), inner);
        }
    }
    return {};
}

RemovalTarget TrashFolders::itemTarget(int index, const QByteArray &item, const QList<QByteArray> &inner) const
{
    // Lets targetOf() pass on a name that validName() refused, or a missing home trash, without
    // checking first.
    if (index < 0 || item.isEmpty())
        return {};
    const Folder &folder = m_folders[size_t(index)];
    RemovalTarget target;
    target.sizeCache = index;
    if (inner.isEmpty()) {
        target.entry = HeldEntry::lookUp(folder.files, item);
        // When nothing is found the entry stays null though sizeCache is set, so callers must test
        // the entry.
        if (!target.entry.isNull())
            target.record = recordOf(folder.info, item);
        return target;
    }
    // Inside the item: one folder at a time, never through a link, never onto another file
    // system.
    HeldFolderPointer holder = folder.files ? folder.files->openChild(item) : nullptr;
    // Opens all but the last part: for "x/y/z" inside the item, "x" and "y" are opened and "z" is
    // looked up below.
    for (int i = 0; holder && i + 1 < inner.size(); ++i)
        holder = holder->openChild(decodedName(inner.at(i)));
    const QByteArray name = decodedName(inner.last());
    if (!holder || name.isEmpty())
        return {};
    struct statx status;
    target.entry = HeldEntry::lookUp(holder, name, &status);
    // The last part is looked up but not opened, so whether another file system is mounted on it
    // is checked here.
    if (target.entry.isNull() || isMountRoot(status, holder->status()))
        return {};
    // The item's name goes along with the entry inside it; the record is left unset, as it belongs
    // to the item as a whole.
    target.cacheName = item;
    return target;
}

TrashFolders::Contents TrashFolders::contents() const
{
    Contents contents;
    for (size_t i = 0; i < m_folders.size(); ++i) {
        const Folder &folder = m_folders[i];
        FolderListing items;
        if (folder.files && items.read(folder.files->fd())) {
            for (int n = 0; n < items.size(); ++n) {
                const QByteArray name(items.at(n));
                RemovalTarget target;
                target.entry = HeldEntry::lookUp(folder.files, name);
                if (target.entry.isNull())
                    continue; // gone meanwhile
                target.record = recordOf(folder.info, name);
                target.sizeCache = int(i);
                contents.items.push_back(std::move(target));
            }
        }
        FolderListing expunged;
        if (folder.expunged && expunged.read(folder.expunged->fd())) {
            for (int n = 0; n < expunged.size(); ++n) {
                RemovalTarget target;
                // These targets get neither a record nor a size cache index.
                target.entry = HeldEntry::lookUp(folder.expunged, QByteArray(expunged.at(n)));
                if (!target.entry.isNull())
                    contents.items.push_back(std::move(target));
            }
        }
        FolderListing records;
        if (!folder.info || !records.read(folder.info->fd(), FolderListing::Order::AsStored))
            continue;
        QSet<QByteArray> names;
        names.reserve(items.size());
        // The set points into the listing's own memory without copying, so `items` must outlive it
        // and not be read again meanwhile.
        for (int n = 0; n < items.size(); ++n)
            names.insert(QByteArray::fromRawData(items.at(n), int(qstrlen(items.at(n)))));
        for (int n = 0; n < records.size(); ++n) {
            const QByteArray name(records.at(n));
            // chopped() must not be asked for more than the name has. "a.trashinfo" gives "a";
            // ".trashinfo" and shorter names give an empty item and are skipped.
            const QByteArray item = name.chopped(qMin(name.size(), recordSuffix.size()));
            if (!name.endsWith(recordSuffix) || item.isEmpty() || names.contains(item))
                continue;
            RemovalTarget target;
            target.entry = recordOf(folder.info, item);
            if (target.entry.isNull() || !folder.files)
                continue;
            // Says which item was found absent and where, since one may appear in "files" after it
            // was listed.
            target.absentItem = {folder.files, item, {}};
            contents.strayRecords.push_back(std::move(target));
        }
    }
    return contents;
}

std::vector<SizeCache> TrashFolders::sizeCaches() const
{
    // One for each folder, even where "files" is null: leaving one out would shift the indexes
    // that targets carry.
    std::vector<SizeCache> caches;
    for (const Folder &folder : m_folders)
        caches.emplace_back(folder.trash, folder.files);
    return caches;
}
