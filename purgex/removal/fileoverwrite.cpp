/*
 * Overwrites a file by running shred on a descriptor that is already open, then takes its name
 * away. overwriteFile opens the entry, compares it with the caller's earlier lookup, checks its
 * other names and the room left, and only then starts shred; the name goes only after shred has
 * succeeded. shred writes through the object that was checked, reopened through /proc where
 * needed, so a name that changes after the check does not redirect the write. The pass count is
 * read from the same argument list that shred gets.
 */
#include "removal/fileoverwrite.h"

#include "fs/fd.h"
#include "fs/folderwalk.h"
#include "fs/programrunner.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "removal/shredthread.h"
#include "text/shown.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace purgex {

namespace {

// shred overwrites the file that is its standard output: it never resolves a name itself.
const QList<QByteArray> shredArguments = {QByteArrayLiteral("-z"), QByteArrayLiteral("-n 3"), QByteArrayLiteral("-")};
constexpr int watchIntervalMs = 50;

} // namespace

int overwritePasses()
{
    // "-n 3" adds 3 and "-z" adds 1, so the list above gives 4; "-" adds nothing.
    int passes = 0;
    for (const QByteArray &argument : shredArguments) {
        if (argument.startsWith("-n"))
            passes += argument.mid(2).trimmed().toInt();
        else if (argument == "-z")
            ++passes;
    }
    return passes;
}

bool overwriteOpenFile(const QByteArray &shred, int fd, QByteArray *said)
{
    return runProgram(shred, shredArguments, fd, said, StopSignals::Held) == 0;
}

bool wipeNameAndUnlink(int folder, const char *name)
{
    QByteArray current(name);
    // "abc" becomes "000", "00", then "0". If "00" is taken, "000" stays current and "0" is tried
    // next; any other error ends the renaming, and the unlink uses the name reached so far.
    for (int length = current.size(); length > 0; --length) {
        const QByteArray zeros(length, '0');
        if (zeros == current)
            continue;
        if (::renameat2(folder, current.constData(), folder, zeros.constData(), RENAME_NOREPLACE) == 0)
            current = zeros;
        else if (errno != EEXIST)
            break;
    }
    ::fsync(folder);
    return ::unlinkat(folder, current.constData(), 0) == 0;
}

FileOverwrite overwriteFile(FolderWalk &walk, const char *name, const struct statx &looked, bool keepName,
                            const QByteArray &shred, const std::function<void(int)> &whileRunning)
{
    FileOverwrite outcome;
    const auto fail = [&outcome](int error, const QString &reason = QString()) {
        outcome.result = FileOverwrite::Result::Failed;
        outcome.error = error;
        outcome.reason = reason;
        return outcome;
    };
    // O_NONBLOCK keeps the open from hanging when the name now belongs to a FIFO without a reader.
    UniqueFd fd(walk.openAt(name, O_WRONLY | O_NONBLOCK));
    int error = errno;
    // The user's own read-only file (a git object, say) is taken as shred -f takes it: made
    // writable, but only right before shred gets it, and through the handle that was checked.
    UniqueFd handle;
    if (!fd && error == EACCES && looked.stx_uid == ::geteuid()) {
        // O_PATH needs no permission on the file itself, so a read-only file can still be checked
        // before its mode is touched.
        handle.reset(walk.openAt(name, O_PATH));
        error = errno;
    }
    const int checked = fd ? fd.get() : handle.get();
    struct statx opened;
    if (checked < 0)
        return fail(error);
    if (!lookUp(checked, &opened) || !S_ISREG(opened.stx_mode) || !sameObject(opened, looked))
        return fail(0);
    // Overwriting would destroy the contents under the other names too, so this returns before any
    // write.
    if (opened.stx_nlink > 1 && !keepName) {
        outcome.result = FileOverwrite::Result::OtherNames;
        return outcome;
    }
    // Overwriting that needs more room than there is (a sparse file grows to its full length;
    // copy-on-write storage writes every block anew) fails before anything is written.
    const Room room = roomFor(checked);
    const qint64 needed =
        spaceToOverwrite(qint64(opened.stx_size), qint64(opened.stx_blocks), opened.stx_blksize, room.copyOnWrite);
    // A negative room.free skips this check.
    if (needed > 0 && room.free >= 0 && needed > room.free)
        return fail(0, QStringLiteral("<br> ")
                           + ShredThread::shortfallText(displayName(name), needed, room.free, room.copyOnWrite).toHtmlEscaped());
    const mode_t mode = opened.stx_mode & 07777;
    if (!fd) {
        // fchmod refuses an O_PATH descriptor; the /proc path reaches the same inode without
        // looking the name up again.
        const QByteArray viaHandle = "/proc/self/fd/" + QByteArray::number(handle.get());
        if (::chmod(viaHandle.constData(), mode | S_IWUSR) != 0)
            return fail(errno);
        fd.reset(::open(viaHandle.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd) {
            // Saved first, since the chmod that restores the mode may change errno.
            error = errno;
            ::chmod(viaHandle.constData(), mode);
            return fail(error);
        }
    }
    QByteArray said;
    const int written = fd.get();
    const int result = runProgram(shred, shredArguments, written, &said, StopSignals::Held,
                                  whileRunning ? std::function<void()>([&] { whileRunning(written); }) : nullptr,
                                  watchIntervalMs);
    // The && order matters: the name is touched only when shred returned 0 and the name is not to
    // be kept.
    const bool removed = result == 0 && !keepName && wipeNameAndUnlink(walk.folder(), name);
    error = errno;
    // A file that stays keeps its mode.
    if (handle && !removed)
        ::fchmod(fd.get(), mode);
    if (result != 0) {
        return fail(0, !said.isEmpty() ? QStringLiteral("<br> ") + QString::fromLocal8Bit(said).toHtmlEscaped()
                       : result == -2  ? ShredThread::tr("<br> shred cannot be started")
                                       : QString());
    }
    // Set before the name is checked, so a Failed outcome still reports these bytes.
    outcome.written = qint64(opened.stx_size);
    if (!keepName && !removed)
        return fail(error);
    outcome.result = keepName ? FileOverwrite::Result::Kept : FileOverwrite::Result::Removed;
    return outcome;
}

} // namespace purgex
