// Folders opened by child processes of ours, one for each path: a file system that never
// answers (a FUSE program stopped, a network share gone) keeps only its child waiting, never
// purgex.
#ifndef FOLDERPROBE_H
#define FOLDERPROBE_H

#include "fs/fd.h"
#include "fs/heldfolder.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace purgex {

class FolderProbe
{
public:
    // What each child opens after its path: the folder `name` in the one opened before it by
    // the step `parent` (0: the path itself; a step n is the handle n), never through a link.
    struct Step
    {
        int parent;
        QByteArray name;
    };

    struct Handles
    {
        QByteArray path;
        bool answered = false; // else nothing of it was looked at
        int error = 0;         // why the path itself did not open
        // The path's handle, then each step's, in order: an empty one for what did not open.
        std::vector<UniqueFd> handles;
    };

    struct Folder
    {
        QByteArray path;
        bool answered = false;  // else nothing of it was looked at
        HeldFolderPointer held; // null where there is no folder there (errno in `error`)
        int error = 0;
    };

    // Starts opening each of `paths` (absolute; links on the way followed, as the system
    // resolves them), then `steps` from each, each path by a process of its own.
    explicit FolderProbe(const QList<QByteArray> &paths, const std::vector<Step> &steps = {});
    // Gives up what has not answered.
    ~FolderProbe();
    FolderProbe(const FolderProbe &) = delete;
    FolderProbe &operator=(const FolderProbe &) = delete;

    // Each path, in the order given: what answered within `waitMs` of the start, and whatever
    // else has answered by the time this is asked (after a long listing, say).
    std::vector<Handles> collectHandles(int waitMs);
    // The same for probes without steps: the folders held.
    std::vector<Folder> collect(int waitMs);

private:
    struct Probe;
    std::vector<Probe> m_probes;
    std::vector<Step> m_steps;
    qint64 m_started = 0;
};

} // namespace purgex

#endif // FOLDERPROBE_H
