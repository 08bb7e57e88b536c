// What is decided from an entry's status, looked up through an open handle: who it is, where
// it is mounted, whether entries may be removed from it.
#ifndef STATX_H
#define STATX_H

#include <QByteArray>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace purgex {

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

} // namespace purgex

#endif // STATX_H
