#include "fs/heldfolder.h"

#include "fs/paths.h"
#include "fs/statx.h"

#include <cerrno>

#include <unistd.h>

namespace purgex {

HeldFolder::HeldFolder(int fd, const QByteArray &path, const struct statx &status)
    : m_fd(fd)
    , m_path(path)
    , m_status(status)
    , m_stableInodes(purgex::hasStableInodes(fd))
{
}

HeldFolder::~HeldFolder()
{
    ::close(m_fd);
}

HeldFolderPointer HeldFolder::openPath(const QByteArray &path)
{
    const int fd = openFolderPath(path);
    return fd < 0 ? nullptr : adopt(fd, path);
}

HeldFolderPointer HeldFolder::adopt(int fd, const QByteArray &path)
{
    struct statx status;
    if (!lookUp(fd, &status)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    return std::make_shared<const HeldFolder>(fd, path, status);
}

HeldFolderPointer HeldFolder::openChild(const QByteArray &name) const
{
    if (name.isEmpty() || name.contains('/') || name.contains('\0') || name == "." || name == "..") {
        errno = ENOENT;
        return nullptr;
    }
    const int fd = ::openat(m_fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? nullptr : adopt(fd, *this, name);
}

HeldFolderPointer HeldFolder::adopt(int fd, const HeldFolder &holder, const QByteArray &name)
{
    struct statx status;
    if (!lookUp(fd, &status) || isMountRoot(status, holder.m_status)) {
        ::close(fd);
        errno = EXDEV;
        return nullptr;
    }
    return std::make_shared<const HeldFolder>(fd, holder.pathOf(name), status);
}

QByteArray HeldFolder::pathOf(const QByteArray &name) const
{
    return m_path.endsWith('/') ? m_path + name : m_path + '/' + name;
}

QByteArray HeldFolder::resolvedPath() const
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_fd);
    QByteArray target(4096, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return m_path;
        if (length < target.size())
            return target.left(int(length));
        target.resize(target.size() * 2);
    }
}

} // namespace purgex
