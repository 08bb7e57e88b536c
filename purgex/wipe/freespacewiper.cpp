#include "wipe/freespacewiper.h"

#include "fs/folderlisting.h"
#include "fs/paths.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "text/shown.h"
#include "wipe/filesystemfacts.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <linux/btrfs.h>
#include <linux/btrfs_tree.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace purgex {

namespace {

constexpr qint64 blockSize = 4096;

// A file system that gives room back once what was written is on the disk (copy-on-write,
// compression) is filled again this often at most.
constexpr int refills = 8;

// xoshiro256**, seeded from the kernel: fast enough to keep up with any disk.
class RandomWords
{
public:
    RandomWords()
    {
        if (::getrandom(m_state, sizeof m_state, 0) != qint64(sizeof m_state))
            for (quint64 &word : m_state)
                word = quint64(std::rand()) << 32 ^ quint64(std::rand());
    }
    quint64 next()
    {
        const quint64 result = rotate(m_state[1] * 5, 7) * 9;
        const quint64 t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotate(m_state[3], 45);
        return result;
    }

private:
    static quint64 rotate(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    quint64 m_state[4];
};

// A buffer aligned for direct writes, random once; before each write the first words of every
// block are drawn anew, so that no two blocks written are alike.
class FillBuffer
{
public:
    FillBuffer()
        : m_data(static_cast<quint64 *>(std::aligned_alloc(blockSize, FreeSpaceWiper::chunkSize)))
    {
        for (qint64 i = 0; m_data && i < FreeSpaceWiper::chunkSize / 8; ++i)
            m_data[i] = m_random.next();
    }
    ~FillBuffer() { std::free(m_data); }
    bool isValid() const { return m_data; }
    const char *refreshed(qint64 bytes)
    {
        for (qint64 block = 0; block < bytes / 8; block += blockSize / 8)
            m_data[block] = m_random.next();
        return reinterpret_cast<const char *>(m_data);
    }

private:
    RandomWords m_random;
    quint64 *m_data;
};

// The names our fill gives what it can't leave unnamed: ".purgex-wipe-" and sixteen hex digits.
const QByteArray hiddenPrefix = QByteArrayLiteral(".purgex-wipe-");

QByteArray hiddenName(RandomWords &random)
{
    static const char digits[] = "0123456789abcdef";
    QByteArray name = hiddenPrefix;
    for (quint64 bits = random.next(), i = 0; i < 16; ++i, bits >>= 4)
        name += digits[bits & 15];
    return name;
}

bool isBtrfs(int fd)
{
    struct statfs fileSystem;
    return ::fstatfs(fd, &fileSystem) == 0 && fileSystem.f_type == BTRFS_SUPER_MAGIC;
}

// What btrfs has free of the space it keeps for metadata, on the disk (each copy counted, as
// its count of free blocks does): 0 where that can't be told.
qint64 freeMetadata(int fd)
{
    constexpr quint64 spaceCount = 64;
    std::vector<char> buffer(sizeof(btrfs_ioctl_space_args) + spaceCount * sizeof(btrfs_ioctl_space_info));
    auto *spaces = reinterpret_cast<btrfs_ioctl_space_args *>(buffer.data());
    spaces->space_slots = spaceCount;
    if (::ioctl(fd, BTRFS_IOC_SPACE_INFO, spaces) != 0)
        return 0;
    qint64 free = 0;
    for (quint64 i = 0; i < spaces->total_spaces && i < spaceCount; ++i) {
        const btrfs_ioctl_space_info &space = spaces->spaces[i];
        const int copies = space.flags & BTRFS_BLOCK_GROUP_RAID1C4                                            ? 4
                           : space.flags & BTRFS_BLOCK_GROUP_RAID1C3                                          ? 3
                           : space.flags & (BTRFS_BLOCK_GROUP_DUP | BTRFS_BLOCK_GROUP_RAID1 | BTRFS_BLOCK_GROUP_RAID10) ? 2
                                                                                                              : 1;
        if (space.flags & BTRFS_BLOCK_GROUP_METADATA && space.total_bytes > space.used_bytes)
            free += qint64(space.total_bytes - space.used_bytes) * copies;
    }
    return free;
}

bool isHiddenName(const QByteArray &name)
{
    return name.size() == hiddenPrefix.size() + 16 && name.startsWith(hiddenPrefix)
           && std::all_of(name.cbegin() + hiddenPrefix.size(), name.cend(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

FreeSpaceWiper::FreeSpaceWiper(HeldFolderPointer folder, bool trim, QObject *parent)
    : FillJob(parent)
    , m_folder(std::move(folder))
    , m_trimAfterwards(trim)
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
    removeLeftovers();
    // Root may use what the file system keeps back for it, and fills that too.
    const bool rootReserve = hasRootReserve(m_folder->fd());
    m_mayUseReserve = ::geteuid() == 0 && rootReserve;
    m_expected.storeRelaxed(writable(fileSystem));

    const bool inlineData = keepsInlineData();
    const bool filled = fill();
    // btrfs keeps small files in its metadata, which no data reaches: filled while the data is,
    // so that it can't take the space of data.
    if (filled && !cancelled() && isBtrfs(m_folder->fd()))
        fillMetadata();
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
    releaseAll();
    // The inodes once the blocks are back: the hidden folder's entries need room, and nothing
    // else is kept waiting for a block meanwhile.
    if (filled && !cancelled() && inlineData) {
        fillInodes();
        releaseAll();
    }
    // Copy-on-write file systems count the blocks free once what freed them is committed.
    ::syncfs(m_folder->fd());
    if (!filled || cancelled() || !m_trimAfterwards || ::geteuid() != 0)
        return;
    // The device is told which blocks are free, where it takes such a list.
    m_trim = Trim::NotSupported;
    const int any = ::openat(m_folder->fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct fstrim_range range = {0, ~0ULL, 0};
    if (any >= 0 && ::ioctl(any, FITRIM, &range) == 0) {
        m_trim = Trim::Done;
        m_trimmed = qint64(range.len);
    } else if (any >= 0 && errno == EPERM) {
        m_trim = Trim::NotAllowed;
    }
    if (any >= 0)
        ::close(any);
}

int FreeSpaceWiper::openFill()
{
    const int folder = m_folder->fd();
    // Straight to the disk where the file system allows it: nothing waits in memory when the
    // fill is stopped, and the disk is written as fast as it goes.
    QByteArray kept;
    int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_DIRECT | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EINVAL)
        fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && errno != ENOSPC && errno != EDQUOT && errno != EACCES) {
        // No unnamed files here (FUSE, exFAT): a hidden name, unlinked at once.
        RandomWords random;
        const bool keepNames = isOnFuse(folder);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = hiddenName(random);
            fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd >= 0 && keepNames) {
                kept = name;
                break;
            }
            if (fd >= 0 && ::unlinkat(folder, name.constData(), 0) != 0) {
                const int error = errno;
                ::close(fd);
                ::unlinkat(folder, name.constData(), 0);
                fd = -1;
                errno = error;
            }
            break;
        }
    }
    if (fd < 0) {
        const int error = errno;
        // Full as another file is begun: the fill is done. Not even a first one overwrites
        // nothing at all, and is said.
        if (m_files.empty())
            fail(noFileText(error));
        else if (error != ENOSPC && error != EDQUOT)
            failWith(error);
        return -1;
    }
    struct statx status;
    if (!lookUp(fd, &status) || !S_ISREG(status.stx_mode) || deviceOf(status) != deviceOf(m_folder->status())) {
        ::close(fd);
        if (!kept.isEmpty())
            ::unlinkat(folder, kept.constData(), 0);
        fail(tr("The file system changed under the folder."));
        return -1;
    }
    m_files.push_back(fd);
    m_names.push_back(kept);
    ++m_filesUsed;
    return fd;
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

bool FreeSpaceWiper::keepsInlineData()
{
    // A file of one byte has it in its inode where the file system does that.
    const int fd = ::openat(m_folder->fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool kept = ::write(fd, "", 1) == 1 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && flags & FS_INLINE_DATA_FL;
    ::close(fd);
    return kept;
}

void FreeSpaceWiper::fillInodes()
{
    // Each free inode is taken, and written whole: by an unnamed file of its own, as many as
    // may be open and held in memory; beyond that, by an empty file in a hidden folder of ours.
    struct rlimit files;
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    constexpr int descriptorsKept = 64; // for everything else the process opens meanwhile
    const qint64 room = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                            ? qint64(files.rlim_cur) - qint64(m_files.size()) - descriptorsKept
                            : inodeFillLimit;
    const qint64 most = std::min(room, inodeFillLimit);
    int error = 0;
    for (qint64 made = 0; made < most && !cancelled(); ++made) {
        const int fd = ::openat(m_folder->fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = errno;
            break;
        }
        m_files.push_back(fd);
        m_names.push_back(QByteArray());
    }
    // No inode left, or none allowed: done. Else the rest by name.
    if (error != ENOSPC && error != EDQUOT && !cancelled())
        fillInodesByName();
    // The new inodes go to the disk while they are held.
    ::syncfs(m_folder->fd());
    struct statvfs fileSystem;
    if (::fstatvfs(m_folder->fd(), &fileSystem) == 0)
        m_inodesLeft = qint64(::geteuid() == 0 ? fileSystem.f_ffree : fileSystem.f_favail);
}

void FreeSpaceWiper::fillMetadata()
{
    // Extended attributes as large as one metadata block holds, on unnamed files, then ever
    // smaller ones, until there is no room: they are written where the file system keeps its
    // metadata, and the small files' contents in it.
    constexpr int largest = 16 << 10;
    constexpr int smallest = 64;
    std::vector<quint64> value(largest / 8);
    RandomWords random;
    for (quint64 &word : value)
        word = random.next();
    int size = largest;
    int fd = -1;
    for (int made = 0; size >= smallest && !cancelled();) {
        if (fd < 0 || made == attributesPerFile) {
            fd = ::openat(m_folder->fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (fd < 0)
                break;
            m_files.push_back(fd);
            m_names.push_back(QByteArray());
            made = 0;
        }
        // No two alike, as with the data.
        for (int word = 0; word < size / 8; word += 512)
            value[size_t(word)] = random.next();
        const QByteArray name = "user.purgex-wipe-" + QByteArray::number(made);
        if (::fsetxattr(fd, name.constData(), value.data(), size_t(size), XATTR_CREATE) == 0) {
            ++made;
            continue;
        }
        // Too large for one block, or for what room is left: smaller. Anything else: as far as
        // it goes.
        if (errno != E2BIG && errno != ERANGE && errno != ENOSPC)
            break;
        size /= 2;
    }
    // Measured while it is all held: what is still free of the metadata space.
    m_metadataLeft = freeMetadata(m_folder->fd());
}

void FreeSpaceWiper::fillInodesByName()
{
    RandomWords random;
    const QByteArray name = hiddenName(random);
    if (::mkdirat(m_folder->fd(), name.constData(), 0700) != 0)
        return;
    m_inodeFolderName = name;
    m_inodeFolder = ::openat(m_folder->fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct statx status;
    if (m_inodeFolder < 0 || !lookUp(m_inodeFolder, &status) || deviceOf(status) != deviceOf(m_folder->status()))
        return;
    for (; !cancelled(); ++m_inodeFiles) {
        const int fd = ::openat(m_inodeFolder, QByteArray::number(m_inodeFiles).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            break;
        ::close(fd);
    }
}

void FreeSpaceWiper::removeLeftovers()
{
    // Regular files of ours with no other name, and folders of ours with empty files numbered
    // from 0 in them.
    const int folder = m_folder->fd();
    FolderListing names;
    if (!names.read(folder, FolderListing::Order::AsStored))
        return;
    for (int i = 0; i < names.size(); ++i) {
        if (!isHiddenName(QByteArray::fromRawData(names.at(i), int(std::strlen(names.at(i))))))
            continue;
        struct statx status;
        if (!lookUp(folder, names.at(i), &status) || status.stx_uid != ::geteuid())
            continue;
        if (S_ISREG(status.stx_mode) && status.stx_nlink == 1 && ::unlinkat(folder, names.at(i), 0) == 0)
            ++m_leftoversRemoved;
        if (!S_ISDIR(status.stx_mode))
            continue;
        const int inner = ::openat(folder, names.at(i), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct statx opened;
        FolderListing files;
        if (inner < 0 || !lookUp(inner, &opened) || !sameObject(opened, status)
            || !files.read(inner, FolderListing::Order::AsStored)) {
            if (inner >= 0)
                ::close(inner);
            continue;
        }
        // Ours only when it holds nothing else: anything in it that is not one of our empty
        // files keeps it, and them, as they are.
        const auto isOurs = [inner](const char *name) {
            bool numbered = false;
            QByteArray(name).toULongLong(&numbered);
            struct statx file;
            return numbered && lookUp(inner, name, &file) && S_ISREG(file.stx_mode) && file.stx_size == 0
                   && file.stx_nlink == 1;
        };
        bool all = true;
        for (int n = 0; n < files.size() && all; ++n)
            all = isOurs(files.at(n));
        for (int n = 0; n < files.size() && all; ++n) {
            if (::unlinkat(inner, files.at(n), 0) == 0)
                ++m_leftoversRemoved;
        }
        ::close(inner);
        if (all)
            ::unlinkat(folder, names.at(i), AT_REMOVEDIR);
    }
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
    FillBuffer buffer;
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
    for (const int fd : m_files) {
        if (cancelled())
            return false;
        // What did not fit is dropped, and the disk is full: that is the aim.
        if (::fdatasync(fd) != 0) {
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

void FreeSpaceWiper::releaseAll()
{
    // Every file has no name: closing it frees its blocks. A close that reports a write that
    // failed (a network or FUSE file system) frees them all the same.
    for (size_t i = 0; i < m_files.size(); ++i) {
        ::close(m_files[i]);
        if (!m_names[i].isEmpty() && ::unlinkat(m_folder->fd(), m_names[i].constData(), 0) != 0 && errno != ENOENT)
            m_givenBack = false;
    }
    m_files.clear();
    m_names.clear();
    if (m_inodeFolderName.isEmpty())
        return;
    for (qint64 n = 0; n < m_inodeFiles && m_inodeFolder >= 0; ++n)
        ::unlinkat(m_inodeFolder, QByteArray::number(n).constData(), 0);
    if (m_inodeFolder >= 0)
        ::close(m_inodeFolder);
    if (::unlinkat(m_folder->fd(), m_inodeFolderName.constData(), AT_REMOVEDIR) != 0)
        m_givenBack = false;
    m_inodeFolder = -1;
    m_inodeFolderName.clear();
}

} // namespace purgex
