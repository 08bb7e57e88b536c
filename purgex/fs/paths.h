// Paths as the system sees them: byte strings, never decoded on their way to a system call.
#ifndef PATHS_H
#define PATHS_H

#include "fs/fd.h"

#include <QByteArray>
#include <QString>

struct stat;

namespace purgex {

// The current folder as the kernel knows it (no symbolic links), however long; empty when it
// cannot be read.
QByteArray currentFolder();

// The folder that holds the clean absolute path `path`: "/" for a name right under the root.
QByteArray holderOf(const QByteArray &path);

// The absolute form of `path`, cleaned lexically: "//" and "." dropped, ".." takes away the
// component before it, no trailing "/". A relative path is taken against the current folder.
// Empty when the current folder cannot be read.
QByteArray cleanAbsolutePath(const QByteArray &path);

// Opens the folder `path` names, following symbolic links on the way, whatever the path's
// length. Read-only when the folder may be listed, else as a handle that only serves as
// the starting point of the *at() calls. Returns the descriptor (close-on-exec), or nothing
// with errno set.
UniqueFd openFolderPath(const QByteArray &path);

// stat() (follow) or lstat() of a path of any length. False with errno set on failure.
bool statPath(const QByteArray &path, struct stat *status, bool follow);

// Whether nothing is at `path` now, no link at its end followed. Where that can't be told,
// something is.
bool nothingAt(const QByteArray &path);

} // namespace purgex

#endif // PATHS_H
