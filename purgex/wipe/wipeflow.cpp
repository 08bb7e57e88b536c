#include "wipe/wipeflow.h"

#include "fs/paths.h"
#include "fs/storageprobe.h"
#include "gui/boxplacement.h"
#include "gui/boxtext.h"
#include "gui/finalstatus.h"
#include "gui/immediatekey.h"
#include "gui/lostwindowfilter.h"
#include "gui/stoprequests.h"
#include "gui/workguard.h"
#include "removal/removalflow.h"
#include "text/console.h"
#include "text/shown.h"
#include "wipe/adminwipe.h"
#include "wipe/freespacewiper.h"
#include "wipe/wipedialog.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include <unistd.h>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(WipeFlow)
};

QString title()
{
    return WipeDialog::tr("Wipe free space");
}

QString shownMount(const FileSystemFacts &facts)
{
    return displayPath(facts.mountPoint.isEmpty() ? facts.folder : facts.mountPoint);
}

// A box with Ok and, where `offer` is given, a button of that name: whether that was pressed.
bool showOutcome(QMessageBox::Icon icon, const QString &text, const QStringList &lines, const QString &offer = QString())
{
    QMessageBox box(icon, title(), text, QMessageBox::Ok);
    BoxPlacement::apply(box);
    box.setTextFormat(Qt::PlainText);
    setInformativeText(box, lines.join(QLatin1Char('\n')));
    QAbstractButton *offered = offer.isEmpty() ? nullptr : box.addButton(offer, QMessageBox::AcceptRole);
    // Return, Space and Escape go to Ok wherever the theme puts the offer: that is only taken by
    // a click, Tab or its mnemonic.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return offered && box.clickedButton() == offered;
}

// One file system of the user's, or an empty folder when none was chosen.
QByteArray chooseFileSystem()
{
    const QList<FileSystemFacts> candidates = FileSystemFacts::candidates();
    if (candidates.isEmpty()) {
        showOutcome(QMessageBox::Warning, Words::tr("There is no file system here whose free space you may overwrite."),
                    {});
        return QByteArray();
    }
    QStringList rows;
    for (const FileSystemFacts &facts : candidates)
        rows.append(Words::tr("%1: %2 free (%3, %4)")
                        .arg(shownMount(facts), displaySize(facts.free), QString::fromLatin1(facts.shownType),
                             displayPath(facts.source)));
    // A list, whose height keeps the chooser on the screen however many there are, and as wide as
    // its longest row, so that each is read whole, as far as the screen is wide.
    QInputDialog chooser;
    chooser.setWindowTitle(title());
    chooser.setLabelText(Words::tr("Which file system's free space should be overwritten?"));
    chooser.setOption(QInputDialog::UseListViewForComboBoxItems);
    chooser.setComboBoxItems(rows);
    chooser.setTextValue(rows.first());
    if (auto *list = chooser.findChild<QListView *>()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        list->setMaximumHeight(area.height() / 2);
        const QMargins margins = chooser.layout() ? chooser.layout()->contentsMargins() : QMargins();
        const int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth()
                           + list->verticalScrollBar()->sizeHint().width();
        list->setMinimumWidth(std::min(widest, area.width() - margins.left() - margins.right() - 2 * list->frameWidth()));
    }
    BoxPlacement::apply(chooser);
    if (chooser.exec() != QDialog::Accepted)
        return QByteArray();
    const int chosen = rows.indexOf(chooser.textValue());
    return chosen < 0 ? QByteArray() : candidates.at(chosen).folder;
}

bool askToWipe(const FileSystemFacts &facts)
{
    QMessageBox box(QMessageBox::Question, QObject::tr("Confirmation"),
                    Words::tr("Overwrite the free space of %1?").arg(unbrokenPath(shownMount(facts))) + QLatin1Char('\n')
                        + Words::tr("%1 on %2 (%3): %4 free will be overwritten.")
                              .arg(QString::fromLatin1(facts.shownType), unbrokenPath(displayPath(facts.source)),
                                   unbrokenPath(shownMount(facts)), displaySize(facts.free)),
                    QMessageBox::Yes | QMessageBox::No);
    BoxPlacement::apply(box);
    box.setTextFormat(Qt::PlainText);
    QStringList lines = wipeLimits(facts, ::geteuid() == 0);
    if (facts.ownReserve > 0 && facts.ownReserveAtLeast)
        lines.prepend(Words::tr("At least %1 that %2 keeps for itself can't be overwritten, not even by root.")
                          .arg(displaySize(facts.ownReserve), QString::fromLatin1(facts.shownType)));
    else if (facts.ownReserve > 0)
        lines.prepend(Words::tr("%1 that ext4 keeps for itself can't be overwritten, not even by root.")
                          .arg(displaySize(facts.ownReserve)));
    lines << Words::tr("The disk will be full for a moment near the end: other programs may fail to write then.");
    setInformativeText(box, lines.join(QLatin1Char('\n')));
    // One stray Return or Space must not fill a disk.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.installEventFilter(new ImmediateKey(box.button(QMessageBox::Yes)));
    return box.exec() == QMessageBox::Yes;
}

QString trimLine(FreeSpaceWiper::Trim trim, qint64 trimmed, const FileSystemFacts &facts)
{
    switch (trim) {
    case FreeSpaceWiper::Trim::Done:
        return WipeDialog::tr("The device was told which blocks are free (%1).").arg(displaySize(trimmed));
    case FreeSpaceWiper::Trim::NotSupported:
        return WipeDialog::tr("The device takes no list of free blocks: there was nothing more to tell it.");
    default:
        // FUSE takes no list of free blocks, from root neither: no advice that would fail.
        if (facts.type.startsWith("fuse"))
            return WipeDialog::tr("The device was not told which blocks are free: its file system (%1) takes no "
                                  "such list.").arg(QString::fromLatin1(facts.shownType));
        return WipeDialog::tr("The device was not told which blocks are free: that needs root (\"sudo fstrim %1\").")
            .arg(shownMount(facts));
    }
}

// Runs `worker`, taken over, in the progress window and says how it went; `asRoot`: whose fill
// it is. With `again`, an ordinary user's finished fill offers to overwrite as administrator
// what it could not reach, and `again` says whether that was chosen. Returns the exit status,
// or -1 when the fill never began for a reason that was said (the administrator's not allowed).
int fillAndTell(WipeJob *worker, const FileSystemFacts &facts, bool asRoot, const StopRequests &stop, bool *again)
{
    WipeDialog dialog(worker);
    {
        const WorkGuard guard(worker, [worker] { worker->cancel(); });
        if (dialog.started())
            dialog.exec();
        worker->wait();
    }
    if (!dialog.started()) {
        const QString text = WipeDialog::tr("Nothing was written: the fill could not be started.");
        const QString why = WipeDialog::tr("The system's limits on processes or memory may have been reached.");
        if (stop.received())
            printError(text);
        else
            showOutcome(QMessageBox::Critical, text, {why});
        return 1;
    }
    const QString notBegun = worker->notBegunText();
    if (!notBegun.isEmpty()) {
        // Nothing changed: the status stays that of the fill before, which ended well.
        const FinalStatus kept(0);
        if (stop.received())
            printError(notBegun);
        else
            showOutcome(QMessageBox::Warning, notBegun, {});
        return -1;
    }
    const int state = worker->state();
    const QString written = displaySize(worker->written());
    QStringList lines = wipeLimits(facts, asRoot);
    // What btrfs has free of its metadata is part of what it keeps for itself.
    if (state == Ok && worker->keptFree() > 0 && worker->metadataLeft() > 0)
        lines.prepend(WipeDialog::tr("%1 of that is free metadata space: %2 keeps the contents of small files there, "
                                     "so those of removed ones may stay readable.")
                          .arg(displaySize(std::min(worker->metadataLeft(), worker->keptFree())),
                               QString::fromLatin1(facts.shownType)));
    if (state == Ok && worker->keptFree() > 0)
        lines.prepend((worker->keptFreeAtLeast()
                           ? WipeDialog::tr("At least %1 that the file system keeps for itself could not be overwritten.")
                           : WipeDialog::tr("%1 that the file system keeps for itself could not be overwritten."))
                          .arg(displaySize(worker->keptFree())));
    if (state == Ok && worker->inodesLeft() > 0)
        lines.prepend(WipeDialog::tr("%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files "
                                     "in their inodes, so those of removed ones may stay readable.",
                                     nullptr, pluralCount(worker->inodesLeft()))
                          .arg(QString::fromLatin1(facts.shownType)));
    if (state == Ok)
        lines.append(trimLine(worker->trim(), worker->trimmed(), facts));
    if (worker->leftoversRemoved() > 0)
        lines.prepend(WipeDialog::tr("%n file(s) that an earlier fill left were removed first.", nullptr,
                                     worker->leftoversRemoved()));
    const QString stopped = WipeDialog::tr("Stopped: %1 of %2 had been overwritten. The space is free again.")
                                .arg(written, displaySize(worker->expected()));
    if (stop.received()) {
        // Whoever asked the process to end is not answering boxes.
        printError(state == Failed ? worker->errorString() : stopped);
        return 1;
    }
    switch (state) {
    case Ok: {
        const FinalStatus done(0);
        // Root's reserve and the device's list of free blocks are root's to reach; FUSE gives
        // root nothing more.
        const QString offer = again && !asRoot && !facts.type.startsWith("fuse")
                                  ? WipeDialog::tr("Overwrite as &administrator")
                                  : QString();
        const bool chosen =
            showOutcome(QMessageBox::Information,
                        WipeDialog::tr("%1 of free space overwritten on %2.").arg(written, shownMount(facts)), lines, offer);
        if (again)
            *again = chosen && !stop.received();
        return 0;
    }
    case Failed:
        showOutcome(QMessageBox::Warning,
                    WipeDialog::tr("The free space of %1 could not be overwritten: %2")
                        .arg(shownMount(facts), worker->errorString()),
                    {worker->givenBack() ? WipeDialog::tr("%1 had been overwritten. The space is free again.").arg(written)
                     // Root's files are given back by root's fill alone, which looks for them in
                     // the same folder.
                     : qobject_cast<AdminWipe *>(worker)
                         ? WipeDialog::tr("%1 had been overwritten. The space may not be free again: the "
                                          "administrator's fill may have left files under hidden names in %2, which "
                                          "the next wipe of %2 as administrator removes.")
                               .arg(written, displayPath(facts.folder))
                              : WipeDialog::tr("%1 had been overwritten. The space may not be free again: the next wipe "
                                               "of this file system gives back what this one left.")
                                    .arg(written)});
        return 1;
    default:
        showOutcome(QMessageBox::Information, stopped, {});
        return 1;
    }
}

} // namespace

QStringList wipeLimits(const FileSystemFacts &facts, bool asRoot)
{
    QStringList lines;
    if (!asRoot && facts.reserved > 0)
        lines.append(Words::tr("%1 are kept for the system: only root can overwrite them.").arg(displaySize(facts.reserved)));
    if (facts.caveats & CopyOnWrite)
        lines.append(Words::tr("On copy-on-write storage (%1), what snapshots still hold is not free, and is not "
                                 "overwritten.")
                         .arg(QString::fromLatin1(facts.type)));
    if (facts.caveats & FlashStorage)
        lines.append(Words::tr("A flash drive keeps spare blocks that no program can reach."));
    lines.append(Words::tr("Names of removed files that folders still keep, and what the file system's journal "
                             "holds, are not overwritten."));
    return lines;
}

int runWipeFreeSpace(const QByteArray &given, bool canAsk)
{
    QByteArray folder = given;
    // An empty path (an unset variable in a script) names nothing: no file system is chosen for it.
    if (!folder.isNull() && folder.isEmpty()) {
        const QString refused = Words::tr("Nothing was written: the folder given is an empty path.");
        if (canAsk)
            showOutcome(QMessageBox::Warning, refused, {});
        else
            printError(refused);
        return 1;
    }
    if (folder.isNull()) {
        if (!canAsk) {
            printError(Words::tr("No display to ask for confirmation on: nothing was written."));
            return 1;
        }
        folder = chooseFileSystem();
        if (folder.isEmpty())
            return 0;
    }
    // From here on the file system is the one of this folder, held open.
    const HeldFolderPointer held = HeldFolder::openPath(cleanAbsolutePath(folder));
    const FileSystemFacts facts = held ? FileSystemFacts::of(*held) : FileSystemFacts::of(folder);
    if (facts.refusal != FileSystemFacts::Refusal::None) {
        const QString refused =
            Words::tr("The free space of %1 is not overwritten: %2").arg(shownMount(facts), facts.refusalText());
        if (canAsk)
            showOutcome(QMessageBox::Warning, refused, {});
        else
            printError(refused);
        return 1;
    }
    if (!canAsk) {
        printError(Words::tr("No display to ask for confirmation on: nothing was written."));
        return 1;
    }
    // Asked to end, or a window of ours destroyed from outside: the box at hand is closed as the
    // user would close it, and the space is given back.
    StopRequests stop;
    QObject::connect(&stop, &StopRequests::stopRequested, &stop, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    const LostWindowFilter lostWindows;
    if (!askToWipe(facts))
        return stop.received() ? 1 : 0;
    if (stop.received())
        return 1;

    const bool asRoot = ::geteuid() == 0;
    bool again = false;
    const int status = fillAndTell(new FreeSpaceWiper(held, true), facts, asRoot, stop, &again);
    if (!again)
        return status;
    // The same file system once more, as root: what the user's fill could not reach.
    const int administrator = fillAndTell(new AdminWipe(held), facts, true, stop, nullptr);
    return administrator < 0 ? status : administrator;
}

} // namespace purgex
