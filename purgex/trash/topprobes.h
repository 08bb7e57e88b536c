// The trash folders on the tops of mounted file systems, opened by child processes of ours:
// a file system that never answers (a FUSE program stopped, a network share gone) keeps only
// its child waiting, never purgex.
#ifndef TOPPROBES_H
#define TOPPROBES_H

#include "fs/folderprobe.h"
#include "fs/heldfolder.h"

#include <QByteArray>
#include <QList>

#include <vector>

#include <sys/types.h>

namespace purgex {

class TopProbes
{
public:
    // What one top holds for the user: ".Trash", ".Trash/$uid" and ".Trash-$uid", each null
    // where there is no such real folder on the same file system.
    struct Top
    {
        QByteArray path;
        bool answered = false; // else nothing of it was looked at
        HeldFolderPointer top, shared, sharedOwn, own;
    };

    // Starts looking at each of `tops` (as the mount table names them) for the user `uid`; what
    // has not answered is given up with it.
    TopProbes(const QList<QByteArray> &tops, uid_t uid);

    // Each top, in the order given: those that have answered by now, and the others once
    // they answer or `waitMs` have passed since the probes started.
    std::vector<Top> collect(int waitMs);

private:
    const QByteArray m_user;
    FolderProbe m_probe;
};

} // namespace purgex

#endif // TOPPROBES_H
