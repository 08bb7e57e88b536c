// The user's trash folders, where desktops put them (the home trash, and per mounted file
// system), and what they hold.
#ifndef TRASHFOLDERS_H
#define TRASHFOLDERS_H

#include <QByteArray>
#include <QList>

#include <sys/types.h>

class TrashFolders
{
public:
    // One item of a trash: an entry of its "files" (or GVfs's "expunged") folder, and the
    // record that names where it came from ("info/NAME.trashinfo"; empty when it has none).
    struct Item
    {
        QByteArray path;
        QByteArray record;
    };

    // The trash folders of the user `uid`: `homeTrash` (taken only when absolute), then on
    // each of `topDirs` (the tops of the mounted file systems) "$topdir/.Trash/$uid" when
    // "$topdir/.Trash" is a real folder with the sticky bit, and "$topdir/.Trash-$uid". Each
    // only when it is a real folder (no link is followed) owned by `uid`; each once.
    TrashFolders(const QByteArray &homeTrash, const QList<QByteArray> &topDirs, uid_t uid);
    // Those of the user running us: the home trash in $XDG_DATA_HOME (when absolute) or
    // ~/.local/share, on the file systems mounted now.
    static TrashFolders ofCurrentUser();

    QList<QByteArray> folders() const { return m_folders; }

    // What a trash URI names, as GNOME Files and Nemo ("trash:///NAME") or KIO ("trash:/NAME")
    // give it: an item of the home trash by its name, or one of a mounted volume's trash in
    // GVfs's form (its whole path, "\" for "/", each part percent-encoded again), or what is
    // inside such an item. The item, and its record when the URI names the item itself; an
    // empty path when it names nothing in these trash folders.
    Item itemOf(const QByteArray &uri) const;
    // Every item of every trash folder, those of "files" with their records.
    QList<Item> items() const;
    // The records of no item (their item is gone): nothing shows them, yet they name paths.
    QList<QByteArray> strayRecords() const;

    // Takes out of the trash folder's "directorysizes" (a cache of the sizes of the folders in
    // it) the lines of folders no longer there. False with errno set when it can't be rewritten.
    static bool dropGoneSizes(const QByteArray &folder);

private:
    QByteArray m_homeTrash; // empty when the home trash is not among the folders
    QList<QByteArray> m_folders;
};

#endif // TRASHFOLDERS_H
