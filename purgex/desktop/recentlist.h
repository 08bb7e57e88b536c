// GTK's list of recent files, "recently-used.xbel": what it names, why it may not be ours to
// rewrite, and its records taken out as GTK writes it.
#ifndef RECENTLIST_H
#define RECENTLIST_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

#include <sys/stat.h>

namespace purgex {

class RecentList
{
    Q_DECLARE_TR_FUNCTIONS(DesktopCopies)

public:
    static const QByteArray fileName;
    // Larger than any list GTK keeps: no such file is read.
    static constexpr qint64 maxSize = 64 * 1024 * 1024;

    // Why the list is left as it is; None: it is edited.
    enum class Problem { None, Link, OtherUsers, TooLarge, NotAFile, Unreadable, Damaged, ReadOnly, OtherNames };

    // Why the list whose status is `status` is not ours to rewrite; None when it is.
    static Problem problemOf(const struct statx &status);
    // The line that says why the list `list` (as shown) is left as it is, `error` the errno of
    // a list that can't be read; empty for None.
    static QString problemText(Problem problem, const QString &list, int error);

    // Takes the records for which `goes` is true out of the list in the open folder `folder`
    // (`shown` its path as shown), as it is now, everything else kept byte for byte, and writes
    // it as GTK does: a new file renamed into place. The old one's contents name the removed
    // files: `overwrite` is handed the old file, still open, and answers whether it was
    // overwritten. Returns how many records went; -1 with `error` set when the list stays as it
    // was, or its old contents could not be overwritten.
    static int takeOutOfList(int folder, const QString &shown, const std::function<bool(const QByteArray &)> &goes,
                             const std::function<bool(int fd)> &overwrite, QString *error);

    // `xbel` without the bookmarks whose local path `goes`: their elements and the white space
    // before each go, nothing else changes; `listed` gets every local path it names. False when
    // it is no list of GTK's.
    static bool withoutRecords(const QByteArray &xbel, const std::function<bool(const QByteArray &)> &goes,
                               QByteArray *edited, int *removed, QList<QByteArray> *listed = nullptr);
    static bool withoutRecords(const QByteArray &xbel, const QSet<QByteArray> &paths, QByteArray *edited, int *removed,
                               QList<QByteArray> *listed = nullptr);

    // The paths that the list names, as they are in `xbel` (a null list when it can't be read).
    static QList<QByteArray> listedPaths(const QByteArray &xbel, bool *damaged);
};

} // namespace purgex

#endif // RECENTLIST_H
