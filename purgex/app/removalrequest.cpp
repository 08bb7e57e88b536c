#include "app/removalrequest.h"

#include "desktop/desktopcopies.h"
#include "fs/paths.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "gui/boxes.h"
#include "gui/boxtext.h"
#include "removal/removalflow.h"
#include "text/console.h"
#include "text/shown.h"
#include "trash/trashcaches.h"
#include "trash/trashflow.h"
#include "trash/trashfolders.h"

#include <QCoreApplication>
#include <QApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(RemovalRequest)
};

bool exists(const QByteArray &path)
{
    struct stat status;
    return statPath(path, &status, true);
}

// The path the kernel finds an entry at now, its folder's resolved once in `resolved`.
QByteArray identityOf(const HeldEntry &entry, QHash<const HeldFolder *, QByteArray> *resolved)
{
    const HeldFolder *folder = entry.folder.get();
    if (!resolved->contains(folder))
        resolved->insert(folder, folder->resolvedPath());
    const QByteArray &above = (*resolved)[folder];
    return (above.endsWith('/') ? above : above + '/') + entry.name;
}

// Whether an entry is on a file system of this computer: not a share or an archive that GVfs
// shows as files (the server or GVfs decides what is written, and its files have no names of
// their own to wipe).
bool onThisComputer(const HeldEntry &entry, const QHash<quint64, QByteArray> &mountTypes)
{
    for (const quint64 mount : {entry.status.mount, mountOf(entry.folder->status())}) {
        if (mountTypes.value(mount) == "fuse.gvfsd-fuse")
            return false;
    }
    return true;
}

// Each target once, in the order given; one inside another given folder goes with it.
RemovalTargets withoutRepeats(const RemovalTargets &all)
{
    QHash<const HeldFolder *, QByteArray> resolved;
    QList<QByteArray> identities;
    QSet<QByteArray> folders;
    for (const RemovalTarget &target : all) {
        identities.append(identityOf(target.entry, &resolved));
        if (target.entry.status.isFolder())
            folders.insert(identities.last());
    }
    // A Trash item's record goes with its item, in the same step, when both are chosen.
    QSet<QByteArray> taken;
    for (const RemovalTarget &target : all) {
        if (!target.companion.isNull())
            taken.insert(identityOf(target.companion, &resolved));
    }
    RemovalTargets targets;
    for (size_t i = 0; i < all.size(); ++i) {
        const QByteArray &identity = identities.at(int(i));
        bool covered = taken.contains(identity);
        for (int slash = identity.indexOf('/', 1); slash > 0 && !covered; slash = identity.indexOf('/', slash + 1))
            covered = folders.contains(identity.left(slash));
        if (!covered) {
            taken.insert(identity);
            targets.push_back(all[i]);
        }
    }
    return targets;
}

QStringList displayPaths(const QList<QByteArray> &paths)
{
    QStringList shown;
    for (const QByteArray &path : paths)
        shown.append(displayPath(path));
    return shown;
}

} // namespace

int refuseRemoteSelection(bool canAsk)
{
    tell(Words::tr("Only files on this computer can be removed securely."), true, canAsk);
    return 1;
}

int runRemoval(const QList<QByteArray> &arguments, const QString &hint, bool canAsk)
{
    // Each path is looked up once, here: what the question shows is what the removal takes,
    // through the folder that holds it. A Trash item (a "trash:/" URI) is the item it names
    // in the user's own trash, and its record goes with it.
    Removal removal;
    QList<QByteArray> missing;
    bool root = false;
    std::unique_ptr<TrashFolders> trash;
    QHash<QByteArray, HeldFolderPointer> holders;
    for (const QByteArray &argument : arguments) {
        RemovalTarget target;
        if (argument.startsWith("trash:/")) {
            if (!trash)
                trash = std::make_unique<TrashFolders>(TrashFolders::ofCurrentUser());
            target = trash->targetOf(argument);
        } else if (!argument.isEmpty() && exists(argument)) {
            // A path counts only if it exists both as given and in the cleaned form that is
            // shown and removed ("missing/.." is not the current folder).
            const QByteArray path = cleanAbsolutePath(argument);
            if (path == "/") {
                root = true;
                continue;
            }
            if (exists(path))
                target = RemovalTarget::ofPath(path, &holders);
        }
        if (target.entry.isNull())
            missing.append(argument);
        else
            removal.targets.push_back(std::move(target));
    }
    if (!missing.isEmpty()) {
        printLine(hint);
        // A file manager's user never sees standard output; one at a terminal has just read it.
        if (canAsk && arguments.size() > 1)
            showBox(QMessageBox::Warning,
                    Words::tr("Nothing was removed: %n of the selected items do not exist.", nullptr, missing.size()),
                    Qt::PlainText, displayPaths(missing).join(QLatin1Char('\n')));
        else if (canAsk && !::isatty(STDOUT_FILENO))
            showBox(QMessageBox::Warning, Words::tr("Nothing was removed: %1 does not exist.")
                                              .arg(unbrokenPath(shortenedPath(missing.first(), QApplication::font("QMessageBox")))),
                    Qt::PlainText, displayPath(missing.first()));
        return 1;
    }
    // What GVfs shows as files (a share, an archive) is not on this computer.
    const QHash<quint64, QByteArray> types = mountTypes();
    if (std::any_of(removal.targets.cbegin(), removal.targets.cend(),
                    [&types](const RemovalTarget &target) { return !onThisComputer(target.entry, types); }))
        return refuseRemoteSelection(canAsk);
    if (!canAsk) {
        printError(Words::tr("No display to ask for confirmation on: nothing was removed."));
        return 1;
    }
    if (root) {
        showBox(QMessageBox::Warning, Words::tr("The root folder \"/\" is never removed."), Qt::PlainText);
        return 1;
    }
    removal.targets = withoutRepeats(removal.targets);
    removal.leftAlone = leaveMountedItems(&removal.targets);
    if (trash)
        removal.companions.push_back(std::make_shared<TrashCaches>(trash->sizeCaches()));
    // What the desktop keeps of the files besides them, as it is now: what goes with them is
    // counted in the question, and removed with them.
    removal.companions.push_back(DesktopCopies::ofCurrentUser());
    return confirmAndRemove(removal);
}

} // namespace purgex
