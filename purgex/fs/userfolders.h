// The folders a desktop names as the user's own: the home folder and the XDG user folders
// (Documents, Pictures and the like), which a removal should not take by a slip of the mouse.
#ifndef USERFOLDERS_H
#define USERFOLDERS_H

#include <QByteArray>
#include <QList>
#include <QPair>

#include <sys/types.h>

namespace purgex {

// A folder as the file system knows it, whatever path leads to it (a bind mount, say).
using FolderIdentity = QPair<dev_t, ino_t>;

struct UserFolder
{
    const char *kind; // "Documents" and the like, translatable in the "UserFolders" context; null for home
    QByteArray path;  // as the system resolves it: no symbolic links
    FolderIdentity identity;
};

// The home folder first (from HOME, else the password database), then each user folder set
// in user-dirs.dirs that exists and is not the home folder itself. The desktop folder counts
// as "$HOME/Desktop" when that file does not name one, as the desktops do.
QList<UserFolder> userFolders();

// An XDG base folder: the value of `variable` where it is absolute, else `underHome` in the
// home folder; empty when there is no home either.
QByteArray xdgBaseFolder(const char *variable, const char *underHome);

// The folders that hold the home folder, from the one above it up to the root.
QList<FolderIdentity> foldersHoldingHome();

} // namespace purgex

#endif // USERFOLDERS_H
