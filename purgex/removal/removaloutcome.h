// What a removal did, as the worker leaves it once its thread has ended.
#ifndef REMOVALOUTCOME_H
#define REMOVALOUTCOME_H

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace purgex {

struct RemovalOutcome
{
    // Files removed of what was chosen, and the bytes overwritten in them (in one whose name
    // could not be taken away too): what goes with them is not counted.
    qint64 filesRemoved = 0;
    qint64 bytesRemoved = 0;
    // Chosen files that were only unlinked because they keep other names: their data is
    // still there.
    int filesKeptByOtherNames = 0;
    // What had changed or gone when the removal came to it, left as it is.
    QList<QByteArray> skippedPaths;
    // After a stop, what the user chose that is still there, whole or in part.
    QList<QByteArray> leftPaths;
    // Top paths that are mount points: their contents are gone, they themselves stay.
    QList<QByteArray> mountPointsKept;
    // Targets that went only while another name was still free (records of Trash items
    // gone), and went.
    qint64 strayRecordsRemoved = 0;
    // What went with a target in the same step (a record) and was only unlinked, for it has
    // other names: its data stays under them.
    QList<QByteArray> companionsWithOtherNames;
    // What the companions (the Trash's caches, the desktop's copies) say of what went with the
    // removal, in their order: done, and left so that the removal is unfinished.
    QStringList companionLines;
    QStringList companionUnfinished;
};

} // namespace purgex

#endif // REMOVALOUTCOME_H
