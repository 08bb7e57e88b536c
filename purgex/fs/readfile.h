// A small file of the user's read whole, through a handle of its own: a list, a record.
#ifndef READFILE_H
#define READFILE_H

#include "fs/fd.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/stat.h>

namespace purgex {

// The whole of a regular file no larger than `limit`, read through a handle of its own: `name`
// in `folder`, a link followed only with `follow`. Without `follow` it must be the user's own.
// `fd`, where given, gets the handle, open for writing too; `opened` its status.
// False (errno EPERM) when it is no regular file, or larger than `limit`.
bool readWhole(int folder, const QByteArray &name, qint64 limit, QByteArray *contents, bool follow = false,
               UniqueFd *fd = nullptr, struct statx *opened = nullptr);

} // namespace purgex

#endif // READFILE_H
