// What the removal and the survey before it both decide from an open handle's status.
#ifndef WALKRULES_H
#define WALKRULES_H

#include <QByteArray>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace purgex {

// Folder handles a walk holds at once, fewer when the process runs short of descriptors; the
// folders further up are found again through "..".
constexpr size_t maxOpenFolders = 64;

// The status an entry is judged by, looked up without following a link or an automount.
bool lookUp(int folder, const char *name, struct statx *status);
// The same for an open handle.
bool lookUp(int fd, struct statx *status);

dev_t deviceOf(const struct statx &status);
// 0 where the kernel does not say.
quint64 mountOf(const struct statx &status);
bool sameObject(const struct statx &a, const struct statx &b);
// Whether `entry`, found in a folder whose status is `holder`, is the root of another mount:
// another device, another mount (a bind mount of the same file system), or marked as such.
bool isMountRoot(const struct statx &entry, const struct statx &holder);
// Whether the file system of the open `fd` keeps each file's inode number for as long as the
// file lives; false when that can't be told.
bool hasStableInodes(int fd);
// 0 when entries may be removed from the open folder whose status is `status`, else why not
// (errno): we may not write it, or it is immutable or append-only.
int modifyError(int folder, const struct statx &status);

// How far a removed file moves a removal along: its bytes once its data is overwritten, else
// one, so that a tree of empty files and links moves too.
inline qint64 workOf(qint64 overwritten)
{
    return overwritten > 0 ? overwritten : 1;
}

// The path of `name` (or, without one, of the folder being walked) from the folders of a
// walk: the first one's name is the path of the folder that holds the top path, each
// other's its name in the one before.
template <typename Folder>
QByteArray walkPath(const std::vector<Folder> &folders, const char *name)
{
    QByteArray path = folders.front().name;
    auto append = [&path](const char *component) {
        if (!path.endsWith('/'))
            path += '/';
        path += component;
    };
    for (size_t i = 1; i < folders.size(); ++i)
        append(folders[i].name.constData());
    if (name)
        append(name);
    return path;
}

// Lets go of the handle of the folder farthest up that can go: the first folder (it holds
// the top path) and the last (it is being walked) stay open. False when none could.
template <typename Folder>
bool closeFarthestFolder(std::vector<Folder> &folders)
{
    for (size_t i = 1; i + 1 < folders.size(); ++i) {
        if (folders[i].fd >= 0) {
            ::close(folders[i].fd);
            folders[i].fd = -1;
            return true;
        }
    }
    return false;
}

} // namespace purgex

#endif // WALKRULES_H
