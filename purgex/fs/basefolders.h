// The user's cache and data homes as they were when purgex started, and whether their file
// systems answered then.
#ifndef BASEFOLDERS_H
#define BASEFOLDERS_H

#include <QByteArray>

namespace purgex {

class BaseFolders
{
public:
    struct Folder
    {
        QByteArray path; // empty: none
        bool answered = true;
    };

    // Looks at both, each by a process of its own, for at most `waitMs` in all. One that does
    // not answer (a FUSE program stopped, a network share gone) would hold the toolkit's first
    // look at fonts for good: our own process is kept away from it, its variable pointed where
    // nothing can be, and it counts as not answered. Called once, before the toolkit starts;
    // without it both are taken as the environment names them now, as answered.
    static void settle(int waitMs);

    // $XDG_CACHE_HOME where absolute, else ~/.cache.
    static Folder cache();
    // $XDG_DATA_HOME where absolute, else ~/.local/share.
    static Folder data();
};

} // namespace purgex

#endif // BASEFOLDERS_H
