#include "fs/heldfolder.h"

#include "fs/paths.h"
#include "fs/statx.h"

#include <cerrno>

#include <unistd.h>

namespace purgex {

HeldFolder::HeldFolder(UniqueFd fd, const QByteArray &path, const struct statx &status)
    : m_fd(std::move(fd))
    , m_path(path)
    , m_status(status)
    , m_stableInodes(purgex::hasStableInodes(m_fd.get()))
{
}

HeldFolderPointer HeldFolder::openPath(const QByteArray &path)
{
    UniqueFd fd = openFolderPath(path);
    return fd ? adopt(std::move(fd), path) : nullptr;
}

HeldFolderPointer HeldFolder::adopt(UniqueFd fd, const QByteArray &path)
{
    struct statx status;
    if (!lookUp(fd.get(), &status))
        return nullptr;
    return std::make_shared<const HeldFolder>(std::move(fd), path, status);
}

HeldFolderPointer HeldFolder::openChild(const QByteArray &name) const
{
    if (name.isEmpty() || name.contains('/') || name.contains('\0') || name == "." || name == "..") {
        errno = ENOENT;
        return nullptr;
    }
    UniqueFd child(::openat(fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    return child ? adopt(std::move(child), *this, name) : nullptr;
}

HeldFolderPointer HeldFolder::adopt(UniqueFd fd, const HeldFolder &holder, const QByteArray &name)
{
    struct statx status;
    if (!lookUp(fd.get(), &status) || isMountRoot(status, holder.m_status)) {
        errno = EXDEV;
        return nullptr;
    }
    return std::make_shared<const HeldFolder>(std::move(fd), holder.pathOf(name), status);
}

QByteArray HeldFolder::pathOf(const QByteArray &name) const
{
    return m_path.endsWith('/') ? m_path + name : m_path + '/' + name;
}

QByteArray HeldFolder::resolvedPath() const
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd());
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
