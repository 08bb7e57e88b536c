#include "trash/trashitem.h"

#include "fs/fd.h"
#include "fs/paths.h"
#include "fs/statx.h"
#include "text/shown.h"

#include <fcntl.h>
#include <unistd.h>

namespace purgex {

namespace {

// A record is a small file of a few lines: a larger one is none of the Trash's.
constexpr int maxRecordSize = 64 * 1024;

} // namespace

TrashItem::TrashItem(QByteArray top, int sizeCache)
    : m_top(std::move(top))
    , m_sizeCache(sizeCache)
{
}

TrashItem::TrashItem(QByteArray top, int sizeCache, QByteArray item, QByteArray inner, HeldEntry record)
    : m_top(std::move(top))
    , m_sizeCache(sizeCache)
    , m_item(std::move(item))
    , m_inner(std::move(inner))
    , m_record(std::move(record))
{
}

const TrashItem *TrashItem::of(const RemovalTarget &target)
{
    return dynamic_cast<const TrashItem *>(target.origin.get());
}

QByteArray TrashItem::originalPath(const RemovalTarget &target) const
{
    const HeldEntry &record = recordOf(target);
    if (record.isNull())
        return QByteArray();
    const UniqueFd fd(::openat(record.folder->fd(), record.name.constData(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd)
        return QByteArray();
    struct statx status;
    QByteArray contents;
    if (lookUp(fd.get(), &status) && record.status.matches(status) && S_ISREG(status.stx_mode)
        && status.stx_size <= quint64(maxRecordSize)) {
        contents.resize(int(status.stx_size));
        const ssize_t count = ::pread(fd.get(), contents.data(), size_t(contents.size()), 0);
        contents.truncate(count < 0 ? 0 : int(count));
    }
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
        if (m_top.isEmpty())
            return QByteArray();
        value = m_top + '/' + value;
    }
    const QByteArray original = cleanAbsolutePath(value);
    if (original == "/" || original.isEmpty())
        return QByteArray();
    return m_inner.isEmpty() ? original : original + '/' + m_inner;
}

RemovalTarget::Shown TrashItem::shown(const RemovalTarget &target, const QByteArray &original,
                                      const QByteArray &path) const
{
    using Shown = RemovalTarget::Shown;
    // What is inside the item keeps its path there.
    const QByteArray inside = path.size() > target.path().size() ? path.mid(target.path().size()) : QByteArray();
    if (original.isEmpty()) {
        // A record that was there when it was listed, and says nowhere now (gone since, or
        // naming no place), is not "no record".
        const QByteArray name = (m_inner.isEmpty() ? target.entry.name : m_item + '/' + m_inner) + inside;
        return {recordOf(target).isNull() ? Shown::NoRecord : Shown::InTrash, displayPath(name), QString()};
    }
    const QByteArray whole = original + inside;
    const int slash = whole.lastIndexOf('/');
    return {Shown::FromFolder, displayName(whole.mid(slash + 1)),
            displayPath(slash > 0 ? whole.left(slash) : QByteArray("/"))};
}

} // namespace purgex
