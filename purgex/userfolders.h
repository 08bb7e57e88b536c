// The folders a desktop names as the user's own: the home folder and the XDG user folders
// (Documents, Pictures and the like), which a removal should not take by a slip of the mouse.
#ifndef USERFOLDERS_H
#define USERFOLDERS_H

#include <QByteArray>
#include <QList>

struct UserFolder
{
    const char *kind; // "Documents" and the like, translatable in the "UserFolders" context; null for home
    QByteArray path;  // as the system resolves it: no symbolic links
};

// The home folder first (from HOME, else the password database), then each user folder set
// in user-dirs.dirs that exists and is not the home folder itself. The desktop folder counts
// as "$HOME/Desktop" when that file does not name one, as the desktops do.
QList<UserFolder> userFolders();

#endif // USERFOLDERS_H
