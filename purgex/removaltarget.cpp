#include "removaltarget.h"

#include "paths.h"
#include "walkrules.h"

#include <cerrno>

bool EntryIdentity::matches(const struct statx &status) const
{
    const bool born = status.stx_mask & STATX_BTIME;
    return status.stx_ino == inode && quint64(deviceOf(status)) == device && (status.stx_mode & S_IFMT) == (mode & S_IFMT)
           && (!born || (status.stx_btime.tv_sec == birth && status.stx_btime.tv_nsec == birthNanoseconds));
}

EntryIdentity EntryIdentity::of(const struct statx &status)
{
    const bool born = status.stx_mask & STATX_BTIME;
    return {quint64(deviceOf(status)), status.stx_ino, born ? qint64(status.stx_btime.tv_sec) : 0,
            born ? status.stx_btime.tv_nsec : 0, status.stx_mode};
}

HeldEntry HeldEntry::lookUp(const HeldFolderPointer &folder, const QByteArray &name, struct statx *status)
{
    struct statx found;
    if (!folder || name.isEmpty() || name.contains('\0') || !::lookUp(folder->fd(), name.constData(), &found))
        return {};
    if (status)
        *status = found;
    return {folder, name, EntryIdentity::of(found)};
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
