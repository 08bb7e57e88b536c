// What the desktop keeps of the user's files besides the files themselves: thumbnails in the
// freedesktop cache, GTK's list of recent files and KDE's recent documents. Found and held
// before the question, so that what goes with a removed file is what was counted.
#ifndef DESKTOPTRACES_H
#define DESKTOPTRACES_H

#include "heldfolder.h"
#include "removaltarget.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class DesktopTraces
{
public:
    // A file that names or shows another: a thumbnail, or a KDE record of a recent document.
    struct Trace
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

    // What goes with removed files: traces (indices into traces()), and the paths whose
    // records in GTK's list go.
    struct Found
    {
        QSet<int> traces;
        QSet<QByteArray> listed;
    };

    // The traces under `cacheHome` ("thumbnails/{normal,large,x-large,xx-large}" and
    // "thumbnails/fail/*") and `dataHome` ("recently-used.xbel", "RecentDocuments"), each folder
    // held as it is found there, never through a link. Empty paths: none.
    DesktopTraces(const QByteArray &cacheHome, const QByteArray &dataHome);
    // Those of the user running us: $XDG_CACHE_HOME and $XDG_DATA_HOME where absolute, else
    // ~/.cache and ~/.local/share.
    static DesktopTraces ofCurrentUser();

    // Whether nothing here names any file: then nothing needs to be looked for.
    bool isEmpty() const { return m_thumbnails.isEmpty() && m_recent.isEmpty() && m_listed.isEmpty(); }
    // `traces`, or null where there are none or nothing in them needs looking for.
    static const DesktopTraces *worthLooking(const DesktopTraces *traces)
    {
        return traces && !traces->isEmpty() ? traces : nullptr;
    }
    const std::vector<Trace> &traces() const { return m_traces; }

    // The paths that name `target`: its path, where the kernel finds it when that differs,
    // and `original`, where it was before the Trash (empty: nowhere else).
    static QList<QByteArray> namesOf(const RemovalTarget &target, const QByteArray &original);

    // Adds to `found` what names the file or folder at `path` (absolute, as the system takes
    // it), and with `under`, whatever is named inside the folder `path`.
    void find(const QByteArray &path, bool under, Found *found) const;
    // The same for `path`, at or inside a target walked by the first of `names` (namesOf()),
    // under each of the target's names.
    void findByNames(const QList<QByteArray> &names, const QByteArray &path, bool under, Found *found) const;

    // The records of `paths` in GTK's list.
    int recordsOf(const QSet<QByteArray> &paths) const;
    // GTK's list, as it is shown, and whether it could not be read as GTK writes it: a damaged
    // list is left as it is.
    QByteArray listPath() const;
    bool listDamaged() const { return m_listDamaged; }

    // Takes the records of `paths` out of GTK's list, as it is now, everything else kept byte
    // for byte, and writes it as GTK does: a new file renamed into place. The old one's
    // contents name the removed files: `overwrite` is handed the old file, still open, and
    // answers whether it was overwritten. Returns how many records went; -1 with `error` set
    // when the list stays as it was, or its old contents could not be overwritten.
    int takeOutOfList(const QSet<QByteArray> &paths, const std::function<bool(int fd)> &overwrite,
                      QString *error) const;

    // `xbel` without the bookmarks whose local path is in `paths`: their elements and the
    // white space before each go, nothing else changes; `listed` gets every local path it
    // names. False when it is no list of GTK's.
    static bool withoutRecords(const QByteArray &xbel, const QSet<QByteArray> &paths, QByteArray *edited,
                               int *removed, QList<QByteArray> *listed = nullptr);

    // The paths that GTK's list names, as they are in `xbel` (a null list when it can't be read).
    static QList<QByteArray> listedPaths(const QByteArray &xbel, bool *damaged);

private:
    void holdThumbnails(const HeldFolderPointer &folder);
    void readList();
    void holdRecentDocuments(const HeldFolderPointer &folder);

    std::vector<Trace> m_traces;
    QHash<QByteArray, QList<int>> m_thumbnails; // by the file's thumbnail name
    QHash<QByteArray, QList<int>> m_recent;     // KDE's records, by the path they name
    QHash<QByteArray, int> m_listed;            // GTK's records, by the path they name
    HeldFolderPointer m_dataFolder;
    bool m_listDamaged = false;
};

#endif // DESKTOPTRACES_H
