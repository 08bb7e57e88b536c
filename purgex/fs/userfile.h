// Files of the user's that purgex edits: found where a link leads, and replaced whole.
#ifndef USERFILE_H
#define USERFILE_H

#include <QByteArray>

namespace purgex {

// Where `path` leads when its last component is a symbolic link: each link followed in turn,
// relative targets taken against the link's folder. The path itself when it is no link; the
// end of the chain may not exist. Empty with errno set for a loop or too long a chain (ELOOP).
QByteArray followLinks(const QByteArray &path);

// Replaces the file `path` (no link) with `contents`: written to a new file beside it, each
// write, the sync and the close checked, and only then renamed into place, keeping the old
// file's permissions. On any failure the old file is left as it was, nothing stays beside
// it, and false is returned with errno set.
bool replaceFile(const QByteArray &path, const QByteArray &contents);
// The same for the file `name` in the open folder `folder`.
bool replaceFileIn(int folder, const QByteArray &name, const QByteArray &contents);

} // namespace purgex

#endif // USERFILE_H
