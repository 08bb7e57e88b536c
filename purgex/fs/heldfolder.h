// A folder held open from the question to the removal: whatever is done in it later goes
// through this handle, never through its path again.
#ifndef HELDFOLDER_H
#define HELDFOLDER_H

#include "fs/fd.h"

#include <QByteArray>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace purgex {

class HeldFolder;
// Shared by everything that lies in the folder; the handle closes with the last.
using HeldFolderPointer = std::shared_ptr<const HeldFolder>;

class HeldFolder
{
public:
    // Takes over `fd`, an open folder whose status is `status`; `path` is how it is shown.
    HeldFolder(UniqueFd fd, const QByteArray &path, const struct statx &status);
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;

    // The folder `path` names, links on the way followed as the system resolves them: the
    // folder the user named. Null with errno set when there is none.
    static HeldFolderPointer openPath(const QByteArray &path);
    // The folder `name` in this one, never through a link, and only when it is a folder on the
    // same file system. Null with errno set when there is none.
    HeldFolderPointer openChild(const QByteArray &name) const;
    // Takes over `fd`, opened as the folder `path` (links followed) or as `name` in `holder`
    // (no link followed): null, and `fd` closed, when it can't be looked at, or, in `holder`,
    // is on another file system.
    static HeldFolderPointer adopt(UniqueFd fd, const QByteArray &path);
    static HeldFolderPointer adopt(UniqueFd fd, const HeldFolder &holder, const QByteArray &name);

    int fd() const { return m_fd.get(); }
    const QByteArray &path() const { return m_path; }
    const struct statx &status() const { return m_status; }
    // Whether what it holds keeps its inode number for as long as it lives (not so on FAT,
    // exFAT and FUSE).
    bool hasStableInodes() const { return m_stableInodes; }
    // Where the kernel finds it now, no link on the way: the same for every path that leads
    // there. Its shown path when that can't be read.
    QByteArray resolvedPath() const;
    // The path of `name` in it, as it is shown.
    QByteArray pathOf(const QByteArray &name) const;

private:
    UniqueFd m_fd;
    QByteArray m_path;
    struct statx m_status;
    bool m_stableInodes;
};

} // namespace purgex

#endif // HELDFOLDER_H
