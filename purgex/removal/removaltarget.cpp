#include "removal/removaltarget.h"

#include "fs/paths.h"
#include "fs/statx.h"
#include "text/shown.h"

#include <QObject>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <sys/sysmacros.h>

namespace purgex {

bool EntryStatus::matches(const struct statx &status) const
{
    if (quint64(deviceOf(status)) != device || (status.stx_mode & S_IFMT) != (mode & S_IFMT))
        return false;
    if (stableInode && status.stx_ino != inode)
        return false;
    const bool bornNow = status.stx_mask & STATX_BTIME;
    if (born != bornNow)
        return false;
    if (born && (status.stx_btime.tv_sec != birth || status.stx_btime.tv_nsec != birthNanoseconds))
        return false;
    if (born && stableInode)
        return true;
    // A new file under the same name, with the freed number or another one: something of it
    // differs, its change time at least.
    return status.stx_size == size && status.stx_mtime.tv_sec == modified
           && status.stx_mtime.tv_nsec == modifiedNanoseconds && status.stx_ctime.tv_sec == changed
           && status.stx_ctime.tv_nsec == changedNanoseconds;
}

EntryStatus EntryStatus::of(const struct statx &status, bool stableInode)
{
    EntryStatus entry;
    entry.device = quint64(deviceOf(status));
    entry.inode = status.stx_ino;
    entry.born = status.stx_mask & STATX_BTIME;
    if (entry.born) {
        entry.birth = status.stx_btime.tv_sec;
        entry.birthNanoseconds = status.stx_btime.tv_nsec;
    }
    entry.stableInode = stableInode;
    entry.modified = status.stx_mtime.tv_sec;
    entry.modifiedNanoseconds = status.stx_mtime.tv_nsec;
    entry.changed = status.stx_ctime.tv_sec;
    entry.changedNanoseconds = status.stx_ctime.tv_nsec;
    entry.mode = status.stx_mode;
    entry.owner = status.stx_uid;
    entry.links = status.stx_nlink;
    entry.blockSize = status.stx_blksize;
    entry.size = status.stx_size;
    entry.blocks = status.stx_blocks;
    entry.attributes = status.stx_attributes & status.stx_attributes_mask;
    entry.mount = mountOf(status);
    return entry;
}

struct statx EntryStatus::toStatx() const
{
    struct statx status = {};
    status.stx_mask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_UID | STATX_INO | STATX_SIZE | STATX_BLOCKS
                      | (mount ? STATX_MNT_ID : 0);
    status.stx_dev_major = major(dev_t(device));
    status.stx_dev_minor = minor(dev_t(device));
    status.stx_ino = inode;
    status.stx_mode = quint16(mode);
    status.stx_uid = owner;
    status.stx_nlink = links;
    status.stx_blksize = blockSize;
    status.stx_size = size;
    status.stx_blocks = blocks;
    status.stx_attributes = attributes;
    status.stx_attributes_mask = attributes;
    status.stx_mnt_id = mount;
    return status;
}

HeldEntry HeldEntry::lookUp(const HeldFolderPointer &folder, const QByteArray &name, struct statx *status)
{
    struct statx found;
    if (!folder || name.isEmpty() || name.contains('\0') || !purgex::lookUp(folder->fd(), name.constData(), &found))
        return {};
    if (status)
        *status = found;
    return {folder, name, EntryStatus::of(found, folder->hasStableInodes())};
}

RemovalTarget RemovalTarget::ofPath(const QByteArray &path, QHash<QByteArray, HeldFolderPointer> *holders)
{
    const QByteArray holderPath = holderOf(path);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (!path.startsWith('/') || name.isEmpty()) {
        errno = ENOENT;
        return {};
    }
    HeldFolderPointer holder = holders ? holders->value(holderPath) : nullptr;
    if (!holder) {
        holder = HeldFolder::openPath(holderPath);
        if (!holder)
            return {};
        if (holders)
            holders->insert(holderPath, holder);
    }
    struct statx status;
    RemovalTarget target;
    target.entry = HeldEntry::lookUp(holder, name, &status);
    target.mountRoot = !target.entry.isNull() && isMountRoot(status, holder->status());
    return target;
}

QByteArray RemovalTarget::originalPath() const
{
    const HeldEntry *item = itemRecord ? itemRecord.get() : &record;
    if (!inTrash || item->isNull())
        return QByteArray();
    // A record is a small file of a few lines: a larger one is none of the Trash's.
    constexpr int maxRecordSize = 64 * 1024;
    const int fd = ::openat(item->folder->fd(), item->name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct statx status;
    QByteArray contents;
    if (purgex::lookUp(fd, &status) && item->status.matches(status) && S_ISREG(status.stx_mode)
        && status.stx_size <= quint64(maxRecordSize)) {
        contents.resize(int(status.stx_size));
        const ssize_t count = ::pread(fd, contents.data(), size_t(contents.size()), 0);
        contents.truncate(count < 0 ? 0 : int(count));
    }
    ::close(fd);
    bool inGroup = false;
    QByteArray value;
    for (const QByteArray &line : contents.split('\n')) {
        if (line.startsWith('['))
            inGroup = line.trimmed() == "[Trash Info]";
        else if (inGroup && line.startsWith("Path="))
            value = QByteArray::fromPercentEncoding(line.mid(5).trimmed());
    }
    if (value.isEmpty() || value.contains('\0'))
        return QByteArray();
    // A volume's records name paths from its top; the home trash's, absolute ones.
    if (!value.startsWith('/')) {
        if (trashTop.isEmpty())
            return QByteArray();
        value = trashTop + '/' + value;
    }
    const QByteArray original = cleanAbsolutePath(value);
    if (original == "/" || original.isEmpty())
        return QByteArray();
    return innerPath.isEmpty() ? original : original + '/' + innerPath;
}

RemovalTarget::Shown RemovalTarget::shown(const QByteArray &original, const QByteArray &path) const
{
    if (!inTrash)
        return {Shown::Path, displayPath(path), QString()};
    // What is inside the item keeps its path there.
    const QByteArray inside = path.size() > entry.path().size() ? path.mid(entry.path().size()) : QByteArray();
    if (original.isEmpty()) {
        // A record that was there when it was listed, and says nowhere now (gone since, or
        // naming no place), is not "no record".
        const QByteArray name = (innerPath.isEmpty() ? entry.name : cacheName + '/' + innerPath) + inside;
        return {itemRecord || !record.isNull() ? Shown::InTrash : Shown::NoRecord, displayPath(name), QString()};
    }
    const QByteArray whole = original + inside;
    const int slash = whole.lastIndexOf('/');
    return {Shown::FromFolder, displayPath(whole.mid(slash + 1)), displayPath(slash > 0 ? whole.left(slash) : QByteArray("/"))};
}

QString RemovalTarget::frameOf(Shown::Kind kind)
{
    switch (kind) {
    case Shown::Path:
        break;
    case Shown::FromFolder:
        return QObject::tr("%1 from %2");
    case Shown::InTrash:
        return QObject::tr("%1 in the Trash");
    case Shown::NoRecord:
        return QObject::tr("%1 in the Trash, with no record of where it came from");
    }
    return QStringLiteral("%1");
}

} // namespace purgex
