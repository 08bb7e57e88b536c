/*
 * Turns a path into a target tied to one entry: the folder is opened and held, the name looked up
 * in that open folder, and the status found there kept. That snapshot can later be compared with a
 * fresh status, or turned back into a statx. How a target is shown is left to its origin if it has
 * one; otherwise it is the plain path.
 */
#include "removal/removaltarget.h"

#include "fs/paths.h"
#include "fs/statx.h"
#include "text/shown.h"

#include <QCoreApplication>
#include <QObject>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <sys/sysmacros.h>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(RemovalTarget)
};

} // namespace

bool EntryStatus::matches(const struct statx &status) const
{
    // Only the type bits of the mode are compared, so changed permissions alone do not fail this
    // test.
    if (quint64(deviceOf(status)) != device || (status.stx_mode & S_IFMT) != (mode & S_IFMT))
        return false;
    if (stableInode && status.stx_ino != inode)
        return false;
    const bool bornNow = status.stx_mask & STATX_BTIME;
    // A birth time told at only one of the two looks counts as a difference.
    if (born != bornNow)
        return false;
    if (born && (status.stx_btime.tv_sec != birth || status.stx_btime.tv_nsec != birthNanoseconds))
        return false;
    // Size and times no longer matter here: a log that grew from 10 to 20 bytes since the question
    // is still the same entry.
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
    // Bits outside the mask say nothing and are dropped, so toStatx() can give the kept bits as
    // their own mask.
    entry.attributes = status.stx_attributes & status.stx_attributes_mask;
    entry.mount = mountOf(status);
    return entry;
}

struct statx EntryStatus::toStatx() const
{
    struct statx status = {};
    // The times are not carried over, and the mask says so: of() on this result would give an
    // entry with no birth and zero times, unfit for matches().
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
    // The name goes on as a C string, which ends at its first NUL: without this test, "a", NUL,
    // "b" would find the entry "a".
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
    // For /home/ann/a.txt the name is a.txt; for / or a path that ends in a slash it is empty, and
    // no target comes of it.
    if (!path.startsWith('/') || name.isEmpty()) {
        errno = ENOENT;
        return {};
    }
    HeldFolderPointer holder = holders ? holders->value(holderPath) : nullptr;
    if (!holder) {
        holder = HeldFolder::openPath(holderPath);
        if (!holder)
            return {};
        // Later paths in the same folder then share this open one. A failed open is not kept, so
        // the next path tries again.
        if (holders)
            holders->insert(holderPath, holder);
    }
    struct statx status;
    RemovalTarget target;
    target.entry = HeldEntry::lookUp(holder, name, &status);
    // lookUp() fills the status only when it finds the entry, so isNull() has to be tested first.
    target.mountRoot = !target.entry.isNull() && isMountRoot(status, holder->status());
    return target;
}

QByteArray RemovalTarget::originalPath() const
{
    return origin ? origin->originalPath(*this) : QByteArray();
}

RemovalTarget::Shown RemovalTarget::shown(const QByteArray &original, const QByteArray &path) const
{
    return origin ? origin->shown(*this, original, path) : Shown{Shown::Path, displayPath(path), QString()};
}

QString RemovalTarget::frameOf(Shown::Kind kind)
{
    switch (kind) {
    case Shown::Path:
        break;
    case Shown::FromFolder:
        return Words::tr("%1 from %2");
    case Shown::InTrash:
        return Words::tr("%1 in the Trash");
    case Shown::NoRecord:
        return Words::tr("%1 in the Trash, with no record of where it came from");
    }
    return QStringLiteral("%1");
}

} // namespace purgex
