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

class Origin;

struct RemovalTarget
{
    // What the user chose: removed whole, a folder with all it holds.
    HeldEntry entry;
    // What goes right after it, in the same step (a Trash item's record): so that no record
    // outlives its item and no item goes without its record.
    HeldEntry companion;
    // For what goes only while a name is still free (a record of a Trash item that is gone:
    // then `entry` is the record, and this the item's name): what came there meanwhile keeps it.
    HeldName onlyWhileAbsent;
    // Where it came from, as the user knows it (a Trash item's place before the Trash); null
    // for anything else.
    std::shared_ptr<const Origin> origin;
    // The top of another mount that the user named: emptied, never removed.
    bool mountRoot = false;
    // Another file system is mounted on it since it was chosen (a Trash item): what is there
    // is not what was chosen, and it is left as it is.
    bool mountedOn = false;

    bool isStrayRecord() const { return !onlyWhileAbsent.isNull(); }
    // Counted as what the user chose (not a record of no item).
    bool isChosen() const { return onlyWhileAbsent.isNull(); }
    // Whether it is in the Trash: where it came from is known.
    bool inTrash() const { return origin != nullptr; }
    QByteArray path() const { return entry.path(); }
    // Where it was before it came where it is, absolute and cleaned, as its origin tells it now;
    // empty when that can't be told, or it has none.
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

// Where something a removal takes came from, as the user knows it: a Trash item's place before
// the Trash, which the Trash gives (trash/trashitem.h).
class Origin
{
public:
    virtual ~Origin() = default;
    // Where `target` was, absolute and cleaned, read again where that is told; empty when it
    // can't be told.
    virtual QByteArray originalPath(const RemovalTarget &target) const = 0;
    // How `path`, at or inside `target`, is shown, `original` being originalPath().
    virtual RemovalTarget::Shown shown(const RemovalTarget &target, const QByteArray &original,
                                       const QByteArray &path) const = 0;
};

// How far a removed file moves a removal along: its bytes once its data is overwritten, else
// one, so that a tree of empty files and links moves too.
inline qint64 workOf(qint64 overwritten)
{
    return overwritten > 0 ? overwritten : 1;
}

} // namespace purgex

#endif // REMOVALTARGET_H
