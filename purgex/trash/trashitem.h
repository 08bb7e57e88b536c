// What the Trash knows of what it holds: where an item, or an entry inside one, came from, as
// its record says, and the size cache that lists it.
#ifndef TRASHITEM_H
#define TRASHITEM_H

#include "removal/removaltarget.h"

#include <QByteArray>

namespace purgex {

class TrashItem : public Origin
{
public:
    // What is in one trash folder: `top` is the top of the volume whose trash holds it (empty for
    // the home trash, whose records name absolute paths), `sizeCache` the trash folder whose size
    // cache may list its items (an index into the removal's caches; -1: none). One for all the
    // items of the folder, whose records are their targets' companions.
    TrashItem(QByteArray top, int sizeCache);
    // An entry inside an item: the item's name in "files", the entry's path inside it, and the
    // item's record (null entry where there is none).
    TrashItem(QByteArray top, int sizeCache, QByteArray item, QByteArray inner, HeldEntry record);

    // Read through the held folder, from the record, where it is a small file still as it was
    // listed.
    QByteArray originalPath(const RemovalTarget &target) const override;
    RemovalTarget::Shown shown(const RemovalTarget &target, const QByteArray &original,
                               const QByteArray &path) const override;

    int sizeCache() const { return m_sizeCache; }
    // The name its size cache lists `target` under: its item's.
    QByteArray cacheKey(const RemovalTarget &target) const { return m_item.isEmpty() ? target.entry.name : m_item; }

    // The Trash's part of `target`, where it is in the Trash; null otherwise.
    static const TrashItem *of(const RemovalTarget &target);

private:
    const HeldEntry &recordOf(const RemovalTarget &target) const { return m_item.isEmpty() ? target.companion : m_record; }

    const QByteArray m_top;
    const int m_sizeCache;
    const QByteArray m_item;
    const QByteArray m_inner;
    const HeldEntry m_record;
};

} // namespace purgex

#endif // TRASHITEM_H
