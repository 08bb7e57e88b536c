/*
 * Drops stale lines from a trash folder's size cache, and measures a cache that is too large to
 * read. Both work through the trash folder's handle and open the file without following a link, so
 * a link put in its place is never read through. keepInStep() reads the file whole, filters it
 * line by line and replaces it only when a line went; its result tells the caller what is left to
 * do.
 */
#include "trash/sizecache.h"

#include "fs/fd.h"
#include "fs/statx.h"
#include "fs/userfile.h"

#include <QList>

#include <cerrno>

#include <unistd.h>

namespace purgex {

const QByteArray SizeCache::fileName = QByteArrayLiteral("directorysizes");

SizeCache::SizeCache(HeldFolderPointer trash, HeldFolderPointer files)
    : m_trash(std::move(trash))
    , m_files(std::move(files))
{
}

bool SizeCache::dataExtents(int fd, qint64 size, std::vector<Extent> *extents)
{
    extents->clear();
    qint64 total = 0;
    for (qint64 offset = 0; offset < size;) {
        const off_t data = ::lseek(fd, offset, SEEK_DATA);
        if (data < 0)
            return errno == ENXIO; // nothing after `offset` but a hole
        const off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0)
            return false;
        // The end of the file counts as a hole, so data up to the end is found too. A file that
        // has grown meanwhile is cut at the given size.
        const qint64 end = qMin<qint64>(hole, size);
        if (end <= data)
            break;
        total += end - data;
        // The extents found so far stay in the list, so after false their sum is only a part of
        // the data.
        if (total > maxOverwritten)
            return false;
        extents->push_back({qint64(data), end - qint64(data)});
        offset = end;
    }
    return true;
}

SizeCache::Damage SizeCache::damage() const
{
    Damage damage;
    const UniqueFd fd(::openat(m_trash->fd(), fileName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct statx status;
    if (fd && lookUp(fd.get(), &status) && S_ISREG(status.stx_mode) && qint64(status.stx_size) > maxSize) {
        damage.damaged = true;
        std::vector<Extent> extents;
        damage.overLimit = !dataExtents(fd.get(), qint64(status.stx_size), &extents);
        for (const Extent &extent : extents)
            damage.data += extent.length;
    }
    return damage;
}

SizeCache::Upkeep SizeCache::keepInStep(const QSet<QByteArray> &touched, bool rewriteEmptied) const
{
    const int folder = m_trash->fd();
    UniqueFd fd(::openat(folder, fileName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct statx status;
    // O_NOFOLLOW fails with ELOOP on a symbolic link; unlinkat() then takes the link itself, not
    // what it points to.
    if (!fd && errno == ELOOP) {
        ::unlinkat(folder, fileName.constData(), 0);
        return Upkeep::Unlinked;
    }
    if (!fd || !lookUp(fd.get(), &status))
        return Upkeep::Unchanged;
    if (!S_ISREG(status.stx_mode)) {
        fd.reset();
        // A folder by that name is left alone: what it holds was never shown.
        if (S_ISDIR(status.stx_mode))
            return Upkeep::Unchanged;
        ::unlinkat(folder, fileName.constData(), 0);
        return Upkeep::Unlinked;
    }
    if (qint64(status.stx_size) > maxSize)
        return Upkeep::TooLarge;
    // Read no more than the limit, whatever it grows to meanwhile.
    QByteArray contents(int(status.stx_size) + 1, '\0');
    qint64 got = 0;
    for (;;) {
        const ssize_t count = ::read(fd.get(), contents.data() + got, size_t(contents.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        got += count;
        // The buffer has one byte more than the file had, so a full one means that it grew: 100
        // bytes get 101, then 202, up to one past the limit.
        if (got == contents.size()) {
            if (got > maxSize)
                return Upkeep::TooLarge;
            contents.resize(int(qMin<qint64>(maxSize + 1, got * 2)));
        }
    }
    fd.reset();
    contents.truncate(int(got));

    QByteArray kept;
    bool dropped = false;
    for (const QByteArray &line : contents.split('\n')) {
        if (line.isEmpty())
            continue;
        // The encoded name holds no space, so it starts after the last one: "4096 1700000000
        // my%20dir" gives "my dir". A line without a space is taken as a name whole.
        const QByteArray name = QByteArray::fromPercentEncoding(line.mid(line.lastIndexOf(' ') + 1));
        struct statx item;
        // A decoded slash or NUL can't be part of an item's name. Without a handle on the items'
        // folder no line can be confirmed, and each is dropped.
        if (name.isEmpty() || name.contains('/') || name.contains('\0') || touched.contains(name) || !m_files
            || !lookUp(m_files->fd(), name.constData(), &item)) {
            dropped = true;
            continue;
        }
        kept += line + '\n';
    }
    if (!dropped)
        return Upkeep::Unchanged;
    if (kept.isEmpty() && !rewriteEmptied)
        return Upkeep::Emptied;
    // One that can't be rewritten must not keep the names of what went.
    return replaceFileIn(folder, fileName, kept) ? Upkeep::Rewritten : Upkeep::Emptied;
}

} // namespace purgex
