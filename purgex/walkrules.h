// What the removal and the survey before it both decide from an open handle's status.
#ifndef WALKRULES_H
#define WALKRULES_H

#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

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
// 0 when entries may be added to and removed from the open folder, else why not (errno).
int modifyError(int folder);

#endif // WALKRULES_H
