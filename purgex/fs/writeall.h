// The one write of a whole buffer: whatever pieces the system takes it in.
#ifndef WRITEALL_H
#define WRITEALL_H

#include <QtGlobal>

namespace purgex {

// Writes the `length` bytes at `bytes` to `fd`: at `offset` where one is given (the file's
// position stays where it is), else where the file's position is. A write the system cuts
// short goes on with the rest, one a signal interrupts is tried again. False with errno set
// when a write fails, or takes nothing (EIO); some of the bytes may be written then.
bool writeAll(int fd, const char *bytes, qint64 length, qint64 offset = -1);

} // namespace purgex

#endif // WRITEALL_H
