#include "fs/filereplacement.h"

#include "fs/uniquefile.h"
#include "fs/writeall.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purgex {

bool FileReplacement::begin(int folder, const QByteArray &name, mode_t mode)
{
    discard();
    m_folder = folder;
    m_name = name;
    // Made for the owner alone, then given its mode whatever the umask.
    m_file = createUniqueFile(folder, '.' + name.left(200) + '.', 0600, &m_temporary);
    if (!m_file)
        return false;
    return ::fchmod(m_file.get(), mode) == 0 || failed();
}

bool FileReplacement::write(const QByteArray &contents)
{
    if (!m_file) {
        errno = EBADF;
        return false;
    }
    return (writeAll(m_file.get(), contents.constData(), contents.size()) && ::fsync(m_file.get()) == 0) || failed();
}

bool FileReplacement::commit()
{
    if (!m_file) {
        errno = EBADF;
        return false;
    }
    if (::close(m_file.release()) != 0)
        return failed();
    if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0)
        return failed();
    m_temporary.clear();
    ::fsync(m_folder);
    return true;
}

void FileReplacement::discard()
{
    m_file.reset();
    if (m_temporary.isEmpty())
        return;
    const int error = errno;
    ::unlinkat(m_folder, m_temporary.constData(), 0);
    m_temporary.clear();
    errno = error;
}

bool FileReplacement::failed()
{
    discard();
    return false;
}

} // namespace purgex
