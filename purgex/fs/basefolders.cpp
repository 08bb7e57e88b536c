#include "fs/basefolders.h"

#include "fs/folderprobe.h"
#include "fs/userfolders.h"

#include <QtGlobal>

#include <utility>

namespace purgex {

namespace {

struct Settled
{
    bool done = false;
    BaseFolders::Folder cache;
    BaseFolders::Folder data;
};

Settled &settled()
{
    static Settled folders;
    return folders;
}

BaseFolders::Folder now(const char *variable, const char *underHome)
{
    return {xdgBaseFolder(variable, underHome), true};
}

} // namespace

void BaseFolders::settle(int waitMs)
{
    Settled &folders = settled();
    folders.cache = now("XDG_CACHE_HOME", ".cache");
    folders.data = now("XDG_DATA_HOME", ".local/share");
    folders.done = true;
    QList<QByteArray> paths;
    for (const Folder *folder : {&folders.cache, &folders.data}) {
        if (!folder->path.isEmpty())
            paths.append(folder->path);
    }
    FolderProbe probe(paths);
    for (const FolderProbe::Folder &probed : probe.collect(waitMs)) {
        if (probed.answered)
            continue;
        // Fonts, and whatever else the toolkit keeps there, are then looked for where nothing
        // can be: a folder can't be made in a device.
        for (auto [folder, variable] : {std::pair<Folder *, const char *>{&folders.cache, "XDG_CACHE_HOME"},
                                        {&folders.data, "XDG_DATA_HOME"}}) {
            if (folder->path == probed.path) {
                folder->answered = false;
                qputenv(variable, QByteArrayLiteral("/dev/null"));
            }
        }
    }
}

BaseFolders::Folder BaseFolders::cache()
{
    return settled().done ? settled().cache : now("XDG_CACHE_HOME", ".cache");
}

BaseFolders::Folder BaseFolders::data()
{
    return settled().done ? settled().data : now("XDG_DATA_HOME", ".local/share");
}

} // namespace purgex
