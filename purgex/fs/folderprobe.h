// Folders opened by child processes of ours, one for each path: a file system that never
// answers (a FUSE program stopped, a network share gone) keeps only its child waiting, never
// purgex.
#ifndef FOLDERPROBE_H
#define FOLDERPROBE_H

#include "fs/heldfolder.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace purgex {

class FolderProbe
{
public:
    struct Folder
    {
        QByteArray path;
        bool answered = false;  // else nothing of it was looked at
        HeldFolderPointer held; // null where there is no folder there (errno in `error`)
        int error = 0;
    };

    // Starts opening each of `paths` (absolute; links on the way followed, as the system
    // resolves them), each by a process of its own.
    explicit FolderProbe(const QList<QByteArray> &paths);
    // Gives up what has not answered.
    ~FolderProbe();
    FolderProbe(const FolderProbe &) = delete;
    FolderProbe &operator=(const FolderProbe &) = delete;

    // Each folder, in the order given: what answered within `waitMs` of the start, and
    // whatever else has answered by the time this is called.
    std::vector<Folder> collect(int waitMs);

private:
    struct Probe;
    std::vector<Probe> m_probes;
    qint64 m_started = 0;
};

} // namespace purgex

#endif // FOLDERPROBE_H
