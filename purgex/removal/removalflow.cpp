#include "removal/removalflow.h"
#include "removal/shownpath.h"

#include "desktop/desktoptraces.h"
#include "fs/paths.h"
#include "fs/storageprobe.h"
#include "fs/walkrules.h"
#include "gui/boxes.h"
#include "gui/boxplacement.h"
#include "gui/boxtext.h"
#include "gui/finalstatus.h"
#include "gui/lostwindowfilter.h"
#include "gui/stoprequests.h"
#include "gui/workguard.h"
#include "removal/removalquestion.h"
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "text/console.h"
#include "text/shown.h"
#include "trash/trashfolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

namespace purgex {

namespace {

// Paths as the user knows them: what is in the Trash by where it was before (see
// RemovalTarget::shownPath), anything else as it is.
class KnownPaths
{
public:
    explicit KnownPaths(const RemovalTargets &targets)
        : m_targets(targets)
    {
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i].inTrash)
                m_trashed.insert(targets[i].path(), int(i));
        }
    }

    QString shown(const QByteArray &path) const
    {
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

int confirmAndRemove(Removal &removal, const std::function<bool()> &listed)
{
    // Asked to end (a logout, Ctrl-C), or a window of ours destroyed from outside: whatever box
    // is up is closed as the user would close it, and no other comes after a stop.
    StopRequests stop;
    QObject::connect(&stop, &StopRequests::stopRequested, &stop, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    const LostWindowFilter lostWindows;
    // What the desktop keeps of the files besides them, as it is now: what goes with them is
    // counted in the question, and removed with them.
    const DesktopTraces traces = DesktopTraces::ofCurrentUser();
    // What of them can't be looked into, or changed, is said in the question and the outcome.
    const QStringList unreachedTraces = traces.unreachedText();
    const QString listProblem = traces.listProblemText();

    const auto nothingToRemove = [&] {
        showBox(QMessageBox::Warning, ShredDialog::tr("Nothing was removed."), Qt::PlainText,
                removal.leftAlone.join(QLatin1Char('\n')));
        return 1;
    };
    // A size cache too large to read, in a trash folder the removal reaches, goes with it: what
    // of it is overwritten is counted, and said.
    QStringList cacheNotes;
    qint64 cacheWork = 0;
    const auto noteCaches = [&] {
        for (size_t index = 0; index < removal.sizeCaches.size(); ++index) {
            if (std::none_of(removal.targets.cbegin(), removal.targets.cend(),
                             [index](const RemovalTarget &target) { return target.sizeCache == int(index); }))
                continue;
            const SizeCache &cache = removal.sizeCaches[index];
            const SizeCache::Damage damage = cache.damage();
            if (!damage.damaged)
                continue;
            const QString path = displayPath(cache.path());
            if (damage.overLimit) {
                cacheNotes.append(ShredDialog::tr("The size cache %1 is damaged and holds more than %2: it will be left "
                                                  "as it is.").arg(path, displaySize(SizeCache::maxOverwritten)));
            } else {
                cacheNotes.append(ShredDialog::tr("The size cache %1 is damaged: it will be removed, and the %2 it "
                                                  "holds overwritten.").arg(path, displaySize(damage.data)));
                cacheWork += damage.data;
            }
        }
        return removal.notes + cacheNotes + removal.leftAlone + unreachedTraces
               + (listProblem.isEmpty() ? QStringList() : QStringList(listProblem));
    };
    TreeSurvey::Findings counted;
    bool confirmed = false;
    if (listed) {
        bool known = false;
        confirmed = askRemoval(removal.targets, &counted, removal.head, {}, [&](QString *head, QStringList *notes) {
            if (!listed())
                return false;
            known = true;
            *notes = noteCaches();
            *head = removal.head;
            return true;
        }, &traces);
        // All that came is left as it is (items that file systems are mounted on).
        if (known && removal.targets.empty() && !stop.received())
            return nothingToRemove();
    } else {
        if (removal.targets.empty())
            return nothingToRemove();
        confirmed = askRemoval(removal.targets, &counted, removal.head, noteCaches(), {}, &traces);
    }
    if (!confirmed)
        return stop.received() ? 1 : 0;
    if (stop.received())
        return 1;

    try {
        auto dialog = std::make_unique<ShredDialog>(removal.targets, removal.sizeCaches, &traces);
        ShredThread *worker = dialog->worker();
        {
            // Nothing is being removed once a box shows, however the process ends.
            const WorkGuard guard(worker, [worker] { worker->cancel(); });
            if (counted.complete)
                dialog->setExpected(counted.files, counted.work + cacheWork);
            if (dialog->started())
                dialog->exec();
            worker->wait();
        }
        if (!dialog->started()) {
            showBox(QMessageBox::Critical, ShredDialog::tr("Nothing was removed: the removal could not be started."),
                    Qt::PlainText, ShredDialog::tr("The system's limits on processes or memory may have been reached."));
            return 1;
        }
        const int state = worker->state();
        const QByteArray failedPath = worker->failedPath();
        const KnownPaths known(removal.targets);
        const QString knownFailedPath = known.shown(failedPath);
        const QString shownPath = knownFailedPath == displayPath(failedPath)
                                      ? shortenedPath(failedPath, QApplication::font("QMessageBox"))
                                      : knownFailedPath;
        // The worker's message is rich text with its path escaped.
        const QString message = worker->errorString(unbrokenPath(shownPath));
        const QString wholeMessage = worker->errorString(knownFailedPath);
        const QList<QByteArray> skipped = worker->skippedPaths();
        const QList<QByteArray> left = worker->leftPaths();
        // Records of no item alone are no files of the user's.
        const bool filesChosen = std::any_of(removal.targets.cbegin(), removal.targets.cend(),
                                             [](const RemovalTarget &target) { return target.isChosen(); });
        QStringList lines;
        if (filesChosen || state == Failed)
            lines.append(state == Failed
                              ? ShredDialog::tr("%Ln file(s) removed before the failure, %1 overwritten.", nullptr,
                                                pluralCount(worker->filesRemoved()))
                                    .arg(displaySize(worker->bytesRemoved()))
                              : ShredDialog::tr("%Ln file(s) removed, %1 overwritten.", nullptr,
                                                pluralCount(worker->filesRemoved()))
                                    .arg(displaySize(worker->bytesRemoved())));
        for (const QByteArray &path : worker->mountPointsKept())
            lines.append(ShredDialog::tr("%1 stays: a file system is mounted on it.").arg(displayPath(path)));
        if (worker->filesKeptByOtherNames() != 0)
            lines.append(ShredDialog::tr("%n file(s) still have other names; their contents were not overwritten.",
                                         nullptr, worker->filesKeptByOtherNames()));
        if (worker->strayRecordsRemoved() != 0)
            lines.append(ShredDialog::tr("%Ln record(s) of items no longer in the Trash removed.", nullptr,
                                         pluralCount(worker->strayRecordsRemoved())));
        for (const QByteArray &path : worker->damagedCachesRemoved())
            lines.append(ShredDialog::tr("%1 was damaged (no plain file, or too large to read) and was removed.")
                             .arg(displayPath(path)));
        for (const QByteArray &path : worker->damagedCachesLeft())
            lines.append(ShredDialog::tr("%1 is damaged (too large to read) and was left as it is.").arg(displayPath(path)));
        const QString alsoRemoved = tracesText(worker->thumbnailsRemoved(), worker->recentRecordsRemoved());
        if (!alsoRemoved.isEmpty())
            lines.append(ShredDialog::tr("Also removed: %1.").arg(alsoRemoved));
        // What shows or names a removed file, and stays, or may stay where it could not be looked
        // for, leaves the removal unfinished.
        QStringList tracesLeft = unreachedTraces;
        for (const QByteArray &path : worker->tracesLeft())
            tracesLeft.append(ShredDialog::tr("%1 shows or names a removed file, and could not be removed.")
                                  .arg(displayPath(path)));
        for (const QByteArray &path : worker->tracesWithOtherNames())
            tracesLeft.append(ShredDialog::tr("%1 shows or names a removed file, and has other names: its contents stay "
                                              "under them.")
                                  .arg(displayPath(path)));
        if (!worker->listError().isEmpty()) {
            tracesLeft.append(worker->listError());
        } else if (worker->recordsLeftInList() > 0) {
            tracesLeft.append(listProblem);
            tracesLeft.append(ShredDialog::tr("%Ln record(s) of removed files stay in the list of recent files.", nullptr,
                                              worker->recordsLeftInList()));
        }
        const QStringList unfinished = removal.leftAlone + tracesLeft;
        lines += unfinished;
        // A list left as it is that may name nothing removed is only said.
        if (!listProblem.isEmpty() && worker->listError().isEmpty() && worker->recordsLeftInList() == 0)
            lines.append(listProblem);
        const QString skippedText = ShredDialog::tr("Not everything was removed: %Ln item(s) changed or went away "
                                                    "after the question, and were left as they are.",
                                                    nullptr, pluralCount(skipped.size()));
        const QString stoppedText = ShredDialog::tr("Stopped: %Ln file(s) removed, %1 overwritten.", nullptr,
                                                    pluralCount(worker->filesRemoved()))
                                        .arg(displaySize(worker->bytesRemoved()));
        // The worker goes with the dialog.
        dialog.reset();

        if (stop.received()) {
            // Whoever asked the process to end is not answering boxes.
            if (state == Failed)
                printError(QTextDocumentFragment::fromHtml(wholeMessage).toPlainText());
            else if (!skipped.isEmpty())
                printError(skippedText);
            for (const QString &line : unfinished)
                printError(line);
            return state == Ok && skipped.isEmpty() && unfinished.isEmpty() ? 0 : 1;
        }
        switch (state) {
        case Ok:
            if (skipped.isEmpty() && unfinished.isEmpty()) {
                const FinalStatus done(0);
                showBox(QMessageBox::Information, ShredDialog::tr("Moving off successful"), Qt::AutoText,
                        lines.join(QLatin1Char('\n')));
                return 0;
            }
            if (skipped.isEmpty()) {
                showBox(QMessageBox::Warning, ShredDialog::tr("Not everything was removed: some of it was left as it is."), Qt::PlainText,
                        lines.join(QLatin1Char('\n')));
                return 1;
            }
            showBox(QMessageBox::Warning, skippedText, Qt::PlainText, lines.join(QLatin1Char('\n')),
                    known.shown(skipped).join(QLatin1Char('\n')));
            return 1;
        case Failed:
            if (!skipped.isEmpty())
                lines.append(skippedText);
            showBox(QMessageBox::Warning, message, Qt::RichText, lines.join(QLatin1Char('\n')),
                    shownPath == displayPath(failedPath) ? QString() : displayPath(failedPath));
            return 1;
        default: {
            // Stopped by the user: what went, and what is still there.
            QStringList said = lines.mid(filesChosen ? 1 : 0);
            if (!skipped.isEmpty())
                said.append(skippedText);
            if (!left.isEmpty())
                said.prepend(ShredDialog::tr("%Ln of the chosen item(s) are still there, whole or in part.", nullptr,
                                             pluralCount(left.size())));
            showBox(QMessageBox::Warning, stoppedText, Qt::PlainText, said.join(QLatin1Char('\n')),
                    known.shown(left).join(QLatin1Char('\n')));
            return 1;
        }
        }
    } catch (const std::bad_alloc &) {
        return 1;
    } catch (const QString &) {
        return 1;
    }
}

} // namespace purgex
