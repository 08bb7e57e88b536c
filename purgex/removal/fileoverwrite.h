// One file's contents overwritten by shred, through a handle of its own, and its name taken away
// as `shred -u` takes it.
#ifndef FILEOVERWRITE_H
#define FILEOVERWRITE_H

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>

namespace purgex {

class FolderWalk;

struct FileOverwrite
{
    enum class Result {
        Removed,    // overwritten, and its name gone
        Kept,       // overwritten, its name kept: the top of a mount the user named
        OtherNames, // it has other names: nothing was written, its caller unlinks this one
        Failed      // why in `error` and `reason`
    };
    Result result = Result::Failed;
    int error = 0;      // errno of the failure, when the system said one
    QString reason;     // why, as a line of rich text ("<br> ..."), when more is known
    qint64 written = 0; // bytes overwritten, also when its name could not be taken away
};

// Overwrites `name` of the walk's folder at hand, looked up as `looked`, with the shred program
// `shred` (its path), and only while it is what was looked up. The user's own read-only file is
// taken as `shred -f` takes it: made writable through the checked handle right before shred gets
// it, its mode given back if it stays. One whose overwrite needs more room than there is (sparse,
// or on copy-on-write storage) fails before anything is written. With `keepName`, only written.
// `whileRunning` is called with the descriptor shred writes through a few times a second while
// it runs: its offset, shared with shred's standard output, is how far shred has come.
FileOverwrite overwriteFile(FolderWalk &walk, const char *name, const struct statx &looked, bool keepName,
                            const QByteArray &shred, const std::function<void(int)> &whileRunning = {});

// How many times shred writes over a file as purgex has it do: its random passes and the last
// one of zeros.
int overwritePasses();

// Has shred overwrite the open file `fd` in place (its name is left to the caller): whether it
// did. shred holds the signals that end a process: a file is overwritten whole or not at all.
bool overwriteOpenFile(const QByteArray &shred, int fd, QByteArray *said = nullptr);

// Takes `name` out of `folder` as shred -u does: renames it in place to names of zeros, each
// shorter than the last, syncs the folder, and unlinks the last name. A zero name that is taken
// is skipped, never replaced.
bool wipeNameAndUnlink(int folder, const char *name);

} // namespace purgex

#endif // FILEOVERWRITE_H
