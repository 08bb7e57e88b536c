#include "trashflow.h"

#include "paths.h"
#include "removalflow.h"
#include "trashfolders.h"

#include <QObject>

int runEmptyTrash(bool canAsk)
{
    // Listed once, through the trash folders' handles: the question counts what the removal
    // then takes, and nothing that came or changed meanwhile.
    const TrashFolders trash = TrashFolders::ofCurrentUser();
    TrashFolders::Contents contents = trash.contents();
    // What is not the Trash's, or can't be told to be, is left as it is, and said.
    Removal removal;
    removal.leftAlone = trash.leftText() + leaveMountedItems(&contents.items);
    const qint64 items = qint64(contents.items.size());
    const qint64 records = qint64(contents.strayRecords.size());
    if (items == 0 && records == 0) {
        if (removal.leftAlone.isEmpty()) {
            tell(QObject::tr("The Trash is empty."), false, canAsk);
            return 0;
        }
        tell(QObject::tr("Nothing was removed from the Trash.") + QLatin1Char('\n') + removal.leftAlone.join(QLatin1Char('\n')),
             true, canAsk);
        return 1;
    }
    if (!canAsk) {
        printError(QObject::tr("No display to ask for confirmation on: nothing was removed."));
        return 1;
    }
    // Records of no item name where removed files were: they are part of the Trash too, and go
    // last.
    const QString strays = QObject::tr("%Ln record(s) of items no longer in the Trash, which still name where they "
                                       "came from, go too.",
                                       nullptr, pluralCount(records));
    if (items > 0) {
        removal.head = QObject::tr("Are you sure you want to securely remove the %Ln item(s) in the Trash?", nullptr,
                                   pluralCount(items));
        if (records > 0)
            removal.notes.append(strays);
    } else {
        removal.head = QObject::tr("The Trash holds no items, but %Ln record(s) of items no longer there, which still "
                                   "name where they came from. Are you sure you want to securely remove them?",
                                   nullptr, pluralCount(records));
    }
    removal.targets = std::move(contents.items);
    removal.targets.reserve(removal.targets.size() + contents.strayRecords.size());
    removal.targets.insert(removal.targets.end(), std::make_move_iterator(contents.strayRecords.begin()),
                           std::make_move_iterator(contents.strayRecords.end()));
    removal.sizeCaches = trash.sizeCaches();
    return confirmAndRemove(removal);
}
