// What a removal takes, held from the question on: each entry by the open folder that holds
// it, its name there, and what it was when it was looked at.
#ifndef REMOVALTARGET_H
#define REMOVALTARGET_H

#include "fs/heldfolder.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace purgex {

// What an entry was when it was looked at, before the question: who it is (the removal takes
// it only while it still is), and what the count needs of it.
struct EntryStatus
{
    quint64 device = 0;
    quint64 inode = 0;
    // When it was made, where the file system says: an inode number freed and taken again
    // is another entry.
    qint64 birth = 0;
    // Where there is no birth time, or inode numbers are not kept (FAT, exFAT, FUSE), the
    // entry is told by its name, type, size and these times instead.
    qint64 modified = 0;
    qint64 changed = 0;
    quint64 size = 0;
    quint64 blocks = 0; // of 512 bytes
    quint64 attributes = 0; // those the file system knows of (immutable, append-only, mount root)
    quint64 mount = 0;
    quint32 birthNanoseconds = 0;
    quint32 modifiedNanoseconds = 0;
    quint32 changedNanoseconds = 0;
    quint32 mode = 0; // its type and permissions
    quint32 owner = 0;
    quint32 links = 0;
    quint32 blockSize = 0;
    bool born = false; // the file system told its birth
    // Whether its inode number stays its own for as long as it lives.
    bool stableInode = true;

    bool isFolder() const { return S_ISDIR(mode); }
    bool isFile() const { return S_ISREG(mode); }
    // Whether `status`, looked up under the same name, is this entry: the same inode born at
    // the same time; where the file system can't show that, the same type, size and times.
    bool matches(const struct statx &status) const;
    static EntryStatus of(const struct statx &status, bool stableInode = true);
    // The same as the status that the walk's rules judge.
    struct statx toStatx() const;
};

// An entry of a held folder.
struct HeldEntry
{
    HeldFolderPointer folder; // null: none
    QByteArray name;
    EntryStatus status; // as it was looked up

    bool isNull() const { return !folder; }
    QByteArray path() const { return folder ? folder->pathOf(name) : QByteArray(); }

    // `name` in `folder` as it is now, no link followed; `status` gets its status when given.
    // Null (with errno set) when it isn't there.
    static HeldEntry lookUp(const HeldFolderPointer &folder, const QByteArray &name, struct statx *status = nullptr);
};

// A name in a held folder, whatever is there or not.
struct HeldName
{
    HeldFolderPointer folder; // null: none
    QByteArray name;

    bool isNull() const { return !folder; }
    QByteArray path() const { return folder ? folder->pathOf(name) : QByteArray(); }
};

struct RemovalTarget
{
    // What the user chose: removed whole, a folder with all it holds.
    HeldEntry entry;
    // A Trash item's record ("info/NAME.trashinfo"): removed right after the item, in the
    // same step, so that no record outlives its item and no item goes without its record.
    HeldEntry record;
    // For a record of no item (then `entry` is the record): the name in the Trash folder's
    // "files" that must still be free when it goes; an item that came meanwhile keeps it.
    HeldName absentItem;
    // The Trash folder whose size cache may list it (an index into the removal's caches), and
    // the name it is listed under when that is not the entry's own (an entry inside an item).
    int sizeCache = -1;
    QByteArray cacheName;
    // What is in the Trash: the top of the volume whose trash holds it (empty for the home
    // trash, whose records name absolute paths), and for what is inside an item, its path there
    // and the item's record, which says where the item came from.
    QByteArray trashTop;
    QByteArray innerPath;
    std::shared_ptr<const HeldEntry> itemRecord;
    bool inTrash = false;
    // The top of another mount that the user named: emptied, never removed.
    bool mountRoot = false;
    // A Trash item that another file system is mounted on: what is there is not the Trash's,
    // and it is left as it is.
    bool mountedOn = false;

    bool isStrayRecord() const { return !absentItem.isNull(); }
    // Counted as what the user chose (not a record of no item).
    bool isChosen() const { return absentItem.isNull(); }
    QByteArray path() const { return entry.path(); }
    QByteArray cacheKey() const { return cacheName.isEmpty() ? entry.name : cacheName; }
    // Where something in the Trash was before it was trashed, absolute and cleaned, as its
    // item's record says, read through the held folder; empty when there is no usable record,
    // or it is not in the Trash.
    QByteArray originalPath() const;
    // How the user knows it, in parts: in the Trash, by its original name and folder
    // ("secret plan.txt from /home/ann/Documents"), else by its path. `original` is
    // originalPath(), `path` what to show (path() or a path inside it). shownPath() says it.
    struct Shown
    {
        enum Kind {
            Path,        // `name` is the whole path
            FromFolder,  // `name` from `folder`, where it was before the Trash
            InTrash,     // `name`, in the Trash, whose record says nowhere
            NoRecord     // `name`, in the Trash, with no record at all
        };
        Kind kind = Path;
        QString name;
        QString folder;
    };
    Shown shown(const QByteArray &original, const QByteArray &path) const;
    // The sentence of a kind, %1 the name and %2 the folder: "%1 from %2".
    static QString frameOf(Shown::Kind kind);

    // The entry an absolute, cleaned path names: the folder that holds it taken as the path
    // says (links above it followed), the entry itself as it is. Null when it isn't there.
    // Folders opened already are taken from `holders` (by path), new ones added there.
    static RemovalTarget ofPath(const QByteArray &path, QHash<QByteArray, HeldFolderPointer> *holders = nullptr);
};

using RemovalTargets = std::vector<RemovalTarget>;

// How far a removed file moves a removal along: its bytes once its data is overwritten, else
// one, so that a tree of empty files and links moves too.
inline qint64 workOf(qint64 overwritten)
{
    return overwritten > 0 ? overwritten : 1;
}

} // namespace purgex

#endif // REMOVALTARGET_H
