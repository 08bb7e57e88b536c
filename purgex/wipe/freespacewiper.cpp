#include "wipe/freespacewiper.h"

#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "text/shown.h"
#include "wipe/fillbuffer.h"
#include "wipe/filesystemfacts.h"
#include "wipe/metadatafill.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace purgex {

namespace {

constexpr qint64 blockSize = FillBuffer::blockSize;

// A file system that gives room back once what was written is on the disk (copy-on-write,
// compression) is filled again this often at most.
constexpr int refills = 8;

} // namespace

FreeSpaceWiper::FreeSpaceWiper(HeldFolderPointer folder, bool trim, QObject *parent)
    : WipeJob(parent)
    , m_folder(std::move(folder))
    , m_trimAfterwards(trim)
    , m_held(*m_folder)
{
}

FreeSpaceWiper::~FreeSpaceWiper()
{
    cancel();
    wait();
}

void FreeSpaceWiper::run()
{
    // A limit on the size of one file (RLIMIT_FSIZE) ends a write with EFBIG, not the process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, nullptr);
    struct statvfs fileSystem;
    if (::fstatvfs(m_folder->fd(), &fileSystem) != 0)
        return fail(displayError(errno));
    m_leftoversRemoved += FillFiles::removeLeftovers(m_folder->fd());
    // Root may use what the file system keeps back for it, and fills that too.
    const bool rootReserve = hasRootReserve(m_folder->fd());
    m_mayUseReserve = ::geteuid() == 0 && rootReserve;
    m_expected.storeRelaxed(writable(fileSystem));

    const bool inlineData = keepsInlineData(m_held);
    const bool filled = fill();
    // btrfs keeps small files in its metadata, which no data reaches: filled while the data is,
    // so that it can't take the space of data.
    if (filled && !cancelled() && isBtrfs(m_folder->fd()))
        m_metadataLeft = fillMetadata(m_folder->fd(), m_held, *this);
    // Measured while the fill still holds everything it wrote: for root, what the file system's
    // own map of the disk shows free; else what it still calls free, with what it keeps out of
    // that count (XFS). For an ordinary user, root's reserve is said apart.
    if (filled && !cancelled()) {
        const qint64 mapped = ::geteuid() == 0 ? mappedFree(m_folder->fd()) : -1;
        if (mapped >= 0) {
            m_keptFree = mapped;
        } else if (::fstatvfs(m_folder->fd(), &fileSystem) == 0) {
            const qint64 hidden = hiddenReserve(m_folder->fd());
            m_keptFree = qint64(::geteuid() != 0 && rootReserve ? fileSystem.f_bavail : fileSystem.f_bfree)
                             * qint64(fileSystem.f_frsize) + hidden;
            m_keptFreeAtLeast = hidden > 0;
        }
    }
    giveBack();
    // The inodes once the blocks are back: the hidden folder's entries need room, and nothing
    // else is kept waiting for a block meanwhile.
    if (filled && !cancelled() && inlineData) {
        const qint64 inodesLeft = fillInodes(*m_folder, m_held, *this);
        if (inodesLeft >= 0)
            m_inodesLeft = inodesLeft;
        giveBack();
    }
    // Copy-on-write file systems count the blocks free once what freed them is committed.
    ::syncfs(m_folder->fd());
    if (!filled || cancelled() || !m_trimAfterwards || ::geteuid() != 0)
        return;
    // The device is told which blocks are free, where it takes such a list.
    m_trim = Trim::NotSupported;
    const UniqueFd any(::openat(m_folder->fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct fstrim_range range = {0, ~0ULL, 0};
    if (any && ::ioctl(any.get(), FITRIM, &range) == 0) {
        m_trim = Trim::Done;
        m_trimmed = qint64(range.len);
    } else if (any && errno == EPERM) {
        m_trim = Trim::NotAllowed;
    }
}

int FreeSpaceWiper::openFill()
{
    // Straight to the disk where the file system allows it: nothing waits in memory when the
    // fill is stopped, and the disk is written as fast as it goes.
    QByteArray kept;
    UniqueFd fd = m_held.makeUnnamed(O_DIRECT);
    if (!fd && errno == EINVAL)
        fd = m_held.makeUnnamed();
    if (!fd && errno != ENOSPC && errno != EDQUOT && errno != EACCES)
        fd = m_held.makeHidden(&kept);
    if (!fd) {
        const int error = errno;
        // Full as another file is begun: the fill is done. Not even a first one overwrites
        // nothing at all, and is said.
        if (m_held.files().empty())
            fail(noFileText(error));
        else if (error != ENOSPC && error != EDQUOT)
            failWith(error);
        return -1;
    }
    struct statx status;
    if (!lookUp(fd.get(), &status) || !S_ISREG(status.stx_mode) || deviceOf(status) != deviceOf(m_folder->status())) {
        fd.reset();
        if (!kept.isEmpty())
            ::unlinkat(m_folder->fd(), kept.constData(), 0);
        fail(tr("The file system changed under the folder."));
        return -1;
    }
    ++m_filesUsed;
    return m_held.hold(std::move(fd), kept);
}

qint64 FreeSpaceWiper::writable(const struct statvfs &fileSystem) const
{
    return qint64(m_mayUseReserve ? fileSystem.f_bfree : fileSystem.f_bavail) * qint64(fileSystem.f_frsize);
}

void FreeSpaceWiper::failWith(int error)
{
    // A FUSE program that died, a disk that went: what was written may stay where it is.
    if (error == ENOTCONN || error == ECONNABORTED || error == EIO || error == ENODEV) {
        m_givenBack = false;
        fail(tr("the file system stopped answering (%1).").arg(displayError(error)));
        return;
    }
    fail(displayError(error));
}

void FreeSpaceWiper::failByQuota()
{
    // The user's share of the disk is used up, not the disk: what is beyond it stays as it was.
    fail(tr("a disk quota stopped the fill, with %1 of the free space not overwritten.")
             .arg(displaySize(qMax<qint64>(0, expected() - written()))));
}

QString FreeSpaceWiper::noFileText(int error) const
{
    struct statvfs fileSystem;
    if (error == ENOSPC && ::fstatvfs(m_folder->fd(), &fileSystem) == 0
        && (::geteuid() == 0 ? fileSystem.f_ffree : fileSystem.f_favail) == 0)
        return tr("it has no free inode left, so no file can be made to fill it.");
    return tr("no file can be made to fill it (%1).").arg(displayError(error));
}

bool FreeSpaceWiper::fill()
{
    FillBuffer buffer(chunkSize);
    if (!buffer.isValid()) {
        fail(displayError(ENOMEM));
        return false;
    }
    int fd = openFill();
    if (fd < 0)
        return state() == Ok;
    // Direct writes leave nothing waiting in memory; buffered ones are synced as they go.
    bool direct = ::fcntl(fd, F_GETFL) & O_DIRECT;
    auto writeBuffered = [&] {
        direct = false;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_DIRECT);
    };
    qint64 chunk = chunkSize;
    qint64 sinceSync = 0;
    qint64 lastRound = -1; // what was written when the file system was last found full
    // Each write on its own, not writeAll(): one that falls short is how a full disk shows.
    for (int round = 0; !cancelled();) {
        const ssize_t count = ::write(fd, buffer.refreshed(chunk), size_t(chunk));
        if (count > 0) {
            m_written.fetchAndAddRelaxed(count);
            // A direct write that fell short leaves the file at an offset only buffered writes take.
            if (direct && count % blockSize != 0)
                writeBuffered();
            sinceSync += direct ? 0 : count;
            if (sinceSync >= syncEvery) {
                sinceSync = 0;
                bool full = false;
                if (!syncAll(&full))
                    return false;
            }
            continue;
        }
        const int error = count == 0 ? ENOSPC : errno;
        if (error == EINTR)
            continue;
        if (error == EINVAL && direct) {
            writeBuffered();
            continue;
        }
        if (error == EFBIG) {
            // This file is as large as one may be here: the next one goes on.
            fd = openFill();
            if (fd < 0)
                return state() == Ok;
            direct = ::fcntl(fd, F_GETFL) & O_DIRECT;
            continue;
        }
        if (error == EDQUOT) {
            failByQuota();
            return false;
        }
        if (error != ENOSPC) {
            failWith(error);
            return false;
        }
        // Smaller writes, down to one block, fill what is left.
        if (chunk > blockSize) {
            chunk = qMax(blockSize, chunk / 2 / blockSize * blockSize);
            continue;
        }
        // Full. What the file system held back for data not yet on the disk may come free once
        // it is there: filled again while that gives room, and no longer once it gives none
        // (ext4 keeps some clusters that no write reaches).
        bool full = false;
        if (!syncAll(&full))
            return false;
        struct statvfs fileSystem;
        const qint64 before = written();
        if (++round >= refills || before == lastRound || ::fstatvfs(fd, &fileSystem) != 0
            || writable(fileSystem) < blockSize)
            return true;
        lastRound = before;
        chunk = chunkSize;
    }
    return false;
}

bool FreeSpaceWiper::syncAll(bool *full)
{
    for (const UniqueFd &fd : m_held.files()) {
        if (cancelled())
            return false;
        // What did not fit is dropped, and the disk is full: that is the aim.
        if (::fdatasync(fd.get()) != 0) {
            if (errno == EDQUOT) {
                failByQuota();
                return false;
            }
            if (errno != ENOSPC) {
                failWith(errno);
                return false;
            }
            *full = true;
        }
    }
    return true;
}

void FreeSpaceWiper::giveBack()
{
    if (!m_held.giveBack())
        m_givenBack = false;
}

} // namespace purgex
