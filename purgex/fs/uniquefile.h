// New files under names that nothing else has: a prefix of the caller's, then sixteen random
// hexadecimal digits, made with O_EXCL so that nothing already there is ever opened.
#ifndef UNIQUEFILE_H
#define UNIQUEFILE_H

#include "fs/fd.h"

#include <QByteArray>

#include <sys/types.h>

namespace purgex {

// `prefix` and sixteen random hexadecimal digits (lower case).
QByteArray randomName(const QByteArray &prefix);
// Whether `name` has that form: `prefix`, and sixteen such digits, nothing more.
bool isRandomName(const QByteArray &name, const QByteArray &prefix);

// Makes a new regular file in `folder` under a random name of `prefix` (no link followed,
// close-on-exec), open for writing, with the permission bits `mode` less the umask, and puts
// that name in `name`. Empty with errno set when it can't; EEXIST when every name tried was
// taken.
UniqueFd createUniqueFile(int folder, const QByteArray &prefix, mode_t mode, QByteArray *name);

} // namespace purgex

#endif // UNIQUEFILE_H
