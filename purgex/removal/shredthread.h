// The worker that removes files and folder trees on a thread of its own.
#ifndef SHREDTHREAD_H
#define SHREDTHREAD_H

#include "removal/companion.h"
#include "removal/removaloutcome.h"
#include "removal/removaltarget.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <sys/types.h>

struct statx;

namespace purgex {
class FolderWalk;
}

// Outcome of a removal, as read through ShredThread::state() or ShredDialog::state().
enum ShredState : qint32 {
    Ok = 0,        // nothing has failed and no cancel was requested
    Cancelled = 1, // a cancel was requested
    Failed = 2     // removing a file or folder failed
};

class ShredThread : public QThread, private purgex::Remover
{
    Q_OBJECT

public:
    // What the user sees of a running removal: how many files are gone, how far it has
    // come (workOf() each removed file), and the name of the entry at hand.
    // Within a big file, the work moves as shred writes; where the pass at hand is known, it
    // is `pass` (from 1) of `passes`, and the file's own time left is guessed from its pace.
    struct Progress
    {
        qint64 filesRemoved = 0;
        qint64 work = 0;
        QByteArray name;
        int pass = 0; // 0: not known
        int passes = 0;
        qint64 fileMsLeft = 0; // 0: not known
    };

    // Removes each path in turn (bytes, as the system names them), the first failure or
    // a cancel stopping the rest. A relative path is taken against the current folder; each
    // is looked up when the removal comes to it.
    explicit ShredThread(const QList<QByteArray> &paths, QObject *parent = nullptr);
    // Removes each target in turn, through the folder that holds it, and only while it is
    // what was counted: one that changed or went meanwhile is left as it is. A target's
    // companion entry (a Trash item's record) goes right after it, even when a cancel came
    // meanwhile. Each of `companions` takes what goes with the targets as they go, and last.
    ShredThread(const purgex::RemovalTargets &targets, const purgex::RemovalCompanions &companions,
                QObject *parent = nullptr);
    ~ShredThread() override;

    int state() const;
    QString errorString() const;
    void cancel();
    Progress progress() const;
    // What the removal did. Read once the thread has ended.
    const purgex::RemovalOutcome &outcome() const { return m_outcome; }
    // The failure message with the path shown as `shownPath` (shortened, say); null unless
    // the state is Failed.
    QString errorString(const QString &shownPath) const;
    // The path of the entry that failed.
    QByteArray failedPath() const;

    // Why a file can't be overwritten: `name` needs `needed` bytes more, `free` are there; it
    // is sparse, or on copy-on-write storage.
    static QString shortfallText(const QString &name, qint64 needed, qint64 free, bool copyOnWrite);

protected:
    void run() override;

private:
    enum class Kind { File, Folder };
    // What the entries at hand count as: what the user chose, what goes with it in the same
    // step (a Trash item's record), or what a companion takes.
    enum class Counting { Chosen, Companion, Taken };

    // purgex::Remover, for the companions.
    bool removeCompanion(const purgex::HeldEntry &entry, bool *failed, bool *otherNames) override;
    bool removeWithTarget(const purgex::HeldEntry &entry) override;
    bool overwrite(int fd) override;
    bool stopped() const override { return !isOk(); }
    qint64 work() const override { return m_work; }
    void showWork(qint64 work) override;
    bool startEntry(const char *name) override;

    void removePath(const QByteArray &path);
    void removeTarget(size_t index);
    bool removeHeld(const purgex::HeldEntry &entry, const purgex::EntryStatus *expected, Counting counting,
                    bool evenIfCancelled = false, bool mayEmptyMount = false);
    bool companionMayGo(const purgex::HeldEntry &companion);
    void walk(purgex::FolderWalk &walk, bool evenIfCancelled);
    void removeEntry(purgex::FolderWalk &walk, const char *name);
    bool leaveFolder(purgex::FolderWalk &walk);
    void enterFolder(purgex::FolderWalk &walk, const char *name, const struct statx &status, bool keep);
    void shredFile(purgex::FolderWalk &walk, const char *name, const struct statx &status, bool keepName);
    void unlinkOnly(purgex::FolderWalk &walk, const char *name, dev_t device, ino_t inode, bool regularFile);
    void noteGone(const QByteArray &path, bool chosenFolder);
    int heldModifyError(const purgex::HeldFolder &folder);
    void findWhatIsLeft();
    bool isOk() const;
    void countRemoved(qint64 overwritten);
    void followOverwrite(int fd);
    void recordFailure(Kind kind, const QByteArray &path, int error, const QString &reason = QString());

    const QList<QByteArray> m_paths;
    const purgex::RemovalTargets m_targets;
    const purgex::RemovalCompanions m_companions;
    // The failure: what, where, and why when that is known (rich text).
    Kind m_failedKind = Kind::File;
    QByteArray m_failedPath;
    QString m_failedReason;
    qint32 m_state = Ok;
    // The entry at hand, kept without allocating: it changes for every entry.
    char m_currentName[256] = {};
    int m_currentLength = 0;
    qint64 m_shownFilesRemoved = 0;
    qint64 m_shownWork = 0;
    int m_shownPass = 0;
    int m_shownPasses = 0;
    qint64 m_shownFileMsLeft = 0;
    mutable QMutex m_mutex;

    // Used by the worker's thread alone.
    QByteArray m_shred;
    std::vector<std::unique_ptr<purgex::RemovalCompanion::Work>> m_companionWork;
    purgex::RemovalOutcome m_outcome;
    qint64 m_work = 0;
    std::set<std::pair<dev_t, ino_t>> m_keptByOtherNames;
    // The big file that shred writes at hand: its size, the passes shred makes over it and
    // those it has finished, where it was last seen, how often it was seen in this pass,
    // whether every pass was seen often enough for none to have gone by unseen, and since when
    // shred writes it.
    struct Followed
    {
        qint64 size = 0;
        int passes = 0;
        int passesDone = 0;
        qint64 position = 0;
        int seenInPass = 0;
        bool passKnown = true;
        QElapsedTimer clock;
    } m_followed;
    // Why the entries of a held folder can't be removed (0: they can), asked once for each
    // while the targets hold it.
    QHash<const purgex::HeldFolder *, int> m_heldModifyErrors;
    // The top entry at hand: what it must still be (null: whatever is there), whether it
    // turned out changed, whether it is gone, and how it counts.
    const purgex::EntryStatus *m_expected = nullptr;
    bool m_topSkipped = false;
    bool m_topGone = false;
    Counting m_counting = Counting::Chosen;
    bool m_mayEmptyMount = false; // the top entry is a mount point the user named
    bool m_keepTop = false;       // the folder entered at the top is such a mount point
    size_t m_targetsReached = 0;
    // The top entry's name as the user knows it, when that is another (a Trash item's).
    QByteArray m_topShownName;
    // What a companion's removal ran into: a failure, or other names of the file.
    bool m_takenFailed = false;
    bool m_takenOtherNames = false;
};

#endif // SHREDTHREAD_H
