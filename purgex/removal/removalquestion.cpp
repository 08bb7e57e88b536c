#include "removal/removalquestion.h"
#include "removal/shownpath.h"

#include "fs/paths.h"
#include "fs/statx.h"
#include "fs/storageprobe.h"
#include "fs/userfolders.h"
#include "gui/boxplacement.h"
#include "gui/boxtext.h"
#include "gui/immediatekey.h"
#include "removal/shredthread.h"
#include "text/shown.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(RemovalQuestion)
};

// The question lists this many names, each this wide at most, and in its details this many
// paths.
constexpr int namesListed = 5;
constexpr int nameWidthInCharacters = 40;
constexpr int pathsDetailed = 1000;
// It updates the count at most ten times a second, and holds Yes back this long when a path
// is one of the user's own folders or a mount, or one folder goes alone.
constexpr int countingIntervalMs = 100;
constexpr int yesDelaySeconds = 3;

QString joined(const QStringList &names)
{
    QStringList unique = names;
    unique.removeDuplicates();
    return unique.join(QStringLiteral(", "));
}

// The chosen targets: what the question names.
std::vector<const RemovalTarget *> chosenOf(const RemovalTargets &targets)
{
    std::vector<const RemovalTarget *> chosen;
    for (const RemovalTarget &target : targets) {
        if (target.isChosen())
            chosen.push_back(&target);
    }
    return chosen;
}

// How a sentence about what goes along refers to the chosen targets.
Chosen chosenAs(const std::vector<const RemovalTarget *> &chosen)
{
    if (chosen.size() != 1)
        return Chosen::Several;
    return chosen.front()->entry.status.isFolder() ? Chosen::Folder : Chosen::File;
}

// One line for each reason why overwriting may not reach the old contents, probed once for
// each file system through the handles held.
QString storageWarnings(const std::vector<const RemovalTarget *> &targets)
{
    int caveats = NoCaveat;
    QStringList copyOnWrite, remote, layered;
    QSet<quint64> probed;
    for (const RemovalTarget *target : targets) {
        const HeldEntry &entry = target->entry;
        // A folder may be the top of another file system; anything else is on its folder's.
        const bool own = entry.status.isFolder();
        const quint64 device = own ? entry.status.device : quint64(deviceOf(entry.folder->status()));
        if (probed.contains(device))
            continue;
        probed.insert(device);
        const QByteArray folder = "/proc/self/fd/" + QByteArray::number(entry.folder->fd());
        const StorageFacts facts = probeStorage(own ? folder + '/' + entry.name : folder);
        const int found = storageCaveats(facts.fileSystem, facts.rotational);
        caveats |= found;
        if (found & CopyOnWrite)
            copyOnWrite.append(QString::fromLatin1(facts.fileSystem));
        if (found & RemoteStorage)
            remote.append(QString::fromLatin1(facts.fileSystem));
        if (found & LayeredStorage)
            layered.append(QString::fromLatin1(facts.fileSystem));
    }
    QStringList lines;
    if (caveats & CopyOnWrite)
        lines.append(Words::tr("On a copy-on-write or log-structured file system (%1), overwriting cannot "
                                 "guarantee that the old contents are gone.").arg(joined(copyOnWrite)));
    if (caveats & FlashStorage)
        lines.append(Words::tr("On flash storage the drive keeps old copies of what is overwritten: overwriting "
                                 "cannot guarantee that the old contents are gone."));
    if (caveats & LayeredStorage)
        lines.append(Words::tr("On an overlay file system (%1), overwriting reaches only its top layer: the lower "
                                 "layers keep their copies.").arg(joined(layered)));
    if (caveats & RemoteStorage)
        lines.append(Words::tr("On a network or FUSE file system (%1) the server decides what is kept: "
                                 "overwriting cannot guarantee that the old contents are gone.").arg(joined(remote)));
    return lines.join(QLatin1Char('\n'));
}

QStringList mountLines(const std::vector<const RemovalTarget *> &targets)
{
    QStringList lines;
    for (const RemovalTarget *target : targets) {
        if (!target->mountRoot)
            continue;
        struct statx status;
        const QString source = lookUp(target->entry.folder->fd(), target->entry.name.constData(), &status)
                                   ? mountSource(mountOf(status))
                                   : QString();
        lines.append(Words::tr("%1 is the top of a mounted file system (%2): what it holds is removed, the mount "
                                 "point itself stays.")
                         .arg(displayPath(target->path()), source.isEmpty() ? Words::tr("unknown source") : source));
    }
    return lines;
}

// What the survey found that would stop the removal halfway.
QStringList surveyLines(const TreeSurvey::Findings &findings)
{
    QStringList lines;
    if (findings.unwritableFiles)
        lines.append(Words::tr("%n file(s) can't be overwritten: they belong to another user.", nullptr,
                                 findings.unwritableFiles));
    if (findings.protectedFiles)
        lines.append(Words::tr("%n file(s) can't be removed: they are immutable or append-only.", nullptr,
                                 findings.protectedFiles));
    if (findings.lockedInFolder)
        lines.append(Words::tr("%n item(s) can't be removed: you may not change the folder that holds them. The "
                                 "removal stops there, before anything of theirs is overwritten.",
                                 nullptr, findings.lockedInFolder));
    if (findings.lockedFolders)
        lines.append(Words::tr("%n folder(s) can't be emptied: you may not change them.", nullptr,
                                 findings.lockedFolders));
    if (findings.otherFileSystems)
        lines.append(Words::tr("%n item(s) inside are on another file system: the removal stops at the first.",
                                 nullptr, findings.otherFileSystems));
    lines += findings.companionLines;
    for (const TreeSurvey::Shortfall &file : findings.shortfalls)
        lines.append(ShredThread::shortfallText(displayName(file.path.mid(file.path.lastIndexOf('/') + 1)), file.needed,
                                                file.free, file.copyOnWrite));
    return lines;
}

// The names of the first few targets, each elided when long, and how many more there are.
QString namesText(const std::vector<const RemovalTarget *> &targets, const QFont &font)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    for (size_t i = 0; i < targets.size() && i < size_t(namesListed); ++i)
        lines.append(elidedRun(metrics, targets[i]->inTrash() ? shownPath(*targets[i]) : displayName(targets[i]->entry.name),
                               metrics.averageCharWidth() * nameWidthInCharacters));
    if (targets.size() > size_t(namesListed))
        lines.append(Words::tr("and %Ln more", nullptr, pluralCount(qint64(targets.size()) - namesListed)));
    return lines.join(QLatin1Char('\n'));
}

// Every target's path, for the question's details; many are cut short.
QString detailsText(const std::vector<const RemovalTarget *> &targets)
{
    QStringList lines;
    for (size_t i = 0; i < targets.size() && i < size_t(pathsDetailed); ++i)
        lines.append(shownPath(*targets[i], PathLength::Whole));
    if (targets.size() > size_t(pathsDetailed))
        lines.append(Words::tr("and %Ln more", nullptr, pluralCount(qint64(targets.size()) - pathsDetailed)));
    return lines.join(QLatin1Char('\n'));
}

// A line for each target that is the user's home folder, holds it, or is one of the folders
// the desktop names as the user's: known by device and inode, whatever path leads there.
QStringList userFolderLines(const std::vector<const RemovalTarget *> &targets)
{
    const QList<UserFolder> folders = userFolders();
    const QList<FolderIdentity> holdingHome = foldersHoldingHome();
    const bool one = targets.size() == 1;
    QStringList lines;
    for (const RemovalTarget *target : targets) {
        if (!target->entry.status.isFolder())
            continue;
        const FolderIdentity identity(dev_t(target->entry.status.device), ino_t(target->entry.status.inode));
        const QString shown = displayPath(target->path());
        for (const UserFolder &folder : folders) {
            if (folder.identity != identity)
                continue;
            if (!folder.kind) {
                lines.append(one ? Words::tr("This is your home folder.") : Words::tr("%1 is your home folder.").arg(shown));
            } else {
                const QString kind = QCoreApplication::translate("UserFolders", folder.kind);
                lines.append(one ? Words::tr("This is your %1 folder.").arg(kind)
                                 : Words::tr("%1 is your %2 folder.").arg(shown, kind));
            }
        }
        if (holdingHome.contains(identity))
            lines.append(one ? Words::tr("This folder holds your home folder.")
                             : Words::tr("%1 holds your home folder.").arg(shown));
    }
    return lines;
}

// Whether the target is a folder that goes as a whole, itself with everything in it: not a
// Trash item (chosen in the Trash, never a folder's background) nor the top of a mount, which stays.
bool wholeFolder(const RemovalTarget &target)
{
    return target.entry.status.isFolder() && !target.inTrash() && !target.mountRoot;
}

// Yes stays disabled for a few seconds, counting down on its face.
void holdBack(QAbstractButton *yes)
{
    const QString text = yes->text();
    yes->setEnabled(false);
    auto *timer = new QTimer(yes);
    auto left = std::make_shared<int>(yesDelaySeconds);
    auto show = [yes, text, left] { yes->setText(text + QStringLiteral(" (%1)").arg(QLocale().toString(*left))); };
    show();
    QObject::connect(timer, &QTimer::timeout, yes, [yes, text, left, timer, show] {
        if (--*left > 0) {
            show();
            return;
        }
        timer->stop();
        yes->setText(text);
        yes->setEnabled(true);
    });
    // Counted from when the box is up: the first tick once its event loop runs.
    QTimer::singleShot(0, timer, [timer] { timer->start(1000); });
}

} // namespace

// How much the count has found: all there is, at least that much (some entries could not be
// looked at), or so far.
enum class Scope { Exact, AtLeast, SoFar };

QString scopeText(qint64 files, qint64 folders, qint64 bytes, Scope scope)
{
    // A sentence for each case, so that a language can make its words agree with the count.
    const QString size = displaySize(bytes);
    const int n = pluralCount(files);
    if (folders == 0) {
        switch (scope) {
        case Scope::Exact:
            return Words::tr("%Ln file(s), %1", nullptr, n).arg(size);
        case Scope::AtLeast:
            return Words::tr("At least %Ln file(s), %1", nullptr, n).arg(size);
        case Scope::SoFar:
            return Words::tr("Counting... %Ln file(s), %1", nullptr, n).arg(size);
        }
    }
    const QString inFolders = Words::tr("%Ln folder(s)", "after \"N files in\"", pluralCount(folders));
    switch (scope) {
    case Scope::Exact:
        return Words::tr("%Ln file(s) in %1, %2", nullptr, n).arg(inFolders, size);
    case Scope::AtLeast:
        return Words::tr("At least %Ln file(s) in %1, %2", nullptr, n).arg(inFolders, size);
    case Scope::SoFar:
        return Words::tr("Counting... %Ln file(s) in %1, %2", nullptr, n).arg(inFolders, size);
    }
    return QString();
}

bool askRemoval(const RemovalTargets &targets, TreeSurvey::Findings *findings, const QString &givenHead,
                const QStringList &givenNotes, const std::function<bool(QString *, QStringList *)> &ready,
                const RemovalCompanions &companions)
{
    QMessageBox box(QMessageBox::Question, QObject::tr("Confirmation"), QString(), QMessageBox::Yes | QMessageBox::No);
    BoxPlacement::apply(box);
    // A file name must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    QString head = givenHead;
    QStringList lines;
    QString shownScope;
    auto showScope = [&](const QString &scope) {
        if (scope == shownScope)
            return;
        shownScope = scope;
        box.setText(scope.isEmpty() ? head : head + QLatin1Char('\n') + scope);
    };
    // One stray Return or Space must not destroy anything.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    QAbstractButton *yes = box.button(QMessageBox::Yes);
    box.installEventFilter(new ImmediateKey(yes));

    // How much goes, and what would stop the removal halfway, are counted while the question
    // is up; answered before the count ends, the question is answered without them.
    std::unique_ptr<TreeSurvey> survey;
    QTimer counting;
    // What goes is named once it is known: at once, or once `ready` has it.
    auto ask = [&](const QStringList &notes) {
        const std::vector<const RemovalTarget *> chosen = chosenOf(targets);
        if (!head.isEmpty()) {
            box.setDetailedText(detailsText(chosen));
        } else if (chosen.size() == 1) {
            const RemovalTarget &target = *chosen.front();
            const QString kind = target.entry.status.isFolder() ? QObject::tr("folder") : QObject::tr("file");
            if (target.inTrash()) {
                // Named as the user knows it; where it is now is in the details.
                head = QObject::tr("Are you shure to delete %1 %2").arg(kind).arg(unbrokenPath(shownPath(target)));
                box.setDetailedText(displayPath(target.path()));
            } else {
                const QString shown = shortenedPath(target.path(), box.font());
                // Some file managers offer the entry of one folder on its own background too:
                // the user must see that the folder itself goes, not only what it shows.
                head = wholeFolder(target) ? Words::tr("Are you sure you want to delete the folder %1 itself, with "
                                                       "everything in it?")
                                                 .arg(unbrokenPath(shown))
                                           : QObject::tr("Are you shure to delete %1 %2").arg(kind).arg(unbrokenPath(shown));
                if (shown != displayPath(target.path()))
                    box.setDetailedText(displayPath(target.path()));
            }
        } else {
            head = Words::tr("Are you sure you want to delete these %Ln items?", nullptr,
                               pluralCount(qint64(chosen.size())))
                   + QLatin1Char('\n') + namesText(chosen, box.font());
            box.setDetailedText(detailsText(chosen));
        }
        lines = notes;
        const QStringList careful = userFolderLines(chosen) + mountLines(chosen);
        lines += careful;
        const QString warnings = storageWarnings(chosen);
        if (!warnings.isEmpty())
            lines.append(warnings);
        setInformativeText(box, lines.join(QLatin1Char('\n')));
        survey = std::make_unique<TreeSurvey>(targets, companions);
        QObject::connect(survey.get(), &QThread::finished, &box, [&box, &counting, &survey, &lines, &showScope,
                                                                  empty = chosen.empty(), said = chosenAs(chosen)] {
            counting.stop();
            const TreeSurvey::Findings found = survey->findings();
            // Some entries could not be looked at: what they hold is not in the count.
            QString scope = empty ? QString()
                                  : scopeText(found.files, found.folders, found.bytes,
                                              found.lowerBound ? Scope::AtLeast : Scope::Exact);
            const QString alsoGoes = found.goesWithText(said);
            if (!alsoGoes.isEmpty())
                scope += QLatin1Char('\n') + alsoGoes;
            showScope(found.complete ? scope : QString());
            if (found.complete)
                setInformativeText(box, (lines + surveyLines(found)).join(QLatin1Char('\n')));
        });
        shownScope.clear();
        showScope(Words::tr("Counting..."));
        survey->start();
        yes->setEnabled(true);
        if (!careful.isEmpty() || (chosen.size() == 1 && wholeFolder(*chosen.front())))
            holdBack(yes);
    };
    QObject::connect(&counting, &QTimer::timeout, &box, [&] {
        if (!survey) {
            // Yes waits for what it would remove; nothing is left to ask about when none came.
            QStringList notes;
            if (!ready(&head, &notes))
                return;
            if (targets.empty())
                box.done(QMessageBox::No);
            else
                ask(notes);
            return;
        }
        const TreeSurvey::Count count = survey->countSoFar();
        showScope(count.files + count.folders == 0
                      ? Words::tr("Counting...")
                      : scopeText(count.files, count.folders, count.bytes, Scope::SoFar));
    });
    if (ready) {
        yes->setEnabled(false);
        showScope(Words::tr("Counting..."));
    } else {
        ask(givenNotes);
    }
    counting.start(countingIntervalMs);

    const bool confirmed = box.exec() == QMessageBox::Yes;
    if (!survey)
        return false;
    survey->cancel();
    survey->wait();
    *findings = survey->findings();
    return confirmed;
}

} // namespace purgex
