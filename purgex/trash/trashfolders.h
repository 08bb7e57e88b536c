// The user's trash folders, where desktops put them (the home trash, and per mounted file
// system), held open from the listing to the removal, and what they hold.
#ifndef TRASHFOLDERS_H
#define TRASHFOLDERS_H

#include "fs/heldfolder.h"
#include "removal/removaltarget.h"
#include "trash/sizecache.h"

#include <QAtomicInteger>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

#include <sys/types.h>

namespace purgex {

class TopProbes;

class TrashFolders
{
public:
    // One trash folder, held, with its "files", "info" and GVfs's "expunged" (each null where
    // there is none that may be used: a link, another user's, another file system).
    struct Folder
    {
        HeldFolderPointer trash, files, info, expunged;
    };

    // The trash folders of the user `uid`: `homeTrash` (taken only when absolute), then on
    // each of `topDirs` (the tops of the mounted file systems) "$topdir/.Trash/$uid" when
    // "$topdir/.Trash" is a real folder with the sticky bit, and "$topdir/.Trash-$uid". Each
    // only when it is a real folder (no link is followed) owned by `uid`, on a top that no
    // other user may rename things in; each once. Every check is made on the open handle,
    // and the handles are kept. The tops are opened by processes of their own: one that does
    // not answer within half a second is left. What is not taken is in left().
    TrashFolders(const QByteArray &homeTrash, const QList<QByteArray> &topDirs, uid_t uid);
    // Those of the user running us: the home trash in $XDG_DATA_HOME (when absolute) or
    // ~/.local/share, on the file systems mounted now.
    static TrashFolders ofCurrentUser();
    TrashFolders(TrashFolders &&);
    ~TrashFolders();

    // A trash folder of the user's that is not taken, and why.
    struct LeftFolder
    {
        enum Reason {
            OthersMayRename, // on a volume top (or in a ".Trash") where another user may rename entries
            Link,            // the home trash is a link
            Mounted,         // another file system is mounted on the home trash
            NoAnswer         // the file system on a top did not answer in time (`path` is the top)
        };
        QByteArray path;
        Reason reason;
    };
    const QList<LeftFolder> &left() const
    {
        settle();
        return m_left;
    }
    // A line for each, as the user reads it.
    QStringList leftText() const;

    QList<QByteArray> folders() const;
    const std::vector<Folder> &held() const
    {
        settle();
        return m_folders;
    }

    // What a trash URI names, as GNOME Files and Nemo ("trash:///NAME") or KIO
    // ("trash:/0-NAME", 0 being the home trash) give it: an item of the home trash by its
    // name, or one of a mounted volume's trash in GVfs's form (its whole path, "\" for "/",
    // each part percent-encoded again), or what is inside such an item, reached one folder
    // at a time and never through a link. The item comes with its record when the URI names
    // the item itself. A null entry when it names nothing in these trash folders.
    RemovalTarget targetOf(const QByteArray &uri) const;

    // Everything in the trash folders: every item of "files" (with its record) and of
    // "expunged", in the order of their names; then, in `strayRecords`, the records of no item
    // (their item is gone: nothing shows them, yet they name paths). `listed`, where given,
    // counts the items as they are found, for another thread to read.
    struct Contents
    {
        RemovalTargets items;
        RemovalTargets strayRecords;
    };
    Contents contents(QAtomicInteger<qint64> *listed = nullptr) const;

    // The size cache of each trash folder, in the order of held(): a target's `sizeCache`.
    std::vector<SizeCache> sizeCaches() const;

private:
    // Takes in the trash folders of the volumes, once their probes have answered or the time
    // for that is up.
    void settle() const;
    void add(const HeldFolderPointer &trash, uid_t uid) const;
    void list(size_t index, Contents *contents, QAtomicInteger<qint64> *listed) const;
    RemovalTarget itemTarget(int folder, const QByteArray &item, const QList<QByteArray> &inner) const;
    // The top of the volume whose trash folder this is: empty for the home trash.
    QByteArray topOf(int index) const;

    int m_homeTrash = -1; // an index into m_folders
    // The volumes' trash folders come in when first asked for: the home trash is listed while
    // the volumes are still looked at.
    mutable std::unique_ptr<TopProbes> m_probes;
    uid_t m_uid;
    mutable std::vector<Folder> m_folders;
    mutable QList<LeftFolder> m_left;
};

} // namespace purgex

#endif // TRASHFOLDERS_H
