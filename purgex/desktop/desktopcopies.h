// What the desktop keeps of the user's files besides the files themselves: thumbnails in the
// freedesktop cache, GTK's list of recent files and KDE's recent documents. Their folders are
// held before the question; what shows or names a file is looked up by the file's names when
// it is counted, and again when it goes.
#ifndef DESKTOPCOPIES_H
#define DESKTOPCOPIES_H

#include "desktop/recentlist.h"
#include "fs/heldfolder.h"
#include "removal/companion.h"
#include "removal/removaltarget.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace purgex {

class DesktopCopies : public RemovalCompanion
{
    Q_DECLARE_TR_FUNCTIONS(DesktopCopies)

public:
    // A file that names or shows another: a thumbnail, or a KDE record of a recent document.
    struct Copy
    {
        enum Kind { Thumbnail, RecentDocument };
        HeldFolderPointer folder;
        QByteArray name;
        Kind kind = Thumbnail;

        QByteArray path() const { return folder->pathOf(name); }
        // What is there under its name now, when it may go: a regular file of the user's, or a
        // link, which goes as a link. Null otherwise.
        HeldEntry lookUp() const;
    };

    // The paths under which the desktop may know what a removal takes: those that lead to it
    // (the first is the one walked), and, for something in the Trash, where it was before.
    struct Names
    {
        QList<QByteArray> own;
        QByteArray original;
    };

    // What goes with removed files: thumbnails and KDE's records, each once, and the paths
    // whose records in GTK's list go.
    struct Found
    {
        std::vector<Copy> copies;
        QSet<QByteArray> listed;

        // False when it was found already.
        bool add(const Copy &copy);

    private:
        QSet<QPair<const HeldFolder *, QByteArray>> m_seen;
    };

    // When a look is made: before the removal, when what it takes is still there, or after an
    // entry went, when whatever is at one of its names now is another file.
    enum class Moment { Before, After };

    // Why GTK's list is left as it is; None: it is edited.
    using ListProblem = RecentList::Problem;

    // The copies under `cacheHome` ("thumbnails/{normal,large,x-large,xx-large}" and
    // "thumbnails/fail/*") and `dataHome` ("recently-used.xbel", "RecentDocuments"), each folder
    // held as it is found there, never through a link. The homes themselves are opened by
    // processes of their own: one that does not answer within `answerMs` is left, and named.
    // Empty paths: none.
    DesktopCopies(const QByteArray &cacheHome, const QByteArray &dataHome, int answerMs = 1000);
    // Those of the user running us: $XDG_CACHE_HOME and $XDG_DATA_HOME where absolute, else
    // ~/.cache and ~/.local/share.
    static std::shared_ptr<DesktopCopies> ofCurrentUser();

    // RemovalCompanion: what can't be reached or changed, said in the question; what goes
    // counted along with the survey; what goes taken as the removal goes.
    QStringList notes(const RemovalTargets &targets) const override;
    std::unique_ptr<Survey> survey() const override;
    std::unique_ptr<Work> work(const RemovalTargets &targets) const override;

    // The names of the thumbnails each folder held when it was listed (in the order of the
    // held folders): what the survey finds them by, where a look at each would take long.
    using Listing = std::vector<QSet<QByteArray>>;
    Listing listThumbnails() const;

    // Whether nothing here can show or name any file: then nothing needs to be looked for.
    bool isEmpty() const
    {
        return m_thumbnailFolders.empty() && m_recent.isEmpty() && m_recentFolder == nullptr && m_listed.isEmpty();
    }

    // The paths that lead to `target` now: its path, and where the kernel finds it when that
    // differs; `original` is where it was before the Trash (empty: nowhere else).
    static Names namesOf(const RemovalTarget &target, const QByteArray &original);

    // Adds to `found` what shows or names the entry at `path`, which is at or inside the target
    // walked by `names.own.first()`, under each of its names; with `under`, for a chosen folder,
    // also what names anything inside it. What shows or names a file that is there now, and is
    // not what goes, is never found: after the entry went, nothing may be at a name; at the
    // place an item came from, nothing may be there ever.
    // With `listing`, thumbnails are found by the names listed there.
    void find(const Names &names, const QByteArray &path, bool under, Moment when, Found *found,
              const Listing *listing = nullptr) const;

    // KDE's records as they are now that name a path for which `goes` is true, read again:
    // one may have come since they were first read.
    std::vector<Copy> recordsNow(const std::function<bool(const QByteArray &)> &goes) const;
    // Whether GTK's list named `path` when it was read.
    bool wasListed(const QByteArray &path) const { return m_listed.contains(path); }

    // The records of `paths` in GTK's list.
    int recordsOf(const QSet<QByteArray> &paths) const;
    // GTK's list, as it is shown, and why it is left as it is, if it is.
    QByteArray listPath() const;
    ListProblem listProblem() const { return m_listProblem; }
    // The line that says why the list is left as it is; empty when it is not.
    QString listProblemText() const;
    // A line for each folder that could not be looked into: a link, another file system, one
    // that did not answer. What shows or names a removed file may stay there.
    QStringList unreachedText() const;

    // Takes the records for which `goes` is true out of GTK's list, as it is now, everything
    // else kept byte for byte, and writes it as GTK does: a new file renamed into place. The old
    // one's contents name the removed files: `overwrite` is handed the old file, still open,
    // and answers whether it was overwritten. Returns how many records went; -1 with `error`
    // set when the list stays as it was, or its old contents could not be overwritten.
    int takeOutOfList(const std::function<bool(const QByteArray &)> &goes, const std::function<bool(int fd)> &overwrite,
                      QString *error) const;

private:
    // A folder that could not be looked into.
    struct Unreached
    {
        enum Kind { Thumbnails, RecentDocuments, CacheHome, DataHome };
        enum Reason { Link, OtherFileSystem, NoAnswer };
        QByteArray path;
        Kind kind;
        Reason reason;
    };

    HeldFolderPointer openChild(const HeldFolderPointer &folder, const QByteArray &name, Unreached::Kind kind);
    void holdThumbnails(const HeldFolderPointer &cache);
    void readList();
    void readRecentDocuments();
    // Hands each of KDE's records as it is now to `take`, with the paths it names.
    void eachRecord(const std::function<void(const QByteArray &name, const QList<QByteArray> &paths)> &take) const;
    void findAt(const QByteArray &path, Found *found, const Listing *listing) const;
    void findUnder(const QByteArray &folder, bool onlyGone, Found *found) const;

    std::vector<HeldFolderPointer> m_thumbnailFolders;
    std::vector<Copy> m_records;               // KDE's
    QHash<QByteArray, QList<int>> m_recent;     // KDE's records, by the paths they name
    QHash<QByteArray, int> m_listed;            // GTK's records, by the path they name
    HeldFolderPointer m_dataFolder;
    HeldFolderPointer m_recentFolder;
    ListProblem m_listProblem = ListProblem::None;
    int m_listError = 0; // why the list could not be read, when it couldn't
    QList<Unreached> m_unreached;
};

} // namespace purgex

#endif // DESKTOPCOPIES_H
