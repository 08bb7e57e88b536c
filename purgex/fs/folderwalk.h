// The one walk through a folder tree: depth first, every name looked up in the open folder that
// holds it, never through a link, never into a folder other than the one looked at. It hands
// out what it finds; what to do with each entry is its caller's.
#ifndef FOLDERWALK_H
#define FOLDERWALK_H

#include "fs/fd.h"
#include "fs/folderlisting.h"

#include <QByteArray>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace purgex {

class HeldFolder;

class FolderWalk
{
public:
    // Folder handles a walk holds at once, fewer when the process runs short of descriptors;
    // the folders further up are found again through "..".
    static constexpr size_t maxOpenFolders = 64;

    // What the walk is at.
    enum class Step {
        Entry,     // an entry of the folder at hand: name()
        FolderDone // every entry of the folder at hand was handed out
    };

    // Starts in `holder`, held open by its caller for the walk's lifetime, with its one entry
    // `name`: the top of the tree, which the walk enters only when told to. `modifyError` is why
    // entries may not be removed from the holder, where its caller knows it (-1: looked at here).
    FolderWalk(const HeldFolder &holder, const QByteArray &name, int modifyError = -1);
    FolderWalk(const FolderWalk &) = delete;
    FolderWalk &operator=(const FolderWalk &) = delete;

    // The next step. The first folder done is the top's holder, depth 1: the walk is over.
    Step next();
    // The entry just handed out, and what its folder said it is (DT_DIR and the like;
    // DT_UNKNOWN when it did not say).
    const char *name() const { return m_name; }
    unsigned char nameType() const { return m_type; }
    // The folder at hand, 1 for the top's holder: its handle, its status as it was checked when
    // it was opened, and why entries may not be removed from it (0: they may).
    size_t depth() const { return m_frames.size(); }
    int folder() const { return m_frames.back().fd.get(); }
    const struct statx &folderStatus() const { return m_frames.back().status; }
    int folderModifyError() const { return m_frames.back().modifyError; }
    // Whether the folder at hand is the top's holder, or right below it.
    bool atTop() const { return m_frames.size() == 1; }

    // Goes into the folder `name` of the folder at hand, looked up as `looked`: opened without
    // following a link, only while it is what was looked up, and listed. False with errno set
    // when it can't be (0: it is no longer what was looked up).
    bool enter(const char *name, const struct statx &looked);

    // For a folder done below the top's holder: the folder above it, held again through ".."
    // where it was let go, and only while it is the folder the walk came from; -1 with errno set
    // (0: another folder is there now).
    int folderAbove();
    // The done folder's name in the folder above.
    const QByteArray &folderName() const { return m_frames.back().name; }
    // Lets the done folder go: the walk goes on in the folder above.
    void leave();

    // openat() for the walk's caller, for anything in the folder at hand: never through a link
    // or onto a terminal, and with a descriptor to spare when the process has none left.
    int openAt(const char *name, int flags);

    // The path of `name` in the folder at hand, or without a name, of the folder itself.
    QByteArray pathOf(const char *name = nullptr) const;

private:
    struct Frame
    {
        UniqueFd fd;
        bool borrowed = false; // the top's holder, its caller's own
        struct statx status = {};
        QByteArray name; // in the folder above; for the top's holder, its path
        FolderListing entries;
        int next = 0;
        int modifyError = 0;
        ~Frame();
        Frame() = default;
        Frame(Frame &&) = default;
        Frame &operator=(Frame &&) = default;
    };

    bool letFarthestGo();

    std::vector<Frame> m_frames;
    const char *m_name = nullptr;
    unsigned char m_type = 0;
};

} // namespace purgex

#endif // FOLDERWALK_H
