/*
 * Carries one removal from its arguments to an exit status. runRemoval looks up each argument as a
 * target, refuses the whole selection when one of them cannot be taken, drops repeats and hands
 * the rest to confirmAndRemove. That asks the question, lets a worker thread remove the targets
 * while a progress dialog is up, and turns what the worker recorded into a box or a line on
 * standard error. The worker belongs to the dialog, so its results are read after it has ended and
 * before the dialog is destroyed.
 */
#include "removalflow.h"

#include "boxtext.h"
#include "lostwindowfilter.h"
#include "paths.h"
#include "removalquestion.h"
#include "shreddialog.h"
#include "shredthread.h"
#include "stoprequests.h"
#include "trashfolders.h"
#include "workguard.h"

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

namespace {

bool exists(const QByteArray &path)
{
    struct stat status;
    return statPath(path, &status, true);
}

// Where the kernel finds a held folder now: the same for every path that leads there.
QByteArray resolvedPath(const HeldFolder &folder)
{
    // On Linux this link names what the descriptor is open on, so the answer follows the folder
    // even if it was renamed since it was opened.
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder.fd());
    QByteArray target(4096, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return folder.path();
        // readlink cuts a long target short without an error and adds no terminating zero. Only a
        // result shorter than the buffer is known to be whole: one of exactly 4096 bytes is read
        // again with 8192.
        if (length < target.size())
            return target.left(int(length));
        target.resize(target.size() * 2);
    }
}

// Each target once, in the order given; one inside another given folder goes with it.
RemovalTargets withoutRepeats(const RemovalTargets &all)
{
    // Keyed by the held folder, so that targets that share a holder cost one readlink.
    QHash<const HeldFolder *, QByteArray> resolved;
    QList<QByteArray> identities;
    QSet<QByteArray> folders;
    // All identities and chosen folders are gathered before any target is judged: with "/a/b/c"
    // given before "/a/b", the file is still found to lie inside the folder.
    for (const RemovalTarget &target : all) {
        const HeldFolder *folder = target.entry.folder.get();
        if (!resolved.contains(folder))
            resolved.insert(folder, resolvedPath(*folder));
        const QByteArray &above = resolved[folder];
        // The root folder's path already ends in a slash; a second one would give "//etc" and
        // spoil the comparison of prefixes below.
        identities.append((above.endsWith('/') ? above : above + '/') + target.entry.name);
        if (target.entry.status.isFolder())
            folders.insert(identities.last());
    }
    RemovalTargets targets;
    QSet<QByteArray> taken;
    for (size_t i = 0; i < all.size(); ++i) {
        const QByteArray &identity = identities.at(int(i));
        bool covered = taken.contains(identity);
        // Tries each folder above the entry: for "/a/b/c" these are "/a" and then "/a/b". The
        // search starts at 1 to pass over the leading slash, and the identity itself is not tried,
        // so a folder does not cover itself.
        for (int slash = identity.indexOf('/', 1); slash > 0 && !covered; slash = identity.indexOf('/', slash + 1))
            covered = folders.contains(identity.left(slash));
        if (!covered) {
            taken.insert(identity);
            targets.push_back(all[i]);
        }
    }
    return targets;
}

QStringList displayPaths(const QList<QByteArray> &paths)
{
    QStringList shown;
    for (const QByteArray &path : paths)
        shown.append(displayPath(path));
    return shown;
}

void showBox(QMessageBox::Icon icon, const QString &text, Qt::TextFormat format, const QString &more = QString(),
             const QString &details = QString())
{
    QMessageBox box(icon, ShredDialog::tr("Secure remove"), text, QMessageBox::Ok);
    box.setTextFormat(format);
    setInformativeText(box, more);
    box.setDetailedText(details);
    box.exec();
}

} // namespace

void printLine(const QString &text)
{
    std::cout << text.toLocal8Bit().constData() << std::endl;
}

void printError(const QString &text)
{
    std::cerr << text.toLocal8Bit().constData() << std::endl;
}

QString usageText()
{
    const QChar lineFeed = QLatin1Char('\n');
    return QObject::tr("USAGE: purgex [OPTIONS]") + lineFeed
           + QObject::tr("   or: purgex FILE") + lineFeed
           + QObject::tr("--help       display this help and exit") + lineFeed
           + QObject::tr("--configure  configure menu of file manager") + lineFeed;
}

void tell(const QString &text, bool warning, bool canAsk)
{
    if (canAsk)
        showBox(warning ? QMessageBox::Warning : QMessageBox::Information, text, Qt::PlainText);
    else if (warning)
        printError(text);
    else
        printLine(text);
}

int refuseRemoteSelection(bool canAsk)
{
    tell(QObject::tr("Only files on this computer can be removed securely."), true, canAsk);
    return 1;
}

// The refusals come in a fixed order: missing items, then no display, then the root folder. Each
// returns 1 before anything is asked or removed, and one missing item is enough to refuse the
// whole selection.
int runRemoval(const QList<QByteArray> &arguments, const QString &hint, bool canAsk)
{
    // Each path is looked up once, here: what the question shows is what the removal takes,
    // through the folder that holds it. A Trash item (a "trash:/" URI) is the item it names
    // in the user's own trash, and its record goes with it.
    Removal removal;
    QList<QByteArray> missing;
    bool root = false;
    std::unique_ptr<TrashFolders> trash;
    // Shared by the path lookups below, so that files of one folder go through one held folder
    // instead of opening it again for each.
    QHash<QByteArray, HeldFolderPointer> holders;
    for (const QByteArray &argument : arguments) {
        RemovalTarget target;
        if (argument.startsWith("trash:/")) {
            if (!trash)
                trash = std::make_unique<TrashFolders>(TrashFolders::ofCurrentUser());
            target = trash->targetOf(argument);
        } else if (!argument.isEmpty() && exists(argument)) {
            // A path counts only if it exists both as given and in the cleaned form that is
            // shown and removed ("missing/.." is not the current folder).
            const QByteArray path = cleanAbsolutePath(argument);
            // Tested on the cleaned form, so that "/usr/.." counts as the root too. The loop goes
            // on, because a later argument may be missing, and that is reported first.
            if (path == "/") {
                root = true;
                continue;
            }
            if (exists(path))
                target = RemovalTarget::ofPath(path, &holders);
        }
        if (target.entry.isNull())
            missing.append(argument);
        else
            removal.targets.push_back(std::move(target));
    }
    if (!missing.isEmpty()) {
        printLine(hint);
        // A file manager's user never sees standard output.
        if (arguments.size() > 1 && canAsk)
            showBox(QMessageBox::Warning,
                    QObject::tr("Nothing was removed: %n of the selected items do not exist.", nullptr, missing.size()),
                    Qt::PlainText, displayPaths(missing).join(QLatin1Char('\n')));
        return 1;
    }
    if (!canAsk) {
        printError(QObject::tr("No display to ask for confirmation on: nothing was removed."));
        return 1;
    }
    if (root) {
        showBox(QMessageBox::Warning, QObject::tr("The root folder \"/\" is never removed."), Qt::PlainText);
        return 1;
    }
    removal.targets = withoutRepeats(removal.targets);
    // The targets' `sizeCache` index this list and not the targets, so leaving out repeats above
    // does not shift them.
    if (trash)
        removal.sizeCaches = trash->sizeCaches();
    return confirmAndRemove(removal);
}

// Gives 0 when the question is declined or the worker ends in Ok with nothing skipped, and 1 when
// a stop request ends the question, the removal fails or items were skipped.
int confirmAndRemove(const Removal &removal)
{
    // Asked to end (a logout, Ctrl-C), or a window of ours destroyed from outside: whatever box
    // is up is closed as the user would close it, and no other comes after a stop.
    StopRequests stop;
    QObject::connect(&stop, &StopRequests::stopRequested, &stop, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    const LostWindowFilter lostWindows;

    TreeSurvey::Findings counted;
    if (!askRemoval(removal.targets, &counted, removal.head, removal.notes))
        return stop.received() ? 1 : 0;
    // A stop can also come once Yes has been given; no worker exists yet, so it can simply end
    // here.
    if (stop.received())
        return 1;

    try {
        auto dialog = std::make_unique<ShredDialog>(removal.targets, removal.sizeCaches);
        ShredThread *worker = dialog->worker();
        {
            // Nothing is being removed once a box shows, however the process ends.
            const WorkGuard guard(worker, [worker] { worker->cancel(); });
            // Counts of a survey that did not finish would give the window too small a total to
            // measure progress against.
            if (counted.complete)
                dialog->setExpected(counted.files, counted.work);
            dialog->exec();
            // The dialog can return while the worker is still at its current file. Its state,
            // counts and lists are final only once the thread has ended.
            worker->wait();
        }
        const int state = worker->state();
        const QByteArray failedPath = worker->failedPath();
        const QString shownPath = shortenedPath(failedPath, QApplication::font("QMessageBox"));
        // The worker's message is rich text with its path escaped.
        const QString message = worker->errorString(shownPath);
        const QString wholeMessage = worker->errorString(displayPath(failedPath));
        const QList<QByteArray> skipped = worker->skippedPaths();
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
        const QString skippedText = ShredDialog::tr("Not everything was removed: %Ln item(s) changed or went away "
                                                    "after the question, and were left as they are.",
                                                    nullptr, pluralCount(skipped.size()));
        // The worker goes with the dialog, so from here on only the copies made above may be used.
        // This also takes the progress window away before the outcome box comes up.
        dialog.reset();

        if (stop.received()) {
            // Whoever asked the process to end is not answering boxes.
            if (state == Failed)
                printError(QTextDocumentFragment::fromHtml(wholeMessage).toPlainText());
            else if (!skipped.isEmpty())
                printError(skippedText);
            // A removal that was already complete when the stop came still counts as a success.
            return state == Ok && skipped.isEmpty() ? 0 : 1;
        }
        switch (state) {
        case Ok:
            if (skipped.isEmpty()) {
                showBox(QMessageBox::Information, ShredDialog::tr("Moving off successful"), Qt::AutoText,
                        lines.join(QLatin1Char('\n')));
                return 0;
            }
            showBox(QMessageBox::Warning, skippedText, Qt::PlainText, lines.join(QLatin1Char('\n')),
                    displayPaths(skipped).join(QLatin1Char('\n')));
            return 1;
        case Failed:
            if (!skipped.isEmpty())
                lines.append(skippedText);
            // The details carry the full path only when the message had to shorten it; otherwise
            // they stay empty.
            showBox(QMessageBox::Information, message, Qt::RichText, lines.join(QLatin1Char('\n')),
                    shownPath == displayPath(failedPath) ? QString() : displayPath(failedPath));
            return 1;
        // Any other end of the worker gives no box, just the status.
        default:
            return 1;
        }
    } catch (const std::bad_alloc &) {
        return 1;
    } catch (const QString &) {
        return 1;
    }
}
