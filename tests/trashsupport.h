// Fixtures of the Trash tests: a home of the test's own with a Trash in it, layouts of trash
// folders, the user's own files named like what is in the Trash, and another program at work
// meanwhile.
#ifndef TRASHSUPPORT_H
#define TRASHSUPPORT_H

#include "testsupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

// A temporary folder with the stand-in shred on PATH, a home in it that is HOME for as long
// as it lives, and a folder beside the home for the user's other files.
struct TrashHome
{
    TrashHome();

    // A tmpfs of its own on the home, with `options`: false where that can't be had (not root).
    bool mountTmpfs(const char *options);
    // A tmpfs with `options` on a folder "volume" beside the home: false where that can't be had
    // (not root).
    bool mountVolume(const char *options);
    // The home trash as file managers fill it: four items, each with its record, one a folder
    // tree; a record of an item no longer there; the folders' size cache.
    void fill();

    QTemporaryDir dir;
    ShredStub stub;
    const QString home;
    const QString outside;
    QByteArray trash;
    QByteArray volume;
    MountGuard mounted;
    MountGuard volumeMounted;
    HomeOverride homeOverride;
};

// Runs `script` with sh, with $T and $O set: what another program does meanwhile.
void runShell(const QByteArray &script, const QByteArray &trash, const QString &outside);

// The user's own files outside the Trash, named like what is in it: made, and found as they were.
void makeVictims(const QString &outside);
void checkVictims(const QString &outside);

// Builds `layout` under `base`: "dir PATH [MODE [OWNER]]", "file PATH", "link PATH TARGET"; "U"
// in a path stands for `uid`.
bool buildLayout(const QString &base, const QStringList &layout, uid_t uid);

#endif // TRASHSUPPORT_H
