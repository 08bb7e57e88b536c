// A read-only pass over what a removal will take, on a thread of its own: how much there
// is, and what would stop the removal halfway.
#ifndef TREESURVEY_H
#define TREESURVEY_H

#include "fs/storageprobe.h"
#include "removal/companion.h"
#include "removal/removaltarget.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QList>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QThread>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <sys/types.h>

namespace purgex {

class TreeSurvey : public QThread
{
    Q_OBJECT

public:
    // A file whose overwrite needs more room than its file system has.
    struct Shortfall
    {
        QByteArray path;
        qint64 needed = 0; // bytes that overwriting it adds to its file system
        qint64 free = 0;   // bytes free there
        bool copyOnWrite = false; // else it is sparse
    };

    struct Findings
    {
        // What the user chose; records that go with it are not counted here.
        qint64 files = 0; // everything that is not a folder
        qint64 folders = 0;
        qint64 bytes = 0;          // that the removal overwrites
        qint64 work = 0;           // the removal's length, as ShredThread::Progress::work counts it, records included
        // What the removal stops at counts the records too.
        int unwritableFiles = 0;   // another user's, and not ours to write
        int protectedFiles = 0;    // immutable or append-only: no one may change them
        int lockedFolders = 0;     // whose entries we may not remove
        int lockedInFolder = 0;    // chosen, in a folder whose entries we may not remove
        int otherFileSystems = 0;  // mounted inside the tree: the removal stops there
        QList<Shortfall> shortfalls; // the first few
        int shortfallFiles = 0;
        // What the companions found to go with the chosen files, as the question says it of
        // what was chosen (a line each: "and its 5 thumbnails", "and their ..."), and what of
        // it would stay.
        std::array<QStringList, 3> goesWith; // by Chosen
        QString goesWithText(Chosen chosen) const { return goesWith[size_t(chosen)].join(QLatin1Char('\n')); }
        QStringList companionLines;
        bool lowerBound = false; // some entries could not be looked at: there is more
        bool complete = false;
    };

    // What the removal takes, as it takes it, and what each of `companions` would take with it;
    // the targets must outlive the survey.
    explicit TreeSurvey(const RemovalTargets &targets, const RemovalCompanions &companions = {}, QObject *parent = nullptr);
    // The entries that absolute, cleaned paths name now.
    explicit TreeSurvey(const QList<QByteArray> &paths, QObject *parent = nullptr);
    // Stops the pass and waits for it.
    ~TreeSurvey() override;

    void cancel() { m_cancelled.storeRelaxed(1); }
    // What has been counted so far, while the pass runs.
    struct Count
    {
        qint64 files = 0;
        qint64 folders = 0;
        qint64 bytes = 0;
    };
    Count countSoFar() const
    {
        return {m_filesSoFar.loadRelaxed(), m_foldersSoFar.loadRelaxed(), m_bytesSoFar.loadRelaxed()};
    }
    // Read once the thread has ended.
    Findings findings() const { return m_findings; }

    static constexpr int shortfallsListed = 5;

protected:
    void run() override;

private:
    bool surveyTop(const HeldEntry &entry, bool chosen);
    // Counts a file of `folder`; `pathOf` gives its path, when that is wanted.
    void countFile(int folder, const std::function<QByteArray()> &pathOf, const char *name, const struct statx &status,
                   bool mountPoint, bool chosen);
    bool cancelled() const { return m_cancelled.loadRelaxed() != 0; }
    void seen(const QByteArray &path, bool chosenFolder);

    RemovalTargets m_resolved; // what the paths name
    const RemovalTargets &m_targets;
    const RemovalCompanions m_companions;
    QAtomicInt m_cancelled;
    QAtomicInteger<qint64> m_filesSoFar, m_foldersSoFar, m_bytesSoFar;
    Findings m_findings;
    // Used by the thread alone.
    uid_t m_user = 0;
    QHash<dev_t, Room> m_room;
    // Names seen so far of the files that have several.
    QHash<QPair<dev_t, ino_t>, nlink_t> m_namesSeen;
    // The folders of records looked at so far.
    QSet<const HeldFolder *> m_recordFolders;
    // The companions' looks, and whether the target at hand is one they look along with.
    std::vector<std::unique_ptr<RemovalCompanion::Survey>> m_companionSurveys;
    bool m_lookingAlong = false;
    // Whether entries may be removed from the folders that hold chosen entries, as looked at.
    QHash<const HeldFolder *, bool> m_lockedHolders;
};

} // namespace purgex

#endif // TREESURVEY_H
