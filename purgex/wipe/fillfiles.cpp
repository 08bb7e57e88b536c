/*
 * Creates the files a fill needs, keeps them open, and frees them. makeUnnamed() and makeHidden()
 * only create: the caller hands the descriptor to hold(), with the name that stayed, if any, and
 * giveBack() closes and unlinks what is held, at the latest from the destructor. Empty files are
 * not kept open but numbered inside one folder, so makeEmptyFilesFolder() must succeed before
 * addEmptyFile() is called. removeLeftovers() needs no object and knows leftovers by name, owner
 * and content.
 */
#include "wipe/fillfiles.h"

#include "fs/folderlisting.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "fs/uniquefile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace purgex {

const QByteArray FillFiles::hiddenPrefix = QByteArrayLiteral(".purgex-wipe-");

FillFiles::FillFiles(const HeldFolder &folder)
    : m_folder(folder)
{
}

FillFiles::~FillFiles()
{
    giveBack();
}

UniqueFd FillFiles::makeUnnamed(int flags) const
{
    return UniqueFd(::openat(m_folder.fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC | flags, 0600));
}

UniqueFd FillFiles::makeHidden(QByteArray *kept) const
{
    const int folder = m_folder.fd();
    QByteArray name;
    UniqueFd fd = createUniqueFile(folder, hiddenPrefix, 0600, &name);
    if (fd && isOnFuse(folder)) {
        *kept = name;
        return fd;
    }
    // If the name can't be removed, the file is given up and its removal tried once more after the
    // close. The first error is put back, since both steps may change errno.
    if (fd && ::unlinkat(folder, name.constData(), 0) != 0) {
        const int error = errno;
        fd.reset();
        ::unlinkat(folder, name.constData(), 0);
        errno = error;
    }
    return fd;
}

int FillFiles::hold(UniqueFd file, const QByteArray &kept)
{
    // Both lists grow together: giveBack() pairs them by index.
    m_files.push_back(std::move(file));
    m_names.push_back(kept);
    return m_files.back().get();
}

bool FillFiles::makeEmptyFilesFolder()
{
    const QByteArray name = randomName(hiddenPrefix);
    if (::mkdirat(m_folder.fd(), name.constData(), 0700) != 0)
        return false;
    // Kept before the open, so that giveBack() removes the folder even when a later step here
    // fails.
    m_emptyFolderName = name;
    m_emptyFolder.reset(::openat(m_folder.fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct statx status;
    return m_emptyFolder && lookUp(m_emptyFolder.get(), &status) && deviceOf(status) == deviceOf(m_folder.status());
}

bool FillFiles::addEmptyFile()
{
    const UniqueFd file(::openat(m_emptyFolder.get(), QByteArray::number(m_emptyFiles).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file)
        return false;
    // Counted only once made, so the names to remove are exactly 0 to m_emptyFiles - 1.
    ++m_emptyFiles;
    return true;
}

bool FillFiles::giveBack()
{
    // A file with no name is freed by its close. A close that reports a write that failed (a
    // network or FUSE file system) frees it all the same.
    bool givenBack = true;
    for (size_t i = 0; i < m_files.size(); ++i) {
        m_files[i].reset();
        // A name already gone counts as given back.
        if (!m_names[i].isEmpty() && ::unlinkat(m_folder.fd(), m_names[i].constData(), 0) != 0 && errno != ENOENT)
            givenBack = false;
    }
    m_files.clear();
    m_names.clear();
    if (m_emptyFolderName.isEmpty())
        return givenBack;
    // Failures here show in the next step: a folder that still holds a file can't be removed.
    for (qint64 n = 0; n < m_emptyFiles && m_emptyFolder; ++n)
        ::unlinkat(m_emptyFolder.get(), QByteArray::number(n).constData(), 0);
    m_emptyFolder.reset();
    if (::unlinkat(m_folder.fd(), m_emptyFolderName.constData(), AT_REMOVEDIR) != 0)
        givenBack = false;
    // Forgotten even if the removal failed, so a second call has nothing to do and returns true.
    m_emptyFolderName.clear();
    m_emptyFiles = 0;
    return givenBack;
}

int FillFiles::removeLeftovers(int folder)
{
    int removed = 0;
    FolderListing names;
    if (!names.read(folder, FolderListing::Order::AsStored))
        return removed;
    for (int i = 0; i < names.size(); ++i) {
        if (!isRandomName(QByteArray::fromRawData(names.at(i), int(std::strlen(names.at(i)))), hiddenPrefix))
            continue;
        struct statx status;
        // Another user's file may bear such a name, and is left alone.
        if (!lookUp(folder, names.at(i), &status) || status.stx_uid != ::geteuid())
            continue;
        if (S_ISREG(status.stx_mode) && status.stx_nlink == 1 && ::unlinkat(folder, names.at(i), 0) == 0)
            ++removed;
        if (!S_ISDIR(status.stx_mode))
            continue;
        UniqueFd inner(::openat(folder, names.at(i), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct statx opened;
        FolderListing files;
        // The name may lead to another folder by the time it is opened, so the one opened is
        // compared with the one looked up.
        if (!inner || !lookUp(inner.get(), &opened) || !sameObject(opened, status)
            || !files.read(inner.get(), FolderListing::Order::AsStored))
            continue;
        // Ours only when it holds nothing else: anything in it that is not one of our empty
        // files keeps it, and them, as they are.
        const auto isOurs = [&inner](const char *name) {
            bool numbered = false;
            QByteArray(name).toULongLong(&numbered);
            struct statx file;
            return numbered && lookUp(inner.get(), name, &file) && S_ISREG(file.stx_mode) && file.stx_size == 0
                   && file.stx_nlink == 1;
        };
        bool all = true;
        for (int n = 0; n < files.size() && all; ++n)
            all = isOurs(files.at(n));
        // Starts only after every entry has passed. An empty folder passes too, and is removed
        // without adding to the count.
        for (int n = 0; n < files.size() && all; ++n) {
            if (::unlinkat(inner.get(), files.at(n), 0) == 0)
                ++removed;
        }
        inner.reset();
        if (all)
            ::unlinkat(folder, names.at(i), AT_REMOVEDIR);
    }
    return removed;
}

} // namespace purgex
