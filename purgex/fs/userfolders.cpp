/*
 * Finds the user's own folders and the ones above home, each with its device and inode so that it
 * can be recognised under another path. userFolders reads user-dirs.dirs into an array that runs
 * parallel to `keys`, then resolves each value and drops those that don't exist. Nothing is
 * cached: each call reads the environment and the disk again.
 */
#include "fs/userfolders.h"

#include <QFile>
#include <QtGlobal>

#include <cstdlib>
#include <iterator>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purgex {

namespace {

struct Key
{
    const char *variable;
    const char *kind;
};

// userFolders takes the first entry to be the desktop when it fills in the default, so that one
// must stay first.
const Key keys[] = {
    {"XDG_DESKTOP_DIR", QT_TRANSLATE_NOOP("UserFolders", "Desktop")},
    {"XDG_DOCUMENTS_DIR", QT_TRANSLATE_NOOP("UserFolders", "Documents")},
    {"XDG_DOWNLOAD_DIR", QT_TRANSLATE_NOOP("UserFolders", "Downloads")},
    {"XDG_MUSIC_DIR", QT_TRANSLATE_NOOP("UserFolders", "Music")},
    {"XDG_PICTURES_DIR", QT_TRANSLATE_NOOP("UserFolders", "Pictures")},
    {"XDG_PUBLICSHARE_DIR", QT_TRANSLATE_NOOP("UserFolders", "Public")},
    {"XDG_TEMPLATES_DIR", QT_TRANSLATE_NOOP("UserFolders", "Templates")},
    {"XDG_VIDEOS_DIR", QT_TRANSLATE_NOOP("UserFolders", "Videos")},
};

// Empty when any part of the path is missing. realpath allocates its result, which is freed here
// once copied.
QByteArray resolved(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return QByteArray();
    const QByteArray result(real);
    ::free(real);
    return result;
}

// A default-constructed pair stands for a folder that can't be looked up.
FolderIdentity identityOf(const QByteArray &path)
{
    struct stat status;
    return ::stat(path.constData(), &status) == 0 ? FolderIdentity(status.st_dev, status.st_ino) : FolderIdentity();
}

QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return home;
    const struct passwd *entry = ::getpwuid(::geteuid());
    return entry && entry->pw_dir ? QByteArray(entry->pw_dir) : QByteArray();
}

// A value of user-dirs.dirs: "$HOME/Pictures" or "/absolute", in double quotes, with
// backslash escapes. Empty when it is neither.
QByteArray folderValue(const QByteArray &quoted, const QByteArray &home)
{
    if (quoted.size() < 2 || !quoted.startsWith('"') || !quoted.endsWith('"'))
        return QByteArray();
    QByteArray value;
    const QByteArray inner = quoted.mid(1, quoted.size() - 2);
    // A backslash goes and the character after it is kept as it is; one at the very end stays.
    for (int i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == '\\' && i + 1 < inner.size())
            ++i;
        value += inner.at(i);
    }
    // "$HOME" is five characters: with home /home/ann, "$HOME/Music" becomes /home/ann/Music. The
    // slash in the test keeps out names that merely begin alike, such as $HOMEWORK.
    if (value.startsWith("$HOME/") || value == "$HOME")
        return home + value.mid(5);
    return value.startsWith('/') ? value : QByteArray();
}

} // namespace

QByteArray xdgBaseFolder(const char *variable, const char *underHome)
{
    const QByteArray value = qgetenv(variable);
    if (value.startsWith('/'))
        return value;
    // Only HOME counts here; the password database is not asked, unlike in homeFolder.
    const QByteArray home = qgetenv("HOME");
    return home.startsWith('/') ? home + '/' + underHome : QByteArray();
}

QList<UserFolder> userFolders()
{
    QList<UserFolder> folders;
    const QByteArray home = homeFolder();
    if (home.isEmpty())
        return folders;
    const QByteArray realHome = resolved(home);
    if (!realHome.isEmpty())
        folders.append({nullptr, realHome, identityOf(realHome)});

    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (!config.startsWith('/'))
        config = home + "/.config";
    QByteArray values[std::size(keys)];
    QFile file(QFile::decodeName(config + "/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const int equals = line.indexOf('=');
            if (line.startsWith('#') || equals < 0)
                continue;
            // A variable set twice keeps its last value, even when that one is unusable and so
            // empty.
            for (size_t i = 0; i < std::size(keys); ++i) {
                if (line.left(equals) == keys[i].variable)
                    values[i] = folderValue(line.mid(equals + 1), home);
            }
        }
    }
    if (values[0].isEmpty())
        values[0] = home + "/Desktop";
    for (size_t i = 0; i < std::size(keys); ++i) {
        const QByteArray path = values[i].isEmpty() ? QByteArray() : resolved(values[i]);
        // Both sides are resolved, so a user folder set to home itself, or to a link to it, is not
        // listed twice.
        if (!path.isEmpty() && path != realHome)
            folders.append({keys[i].kind, path, identityOf(path)});
    }
    return folders;
}

QList<FolderIdentity> foldersHoldingHome()
{
    QList<FolderIdentity> holders;
    QByteArray folder = resolved(homeFolder());
    // /home/ann gives /home, then /. The root's slash is at 0, so qMax keeps one character, and
    // that length ends the loop. An unresolved home is empty and gives no folders.
    while (folder.size() > 1) {
        folder.truncate(qMax(1, folder.lastIndexOf('/')));
        holders.append(identityOf(folder));
    }
    return holders;
}

} // namespace purgex
