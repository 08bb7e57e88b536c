// The worker that removes files and folder trees on a thread of its own.
#ifndef SHREDTHREAD_H
#define SHREDTHREAD_H

#include "desktop/desktoptraces.h"
#include "removal/removaltarget.h"
#include "trash/sizecache.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>

#include <set>
#include <utility>
#include <vector>

#include <sys/types.h>

struct statx;

// Outcome of a removal, as read through ShredThread::state() or ShredDialog::state().
enum ShredState : qint32 {
    Ok = 0,        // nothing has failed and no cancel was requested
    Cancelled = 1, // a cancel was requested
    Failed = 2     // removing a file or folder failed
};

class ShredThread : public QThread
{
    Q_OBJECT

public:
    // What the user sees of a running removal: how many files are gone, how far it has
    // come (workOf() each removed file), and the name of the entry at hand.
    struct Progress
    {
        qint64 filesRemoved = 0;
        qint64 work = 0;
        QByteArray name;
    };

    // Removes each path in turn (bytes, as the system names them), the first failure or
    // a cancel stopping the rest. A relative path is taken against the current folder; each
    // is looked up when the removal comes to it.
    explicit ShredThread(const QList<QByteArray> &paths, QObject *parent = nullptr);
    // Removes each target in turn, through the folder that holds it, and only while it is
    // what was counted: one that changed or went meanwhile is left as it is. A target's
    // record goes right after it, even when a cancel came meanwhile. Last, the size caches
    // of the trash folders that the targets were in are kept in step.
    // With `traces`, what of them names or shows a removed file goes with it: thumbnails and
    // KDE's records right after each target, even after a stop, and GTK's records last.
    ShredThread(const purgex::RemovalTargets &targets, const std::vector<purgex::SizeCache> &sizeCaches,
                const purgex::DesktopTraces *traces = nullptr, QObject *parent = nullptr);
    ~ShredThread() override;

    int state() const;
    QString errorString() const;
    void cancel();
    Progress progress() const;
    // Files that were only unlinked because they keep other names: their data is still
    // there. Read once the thread has ended.
    int filesKeptByOtherNames() const;
    // Files removed of what was chosen, and the bytes overwritten in them (in one whose name
    // could not be taken away too): records and caches that go with it are not counted.
    // Read once the thread has ended.
    qint64 filesRemoved() const { return m_filesRemoved; }
    qint64 bytesRemoved() const { return m_bytesRemoved; }
    // What had changed or gone when the removal came to it, left as it is. Read once the
    // thread has ended.
    QList<QByteArray> skippedPaths() const { return m_skipped; }
    // Records of no item that were removed. Read once the thread has ended.
    qint64 strayRecordsRemoved() const { return m_strayRecordsRemoved; }
    // Thumbnails of removed files removed, and records of them as recent files taken out;
    // those that stay (removing them failed), and why GTK's list stays as it was, if it does.
    // Read once the thread has ended.
    int thumbnailsRemoved() const { return m_thumbnailsRemoved; }
    int recentRecordsRemoved() const { return m_recentRecordsRemoved; }
    QList<QByteArray> tracesLeft() const { return m_tracesLeft; }
    // Copies that were only unlinked, as they have other names: what they show stays there.
    QList<QByteArray> tracesWithOtherNames() const { return m_tracesWithOtherNames; }
    // Records of removed files in GTK's list, when the list is left as it is.
    int recordsLeftInList() const { return m_recordsLeftInList; }
    QString listError() const { return m_listError; }
    // Size caches that were no regular file or too large to read, and were removed. Read once
    // the thread has ended.
    QList<QByteArray> damagedCachesRemoved() const { return m_damagedCaches; }
    // Size caches too large to read that stay: they hold more than is overwritten for one, or
    // overwriting them was stopped or failed. Read once the thread has ended.
    QList<QByteArray> damagedCachesLeft() const { return m_damagedCachesLeft; }
    // After a cancel, what the user chose that is still there, whole or in part. Read once
    // the thread has ended.
    QList<QByteArray> leftPaths() const { return m_left; }
    // Top paths that are mount points: their contents are gone, they themselves stay.
    // Read once the thread has ended.
    QList<QByteArray> mountPointsKept() const { return m_mountPointsKept; }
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
    struct Folder;
    enum class Kind { File, Folder };
    // What the entries at hand count as: what the user chose, what goes with it in the same
    // step (a Trash item's record, a size cache), or a copy the desktop keeps of it.
    enum class Counting { Chosen, Record, Trace };

    void removePath(const QByteArray &path);
    void removeTarget(const purgex::RemovalTarget &target);
    bool removeHeld(const purgex::HeldEntry &entry, const purgex::EntryStatus *expected, Counting counting, bool evenIfCancelled = false,
                    bool mayEmptyMount = false);
    bool recordMayGo(const purgex::HeldEntry &record);
    void keepCachesInStep();
    void noteGone(const QByteArray &path, bool chosenFolder);
    void removeTraces();
    // Whether `path` is at or under where a target that went was.
    bool wentHere(const QByteArray &path);
    void removeNewRecords();
    void takeOutOfRecentList();
    bool overwriteDamagedCache(const purgex::SizeCache &sizes);
    void showWork(qint64 work);
    int heldModifyError(const purgex::HeldFolder &folder);
    void findWhatIsLeft();
    void walk();
    bool startEntry(const char *name);
    void removeEntry(const char *name);
    void enterFolder(const char *name, const struct statx &status, bool keep);
    bool leaveFolder();
    int openAt(int folder, const char *name, int flags);
    void shredFile(const char *name, const struct statx &status, bool keepName);
    void unlinkOnly(const char *name, dev_t device, ino_t inode, bool regularFile);
    bool isOk() const;
    QByteArray pathOf(const char *name) const;
    void countRemoved(qint64 overwritten);
    void recordFailure(Kind kind, const QByteArray &path, int error, const QString &reason = QString());

    const QList<QByteArray> m_paths;
    const purgex::RemovalTargets m_targets;
    const std::vector<purgex::SizeCache> m_sizeCaches;
    const purgex::DesktopTraces *m_traces = nullptr;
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
    mutable QMutex m_mutex;

    // Used by the worker's thread alone.
    QByteArray m_shred;
    std::vector<Folder> m_folders;
    qint64 m_filesRemoved = 0;
    qint64 m_bytesRemoved = 0;
    qint64 m_work = 0;
    std::set<std::pair<dev_t, ino_t>> m_keptByOtherNames;
    // Why the entries of a held folder can't be removed (0: they can), asked once for each
    // while the targets hold it.
    QHash<const purgex::HeldFolder *, int> m_heldModifyErrors;
    QList<QByteArray> m_mountPointsKept;
    // The top entry at hand: what it must still be (null: whatever is there), whether it
    // turned out changed, whether it is gone, and how it counts.
    const purgex::EntryStatus *m_expected = nullptr;
    bool m_topSkipped = false;
    bool m_topGone = false;
    Counting m_counting = Counting::Chosen;
    bool m_mayEmptyMount = false; // the top entry is a mount point the user named
    size_t m_targetsReached = 0;
    QList<QByteArray> m_skipped;
    qint64 m_strayRecordsRemoved = 0;
    QList<QByteArray> m_damagedCaches;
    QList<QByteArray> m_damagedCachesLeft;
    QList<QByteArray> m_left;
    // The names of the target at hand whose traces are looked for, what was found, and what of
    // it was dealt with; the top entry's name as the user knows it, when that is another.
    purgex::DesktopTraces::Names m_traceNames;
    purgex::DesktopTraces::Found m_found;
    size_t m_tracesHandled = 0;
    bool m_traceFailed = false;
    QByteArray m_topShownName;
    // Which targets went whole, and the paths that led to them, once asked for.
    std::vector<bool> m_targetsGone;
    QSet<QByteArray> m_goneNames;
    bool m_goneNamesKnown = false;
    int m_thumbnailsRemoved = 0;
    int m_recentRecordsRemoved = 0;
    QList<QByteArray> m_tracesLeft;
    QList<QByteArray> m_tracesWithOtherNames;
    int m_recordsLeftInList = 0;
    QString m_listError;
};

#endif // SHREDTHREAD_H
