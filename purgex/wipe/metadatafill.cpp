#include "wipe/metadatafill.h"

#include "wipe/fillfiles.h"
#include "wipe/wipejob.h"
#include "wipe/randomwords.h"

#include <QByteArray>

#include <cerrno>
#include <vector>

#include <linux/btrfs.h>
#include <linux/btrfs_tree.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <sys/xattr.h>

namespace purgex {

namespace {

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

} // namespace

bool isBtrfs(int fd)
{
    struct statfs fileSystem;
    return ::fstatfs(fd, &fileSystem) == 0 && fileSystem.f_type == BTRFS_SUPER_MAGIC;
}

qint64 fillMetadata(int folder, FillFiles &files, const WipeJob &job)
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
    for (int made = 0; size >= smallest && !job.cancelled();) {
        if (fd < 0 || made == attributesPerFile) {
            UniqueFd file = files.makeUnnamed();
            if (!file)
                break;
            fd = files.hold(std::move(file));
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
    return freeMetadata(folder);
}

} // namespace purgex
