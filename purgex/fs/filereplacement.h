// A file of the user's replaced whole: a complete new file written beside it, synced, and
// renamed into place, so that a reader finds the old contents or the new, never a part.
#ifndef FILEREPLACEMENT_H
#define FILEREPLACEMENT_H

#include "fs/fd.h"

#include <QByteArray>

#include <sys/types.h>

namespace purgex {

// Until commit() the old file is as it was; a replacement that fails at any step, or is not
// committed, leaves nothing beside it. Every failure keeps its errno for the caller.
class FileReplacement
{
public:
    FileReplacement() = default;
    // Takes the new file away again, unless it was committed.
    ~FileReplacement() { discard(); }
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Makes the new file that is to replace `name` in the open folder `folder`: beside it,
    // under a hidden name of its own (".NAME." and random digits), with exactly the permission
    // bits `mode`. False with errno set when it can't be made so.
    bool begin(int folder, const QByteArray &name, mode_t mode);
    // Writes the whole of `contents` into it and syncs them to the disk.
    bool write(const QByteArray &contents);
    // Closes it (a close that reports a failed write fails), renames it over the old file, and
    // syncs the folder, so that the rename reaches the disk too.
    bool commit();
    // Takes the new file away; the old one stays as it is.
    void discard();

private:
    // discard(), with false for the step that failed.
    bool failed();

    int m_folder = -1;
    QByteArray m_name;
    QByteArray m_temporary; // empty once there is no new file
    UniqueFd m_file;
};

} // namespace purgex

#endif // FILEREPLACEMENT_H
