/*
 * Turns the state and outcome of a finished removal into the text, icon, details and exit status
 * of the closing box, and into the lines printed when no box is shown. It first collects the lines
 * that the end states share, then a switch on the worker's state decides which becomes the main
 * text and which go below it. KnownPaths translates paths in the Trash back to where the items
 * came from. Status 0 needs the Ok state with nothing skipped and nothing unfinished.
 */
#include "removal/outcomereport.h"

#include "gui/boxtext.h"
#include "removal/shownpath.h"
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "text/shown.h"

#include <QApplication>
#include <QHash>
#include <QTextDocumentFragment>

#include <algorithm>

namespace purgex {

namespace {

// Paths as the user knows them: what is in the Trash by where it was before (see
// RemovalTarget::shown), anything else as it is.
class KnownPaths
{
public:
    // Keeps a reference to the targets and stores indexes into them, so the list must outlive this
    // object and stay unchanged.
    explicit KnownPaths(const RemovalTargets &targets)
        : m_targets(targets)
    {
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i].inTrash())
                m_trashed.insert(targets[i].path(), int(i));
        }
    }

    QString shown(const QByteArray &path) const
    {
        // Tries the path itself, then each parent, so that a file deep inside a trashed folder is
        // found by that folder. "/T/a/b" is looked up as "/T/a/b", "/T/a" and "/T"; the nearest
        // trashed item wins. Without trashed targets the loop is skipped.
        for (int end = path.size(); !m_trashed.isEmpty() && end > 0; end = path.lastIndexOf('/', end - 1)) {
            const auto found = m_trashed.constFind(path.left(end));
            if (found != m_trashed.cend()) {
                const RemovalTarget &target = m_targets[size_t(*found)];
                return shownPath(target, target.originalPath(), path);
            }
        }
        return displayPath(path);
    }

    QStringList shown(const QList<QByteArray> &paths) const
    {
        QStringList lines;
        for (const QByteArray &path : paths)
            lines.append(shown(path));
        return lines;
    }

private:
    const RemovalTargets &m_targets;
    QHash<QByteArray, int> m_trashed;
};

} // namespace

OutcomeReport OutcomeReport::of(const ShredThread &worker, const RemovalTargets &targets, const QStringList &leftAlone)
{
    const RemovalOutcome &done = worker.outcome();
    const int state = worker.state();
    const QByteArray failedPath = worker.failedPath();
    const KnownPaths known(targets);
    const QString knownFailedPath = known.shown(failedPath);
    // Equal texts mean that no original location replaced the path, so it is shortened to fit the
    // box; a translated path is used as it came.
    const QString shownPath = knownFailedPath == displayPath(failedPath)
                                  ? shortenedPath(failedPath, QApplication::font("QMessageBox"))
                                  : knownFailedPath;
    // The worker's message is rich text with its path escaped.
    const QString message = worker.errorString(unbrokenPath(shownPath));
    // For printing, where the path needs no shortening to a box's width.
    const QString wholeMessage = worker.errorString(knownFailedPath);
    // Records of no item alone are no files of the user's.
    const bool filesChosen =
        std::any_of(targets.cbegin(), targets.cend(), [](const RemovalTarget &target) { return target.isChosen(); });
    // When the count line is present it comes first; the stopped case below relies on that to drop
    // it.
    QStringList lines;
    if (filesChosen || state == Failed)
        lines.append(state == Failed
                         ? ShredDialog::tr("%Ln file(s) removed before the failure, %1 overwritten.", nullptr,
                                           pluralCount(done.filesRemoved))
                               .arg(displaySize(done.bytesRemoved))
                         : ShredDialog::tr("%Ln file(s) removed, %1 overwritten.", nullptr, pluralCount(done.filesRemoved))
                               .arg(displaySize(done.bytesRemoved)));
    for (const QByteArray &path : done.mountPointsKept)
        lines.append(ShredDialog::tr("%1 stays: a file system is mounted on it.").arg(displayPath(path)));
    if (done.filesKeptByOtherNames != 0)
        lines.append(ShredDialog::tr("%n file(s) still have other names; their contents were not overwritten.", nullptr,
                                     done.filesKeptByOtherNames));
    if (done.strayRecordsRemoved != 0)
        lines.append(ShredDialog::tr("%Ln record(s) of items no longer in the Trash removed.", nullptr,
                                     pluralCount(done.strayRecordsRemoved)));
    // These lines are information only: unlike companionUnfinished, they do not turn success into
    // a warning.
    lines += done.companionLines;
    // What shows or names a removed file, and stays, leaves the removal unfinished.
    QStringList unfinished = leftAlone + done.companionUnfinished;
    for (const QByteArray &path : done.companionsWithOtherNames)
        unfinished.append(ShredDialog::tr("%1 shows or names a removed file, and has other names: its contents stay "
                                          "under them.")
                              .arg(known.shown(path)));
    // Kept as a separate list as well, because it also decides the exit status and is printed when
    // no box shows.
    lines += unfinished;
    const QString skippedText = ShredDialog::tr("Not everything was removed: %Ln item(s) changed or went away after the "
                                                "question, and were left as they are.",
                                                nullptr, pluralCount(done.skippedPaths.size()));

    // printed is filled for every state, since the caller decides afterwards whether to show the
    // box or print. A failure message takes the place of the skipped text here.
    OutcomeReport report;
    // Whoever asked the process to end is not answering boxes.
    if (state == Failed)
        report.printed.append(QTextDocumentFragment::fromHtml(wholeMessage).toPlainText());
    else if (!done.skippedPaths.isEmpty())
        report.printed.append(skippedText);
    report.printed += unfinished;
    const QString joined = lines.join(QLatin1Char('\n'));
    switch (state) {
    case Ok:
        // Starts from the warning with status 1; only the first branch below turns it into a
        // success. A single line in leftAlone is enough to keep the warning, even if every file
        // went.
        report.informative = joined;
        report.icon = QMessageBox::Warning;
        report.status = 1;
        if (done.skippedPaths.isEmpty() && unfinished.isEmpty()) {
            report.icon = QMessageBox::Information;
            report.text = ShredDialog::tr("Moving off successful");
            report.format = Qt::AutoText;
            report.status = 0;
        } else if (done.skippedPaths.isEmpty()) {
            report.text = ShredDialog::tr("Not everything was removed: some of it was left as it is.");
        } else {
            // The skipped text becomes the main text, and the paths it counts go into the details.
            report.text = skippedText;
            report.details = known.shown(done.skippedPaths).join(QLatin1Char('\n'));
        }
        return report;
    case Failed:
        // The failure message takes the main text, so the skipped text joins the lines below it.
        // joined was built earlier and lacks it, hence the second join.
        if (!done.skippedPaths.isEmpty())
            lines.append(skippedText);
        report.icon = QMessageBox::Warning;
        report.text = message;
        // The worker's message is markup and would show its tags as plain text.
        report.format = Qt::RichText;
        report.informative = lines.join(QLatin1Char('\n'));
        // The real path is added only when the message shows a different one, shortened or
        // translated from the Trash.
        report.details = shownPath == displayPath(failedPath) ? QString() : displayPath(failedPath);
        report.status = 1;
        return report;
    default: {
        // Stopped by the user: what went, and what is still there.
        QStringList said = lines.mid(filesChosen ? 1 : 0);
        if (!done.skippedPaths.isEmpty())
            said.append(skippedText);
        // Put in front so that what remains is read before the other lines; the details list those
        // paths.
        if (!done.leftPaths.isEmpty())
            said.prepend(ShredDialog::tr("%Ln of the chosen item(s) are still there, whole or in part.", nullptr,
                                         pluralCount(done.leftPaths.size())));
        report.icon = QMessageBox::Warning;
        report.text = ShredDialog::tr("Stopped: %Ln file(s) removed, %1 overwritten.", nullptr,
                                      pluralCount(done.filesRemoved))
                          .arg(displaySize(done.bytesRemoved));
        report.informative = said.join(QLatin1Char('\n'));
        report.details = known.shown(done.leftPaths).join(QLatin1Char('\n'));
        report.status = 1;
        return report;
    }
    }
}

} // namespace purgex
