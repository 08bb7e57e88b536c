#include "trash/trashflow.h"

#include "desktop/desktopcopies.h"
#include "fs/paths.h"
#include "fs/storageprobe.h"
#include "gui/boxes.h"
#include "removal/removalflow.h"
#include "removal/shownpath.h"
#include "text/console.h"
#include "text/shown.h"
#include "trash/trashcaches.h"
#include "trash/trashfolders.h"

#include <QCoreApplication>
#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <algorithm>

#include <functional>
#include <memory>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(TrashFlow)
};

// A Trash listed within this long is asked about as a whole; a larger one, or one with a
// volume slow to answer, gets its question as soon as an item of it is known, and the rest of
// the question follows.
constexpr int wholeListingMs = 30;

// The question's head and notes for what was listed, with what is left as it is.
void describe(Removal *removal, TrashFolders::Contents contents, const TrashFolders &trash)
{
    removal->leftAlone = trash.leftText() + leaveMountedItems(&contents.items);
    const qint64 items = qint64(contents.items.size());
    const qint64 records = qint64(contents.strayRecords.size());
    // Records of no item name where removed files were: they are part of the Trash too, and go
    // last.
    if (items > 0) {
        removal->head = Words::tr("Are you sure you want to securely remove the %Ln item(s) in the Trash?", nullptr,
                                    pluralCount(items));
        if (records > 0)
            removal->notes.append(Words::tr("%Ln record(s) of items no longer in the Trash, which still name where "
                                              "they came from, go too.",
                                              nullptr, pluralCount(records)));
    } else {
        removal->head = Words::tr("The Trash holds no items, but %Ln record(s) of items no longer there, which still "
                                    "name where they came from. Are you sure you want to securely remove them?",
                                    nullptr, pluralCount(records));
    }
    removal->targets = std::move(contents.items);
    removal->targets.reserve(removal->targets.size() + contents.strayRecords.size());
    removal->targets.insert(removal->targets.end(), std::make_move_iterator(contents.strayRecords.begin()),
                            std::make_move_iterator(contents.strayRecords.end()));
}

} // namespace

int runEmptyTrash(bool canAsk)
{
    // Listed once, through the trash folders' handles, on a thread of its own: the question
    // counts what the removal then takes, and nothing that came or changed meanwhile.
    const TrashFolders trash = TrashFolders::ofCurrentUser();
    TrashFolders::Contents contents;
    std::vector<SizeCache> sizeCaches;
    QAtomicInteger<qint64> listed;
    const std::function<void()> list = [&] {
        contents = trash.contents(&listed);
        sizeCaches = trash.sizeCaches();
    };
    const std::unique_ptr<QThread> lister(QThread::create(list));
    lister->start();
    // No thread to be had: listed here, and the question after it.
    const bool listedHere = !lister->isRunning() && !lister->isFinished();
    if (listedHere)
        list();
    const auto finished = [&] { return listedHere || lister->isFinished(); };
    QElapsedTimer clock;
    clock.start();
    while (!finished() && !lister->wait(1)) {
        if (canAsk && clock.elapsed() >= wholeListingMs && listed.loadRelaxed() > 0)
            break;
    }

    Removal removal;
    // What the desktop keeps of the items besides them, as it is now: what goes with them is
    // counted in the question, and removed with them; the caches come first once listed.
    removal.companions.push_back(DesktopCopies::ofCurrentUser());
    const auto takeCaches = [&] {
        removal.companions.insert(removal.companions.begin(), std::make_shared<TrashCaches>(std::move(sizeCaches)));
    };
    if (!finished()) {
        // Something is there to ask about: the question comes up, and names all of it once it
        // is listed.
        removal.head = Words::tr("Are you sure you want to securely remove everything in the Trash?");
        const int status = confirmAndRemove(removal, [&] {
            if (!finished())
                return false;
            lister->wait();
            describe(&removal, std::move(contents), trash);
            takeCaches();
            return true;
        });
        lister->wait();
        return status;
    }

    // What is not the Trash's, or can't be told to be, is left as it is, and said.
    describe(&removal, std::move(contents), trash);
    takeCaches();
    if (removal.targets.empty()) {
        if (removal.leftAlone.isEmpty()) {
            tell(Words::tr("The Trash is empty."), false, canAsk);
            return 0;
        }
        tell(Words::tr("Nothing was removed from the Trash.") + QLatin1Char('\n')
                 + removal.leftAlone.join(QLatin1Char('\n')),
             true, canAsk);
        return 1;
    }
    if (!canAsk) {
        printError(Words::tr("No display to ask for confirmation on: nothing was removed."));
        return 1;
    }
    return confirmAndRemove(removal);
}

QStringList leaveMountedItems(RemovalTargets *targets)
{
    QStringList lines;
    for (const RemovalTarget &target : *targets) {
        if (!target.mountedOn)
            continue;
        const QString source = mountSource(target.entry.status.mount);
        lines.append(Words::tr("%1 was left in the Trash as it is: another file system (%2) is mounted on it.")
                         .arg(shownPath(target), source.isEmpty() ? Words::tr("unknown source") : source));
    }
    if (!lines.isEmpty())
        targets->erase(std::remove_if(targets->begin(), targets->end(),
                                      [](const RemovalTarget &target) { return target.mountedOn; }),
                       targets->end());
    return lines;
}

} // namespace purgex
