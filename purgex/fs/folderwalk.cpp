#include "fs/folderwalk.h"

#include "fs/heldfolder.h"
#include "fs/statx.h"

#include <cerrno>

namespace purgex {

FolderWalk::Frame::~Frame()
{
    // The top's holder stays open for whoever holds it.
    if (borrowed)
        fd.release();
}

FolderWalk::FolderWalk(const HeldFolder &holder, const QByteArray &name, int modifyError)
{
    Frame top;
    top.fd.reset(holder.fd());
    top.borrowed = true;
    top.status = holder.status();
    top.name = holder.path();
    top.modifyError = modifyError >= 0 ? modifyError : purgex::modifyError(holder.fd(), holder.status());
    top.entries.assign(name);
    m_frames.push_back(std::move(top));
}

FolderWalk::Step FolderWalk::next()
{
    Frame &frame = m_frames.back();
    if (frame.next == frame.entries.size())
        return Step::FolderDone;
    m_type = frame.entries.typeAt(frame.next);
    m_name = frame.entries.at(frame.next++);
    return Step::Entry;
}

bool FolderWalk::enter(const char *name, const struct statx &looked)
{
    Frame entered;
    entered.fd.reset(openAt(name, O_RDONLY | O_DIRECTORY));
    if (!entered.fd)
        return false;
    // What was opened must be what was looked at: not a folder swapped in meanwhile.
    if (!lookUp(entered.fd.get(), &entered.status) || !sameObject(entered.status, looked)) {
        errno = 0;
        return false;
    }
    if (!entered.entries.read(entered.fd.get()))
        return false;
    entered.name = name;
    entered.modifyError = modifyError(entered.fd.get(), entered.status);
    if (m_frames.size() >= maxOpenFolders)
        letFarthestGo();
    m_frames.push_back(std::move(entered));
    return true;
}

int FolderWalk::folderAbove()
{
    Frame &above = m_frames[m_frames.size() - 2];
    if (above.fd)
        return above.fd.get();
    // Found again through "..", and only if it is still the folder the walk came from.
    UniqueFd found(openAt("..", O_RDONLY | O_DIRECTORY));
    struct statx status;
    if (!found || !lookUp(found.get(), &status) || !sameObject(status, above.status)) {
        if (found)
            errno = 0;
        return -1;
    }
    above.fd = std::move(found);
    return above.fd.get();
}

void FolderWalk::leave()
{
    m_frames.pop_back();
}

int FolderWalk::openAt(const char *name, int flags)
{
    int fd;
    do
        fd = ::openat(folder(), name, flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EMFILE && letFarthestGo());
    return fd;
}

bool FolderWalk::letFarthestGo()
{
    // The top's holder and the folder at hand stay open.
    for (size_t i = 1; i + 1 < m_frames.size(); ++i) {
        if (m_frames[i].fd) {
            m_frames[i].fd.reset();
            return true;
        }
    }
    return false;
}

QByteArray FolderWalk::pathOf(const char *name) const
{
    QByteArray path = m_frames.front().name;
    auto append = [&path](const char *component) {
        if (!path.endsWith('/'))
            path += '/';
        path += component;
    };
    for (size_t i = 1; i < m_frames.size(); ++i)
        append(m_frames[i].name.constData());
    if (name)
        append(name);
    return path;
}

} // namespace purgex
