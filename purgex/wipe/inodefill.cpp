#include "wipe/inodefill.h"

#include "fs/heldfolder.h"
#include "fs/writeall.h"
#include "wipe/fillfiles.h"
#include "wipe/wipejob.h"

#include <algorithm>
#include <cerrno>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace purgex {

bool keepsInlineData(const FillFiles &files)
{
    const UniqueFd fd = files.makeUnnamed();
    int flags = 0;
    return fd && writeAll(fd.get(), "", 1) && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0
           && flags & FS_INLINE_DATA_FL;
}

qint64 fillInodes(const HeldFolder &folder, FillFiles &files, const WipeJob &job)
{
    // Each free inode is taken, and written whole: by an unnamed file of its own, as many as
    // may be open and held in memory; beyond that, by an empty file in a hidden folder of ours.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    constexpr int descriptorsKept = 64; // for everything else the process opens meanwhile
    const qint64 room = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? qint64(limit.rlim_cur) - qint64(files.files().size()) - descriptorsKept
                            : inodesHeldOpen;
    const qint64 most = std::min(room, inodesHeldOpen);
    int error = 0;
    for (qint64 made = 0; made < most && !job.cancelled(); ++made) {
        UniqueFd file = files.makeUnnamed();
        if (!file) {
            error = errno;
            break;
        }
        files.hold(std::move(file));
    }
    // No inode left, or none allowed: done. Else the rest by name.
    if (error != ENOSPC && error != EDQUOT && !job.cancelled() && files.makeEmptyFilesFolder()) {
        while (!job.cancelled() && files.addEmptyFile()) {
        }
    }
    // The new inodes go to the disk while they are held.
    ::syncfs(folder.fd());
    struct statvfs fileSystem;
    if (::fstatvfs(folder.fd(), &fileSystem) != 0)
        return -1;
    return qint64(::geteuid() == 0 ? fileSystem.f_ffree : fileSystem.f_favail);
}

} // namespace purgex
