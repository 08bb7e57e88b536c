#include "removalflow.h"

#include "lostwindowfilter.h"
#include "paths.h"
#include "shreddialog.h"
#include "shredthread.h"
#include "stoprequests.h"
#include "storageprobe.h"
#include "trashfolders.h"
#include "treesurvey.h"
#include "userfolders.h"
#include "walkrules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The question lists this many names, each this wide at most.
constexpr int namesListed = 5;
constexpr int nameWidthInCharacters = 40;
// It updates the count at most ten times a second, and holds Yes back this long when a path
// is one of the user's own folders or a mount.
constexpr int countingIntervalMs = 100;
constexpr int yesDelaySeconds = 3;

struct Target
{
    QByteArray path;     // absolute and cleaned: what the question shows and the worker removes
    QByteArray identity; // the same with the links above it resolved, to find repeats
    bool folder;
};

bool exists(const QByteArray &path)
{
    struct stat status;
    return statPath(path, &status, true);
}

QByteArray identityOf(const QByteArray &path)
{
    char *resolved = ::realpath(holderOf(path).constData(), nullptr);
    if (!resolved)
        return path;
    QByteArray identity(resolved);
    ::free(resolved);
    if (!identity.endsWith('/'))
        identity += '/';
    return identity + path.mid(path.lastIndexOf('/') + 1);
}

// Each path once, in the order given; a path inside another given folder goes with it.
QList<Target> targetsOf(const QList<QByteArray> &cleaned)
{
    QList<Target> all;
    QSet<QByteArray> folders;
    for (const QByteArray &path : cleaned) {
        struct stat status;
        const bool folder = statPath(path, &status, false) && S_ISDIR(status.st_mode);
        all.append({path, identityOf(path), folder});
        if (folder)
            folders.insert(all.last().identity);
    }
    QList<Target> targets;
    QSet<QByteArray> taken;
    for (const Target &target : all) {
        bool covered = taken.contains(target.identity);
        for (int slash = target.identity.indexOf('/', 1); slash > 0 && !covered;
             slash = target.identity.indexOf('/', slash + 1))
            covered = folders.contains(target.identity.left(slash));
        if (!covered) {
            taken.insert(target.identity);
            targets.append(target);
        }
    }
    return targets;
}

QList<QByteArray> pathsOf(const QList<Target> &targets)
{
    QList<QByteArray> paths;
    for (const Target &target : targets)
        paths.append(target.path);
    return paths;
}

QString joined(const QStringList &names)
{
    QStringList unique = names;
    unique.removeDuplicates();
    return unique.join(QStringLiteral(", "));
}

// One line for each reason why overwriting may not reach the old contents.
QString storageWarnings(const QList<Target> &targets)
{
    int caveats = NoCaveat;
    QStringList copyOnWrite, remote, layered;
    QSet<dev_t> probed; // a selection of many files mostly lives on one file system
    for (const Target &target : targets) {
        const QByteArray holder = target.folder ? target.path : holderOf(target.path);
        struct stat status;
        if (statPath(holder, &status, true)) {
            if (probed.contains(status.st_dev))
                continue;
            probed.insert(status.st_dev);
        }
        const StorageFacts facts = probeStorage(holder);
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
        lines.append(QObject::tr("On a copy-on-write or log-structured file system (%1), overwriting cannot "
                                 "guarantee that the old contents are gone.").arg(joined(copyOnWrite)));
    if (caveats & FlashStorage)
        lines.append(QObject::tr("On flash storage the drive keeps old copies of what is overwritten: overwriting "
                                 "cannot guarantee that the old contents are gone."));
    if (caveats & LayeredStorage)
        lines.append(QObject::tr("On an overlay file system (%1), overwriting reaches only its top layer: the lower "
                                 "layers keep their copies.").arg(joined(layered)));
    if (caveats & RemoteStorage)
        lines.append(QObject::tr("On a network or FUSE file system (%1) the server decides what is kept: "
                                 "overwriting cannot guarantee that the old contents are gone.").arg(joined(remote)));
    return lines.join(QLatin1Char('\n'));
}

QStringList displayPaths(const QList<QByteArray> &paths)
{
    QStringList shown;
    for (const QByteArray &path : paths)
        shown.append(displayPath(path));
    return shown;
}

// Yes by its key takes effect at once: the button would otherwise show itself pressed for a
// tenth of a second before it clicks, and the removal would wait for that.
class ImmediateKey : public QObject
{
public:
    explicit ImmediateKey(QAbstractButton *button)
        : QObject(button)
        , m_button(button)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const QKeySequence shortcut = m_button->shortcut();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const int key = shortcut.isEmpty() ? 0 : int(shortcut[0].key());
#else
        const int key = shortcut.isEmpty() ? 0 : int(shortcut[0] & ~Qt::KeyboardModifierMask);
#endif
        if (key == 0 || press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)
            || press->key() != key)
            return false;
        m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

// The widest a path may be in a box: it must never push the box off the screen.
int pathRoom()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 2 : 600;
}

// The path, elided in the middle when it is too long for a box.
QString shortened(const QByteArray &path, const QFont &font)
{
    return QFontMetrics(font).elidedText(displayPath(path), Qt::ElideMiddle, pathRoom());
}

// Whether a top path is the root of a mount; that mount's id in `mount` (0 where the kernel
// does not say).
bool isMountPoint(const QByteArray &path, quint64 *mount)
{
    const int holder = openFolderPath(holderOf(path));
    if (holder < 0)
        return false;
    struct statx above, entry;
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const bool mounted = lookUp(holder, &above) && lookUp(holder, name.constData(), &entry) && isMountRoot(entry, above);
    ::close(holder);
    *mount = mounted ? mountOf(entry) : 0;
    return mounted;
}

QStringList mountLines(const QList<Target> &targets)
{
    QStringList lines;
    for (const Target &target : targets) {
        quint64 mount;
        if (isMountPoint(target.path, &mount)) {
            const QString source = mountSource(mount);
            lines.append(QObject::tr("%1 is the top of a mounted file system (%2): what it holds is removed, the mount "
                                     "point itself stays.")
                             .arg(displayPath(target.path), source.isEmpty() ? QObject::tr("unknown source") : source));
        }
    }
    return lines;
}

// What the survey found that would stop the removal halfway.
QStringList surveyLines(const TreeSurvey::Findings &findings)
{
    QStringList lines;
    if (findings.unwritableFiles)
        lines.append(QObject::tr("%n file(s) can't be overwritten: they belong to another user.", nullptr,
                                 findings.unwritableFiles));
    if (findings.protectedFiles)
        lines.append(QObject::tr("%n file(s) can't be removed: they are immutable or append-only.", nullptr,
                                 findings.protectedFiles));
    if (findings.lockedFolders)
        lines.append(QObject::tr("%n folder(s) can't be emptied: you may not change them.", nullptr,
                                 findings.lockedFolders));
    if (findings.otherFileSystems)
        lines.append(QObject::tr("%n item(s) inside are on another file system: the removal stops at the first.",
                                 nullptr, findings.otherFileSystems));
    for (const TreeSurvey::Shortfall &file : findings.shortfalls)
        lines.append(ShredThread::shortfallText(displayPath(file.path.mid(file.path.lastIndexOf('/') + 1)), file.needed,
                                                file.free, file.copyOnWrite));
    return lines;
}


// How much a removal covers: "1,204 files in 37 folders, 2.3 GB".
QString scopeText(qint64 files, qint64 folders, qint64 bytes)
{
    const QString size = displaySize(bytes);
    if (folders == 0)
        return QObject::tr("%Ln file(s), %1", nullptr, pluralCount(files)).arg(size);
    return QObject::tr("%1 in %2, %3")
        .arg(QObject::tr("%Ln file(s)", nullptr, pluralCount(files)), QObject::tr("%Ln folder(s)", nullptr, pluralCount(folders)),
             size);
}

// The names of the first few paths, each elided when long, and how many more there are.
QString namesText(const QList<Target> &targets, const QFont &font)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    for (int i = 0; i < targets.size() && i < namesListed; ++i) {
        const QByteArray &path = targets.at(i).path;
        lines.append(metrics.elidedText(displayPath(path.mid(path.lastIndexOf('/') + 1)), Qt::ElideMiddle,
                                        metrics.averageCharWidth() * nameWidthInCharacters));
    }
    if (targets.size() > namesListed)
        lines.append(QObject::tr("and %n more", nullptr, targets.size() - namesListed));
    return lines.join(QLatin1Char('\n'));
}

// A line for each path that is the user's home folder, holds it, or is one of the folders
// the desktop names as the user's: known by device and inode, whatever path leads there.
QStringList userFolderLines(const QList<Target> &targets)
{
    const QList<UserFolder> folders = userFolders();
    const QList<FolderIdentity> holdingHome = foldersHoldingHome();
    const bool one = targets.size() == 1;
    QStringList lines;
    for (const Target &target : targets) {
        struct stat status;
        if (!target.folder || !statPath(target.path, &status, false))
            continue;
        const FolderIdentity identity(status.st_dev, status.st_ino);
        const QString shown = displayPath(target.path);
        for (const UserFolder &folder : folders) {
            if (folder.identity != identity)
                continue;
            if (!folder.kind) {
                lines.append(one ? QObject::tr("This is your home folder.") : QObject::tr("%1 is your home folder.").arg(shown));
            } else {
                const QString kind = QCoreApplication::translate("UserFolders", folder.kind);
                lines.append(one ? QObject::tr("This is your %1 folder.").arg(kind)
                                 : QObject::tr("%1 is your %2 folder.").arg(shown, kind));
            }
        }
        if (holdingHome.contains(identity))
            lines.append(one ? QObject::tr("This folder holds your home folder.")
                             : QObject::tr("%1 holds your home folder.").arg(shown));
    }
    return lines;
}

// The box's informative text, never read as markup: QMessageBox gives only its main text a format.
void setInformativeText(QMessageBox &box, const QString &text)
{
    box.setInformativeText(text);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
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

// The question, with `head` as its first line(s) when given, else one made of the targets.
// Yes gives what was counted of the removal in `findings`; `complete` is false there when Yes
// came first.
bool confirmRemoval(const QList<Target> &targets, TreeSurvey::Findings *findings, QString head = QString())
{
    QMessageBox box(QMessageBox::Question, QObject::tr("Confirmation"), QString(), QMessageBox::Yes | QMessageBox::No);
    // A file name must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    if (!head.isEmpty()) {
        box.setDetailedText(displayPaths(pathsOf(targets)).join(QLatin1Char('\n')));
    } else if (targets.size() == 1) {
        const Target &target = targets.first();
        const QString kind = target.folder ? QObject::tr("folder") : QObject::tr("file");
        const QString shown = shortened(target.path, box.font());
        head = QObject::tr("Are you shure to delete %1 %2").arg(kind).arg(shown);
        if (shown != displayPath(target.path))
            box.setDetailedText(displayPath(target.path));
    } else {
        head = QObject::tr("Are you sure you want to delete these %n items?", nullptr, targets.size()) + QLatin1Char('\n')
               + namesText(targets, box.font());
        box.setDetailedText(displayPaths(pathsOf(targets)).join(QLatin1Char('\n')));
    }
    const QStringList mounts = mountLines(targets);
    QStringList lines = userFolderLines(targets) + mounts;
    const bool careful = !lines.isEmpty();
    const QString warnings = storageWarnings(targets);
    if (!warnings.isEmpty())
        lines.append(warnings);
    setInformativeText(box, lines.join(QLatin1Char('\n')));

    // How much goes, and what would stop the removal halfway, are counted while the question
    // is up; answered before the count ends, the question is answered without them.
    TreeSurvey survey(pathsOf(targets));
    QString shownScope;
    auto showScope = [&](const QString &scope) {
        if (scope == shownScope)
            return;
        shownScope = scope;
        box.setText(scope.isEmpty() ? head : head + QLatin1Char('\n') + scope);
    };
    QTimer counting;
    QObject::connect(&counting, &QTimer::timeout, &box, [&] {
        const TreeSurvey::Count count = survey.countSoFar();
        showScope(count.files + count.folders == 0
                      ? QObject::tr("Counting...")
                      : QObject::tr("Counting... %1").arg(scopeText(count.files, count.folders, count.bytes)));
    });
    QObject::connect(&survey, &QThread::finished, &box, [&] {
        counting.stop();
        const TreeSurvey::Findings found = survey.findings();
        const QString scope = scopeText(found.files, found.folders, found.bytes);
        // Some entries could not be looked at: what they hold is not in the count.
        showScope(!found.complete ? QString() : found.lowerBound ? QObject::tr("At least %1").arg(scope) : scope);
        if (found.complete)
            setInformativeText(box, (lines + surveyLines(found)).join(QLatin1Char('\n')));
    });
    showScope(QObject::tr("Counting..."));
    survey.start();
    counting.start(countingIntervalMs);

    // One stray Return or Space must not destroy anything.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    QAbstractButton *yes = box.button(QMessageBox::Yes);
    box.installEventFilter(new ImmediateKey(yes));
    if (careful)
        holdBack(yes);
    const bool confirmed = box.exec() == QMessageBox::Yes;
    survey.cancel();
    survey.wait();
    *findings = survey.findings();
    return confirmed;
}

// The removal at work, for a process that the toolkit ends itself: Qt calls exit() when the
// connection to the display breaks. The worker then stops after the file at hand, and the
// process ends only once it has.
ShredThread *runningWorker = nullptr;

void stopRunningWorker()
{
    if (runningWorker) {
        runningWorker->cancel();
        runningWorker->wait();
    }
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

// A short message: in a box, or without a display on standard output (standard error for a
// warning).
void tell(QMessageBox::Icon icon, const QString &text, bool canAsk)
{
    if (canAsk)
        showBox(icon, text, Qt::PlainText);
    else if (icon == QMessageBox::Information)
        printLine(text);
    else
        printError(text);
}

// The records of trash items (and the trash folders' size caches) that go with the items:
// part of the work, not of what the user chose, so the outcome counts only those items.
struct Records
{
    QHash<QByteArray, qint64> sizes;
    qint64 work = 0;

    // `record`, to be removed right after what comes before it in `paths`. Nothing when empty or
    // not there.
    void add(const QByteArray &record, QList<QByteArray> *paths)
    {
        struct stat status;
        if (record.isEmpty() || !statPath(record, &status, false))
            return;
        paths->append(record);
        sizes.insert(record, status.st_size);
        work += workOf(status.st_size);
    }
};

int confirmAndRemove(const QList<Target> &targets, const QList<QByteArray> &paths, const QString &head = QString(),
                     const Records &records = {}, const std::function<void()> &afterwards = {});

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

int refuseRemoteSelection(bool canAsk)
{
    tell(QMessageBox::Warning, QObject::tr("Only files on this computer can be removed securely."), canAsk);
    return 1;
}

int runRemoval(const QList<QByteArray> &arguments, const QString &hint, bool canAsk)
{
    // A path counts only if it exists both as given and in the cleaned form that is shown
    // and removed ("missing/.." is not the current folder).
    // A Trash item (a "trash:/" URI) counts as the item it names in the user's own trash,
    // and its record goes with it.
    QList<QByteArray> cleaned, missing;
    QHash<QByteArray, QByteArray> recordOf;
    std::unique_ptr<TrashFolders> trash;
    for (const QByteArray &argument : arguments) {
        QByteArray given = argument;
        TrashFolders::Item item;
        if (argument.startsWith("trash:/")) {
            if (!trash)
                trash = std::make_unique<TrashFolders>(TrashFolders::ofCurrentUser());
            item = trash->itemOf(argument);
            given = item.path;
        }
        const QByteArray path = cleanAbsolutePath(given);
        if (!given.isEmpty() && exists(given) && exists(path)) {
            cleaned.append(path);
            if (!item.record.isEmpty())
                recordOf.insert(path, item.record);
        } else {
            missing.append(argument);
        }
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
    if (cleaned.contains(QByteArrayLiteral("/"))) {
        showBox(QMessageBox::Warning, QObject::tr("The root folder \"/\" is never removed."), Qt::PlainText);
        return 1;
    }
    const QList<Target> targets = targetsOf(cleaned);
    QList<QByteArray> paths;
    Records records;
    for (const Target &target : targets) {
        paths.append(target.path);
        records.add(recordOf.value(target.path), &paths);
    }
    return confirmAndRemove(targets, paths, QString(), records);
}

int runEmptyTrash(bool canAsk)
{
    const TrashFolders trash = TrashFolders::ofCurrentUser();
    const QList<TrashFolders::Item> items = trash.items();
    if (items.isEmpty()) {
        tell(QMessageBox::Information, QObject::tr("The Trash is empty."), canAsk);
        return 0;
    }
    if (!canAsk) {
        printError(QObject::tr("No display to ask for confirmation on: nothing was removed."));
        return 1;
    }
    // Each item, then its record: an item that can't be removed stops the removal before its
    // record, so that the file manager still shows it. The records of no item, then the
    // folders' size caches, come last: reached only when every item went.
    QList<QByteArray> cleaned, paths;
    Records records;
    for (const TrashFolders::Item &item : items) {
        cleaned.append(item.path);
        paths.append(item.path);
        records.add(item.record, &paths);
    }
    for (const QByteArray &record : trash.strayRecords())
        records.add(record, &paths);
    for (const QByteArray &folder : trash.folders())
        records.add(folder + "/directorysizes", &paths);
    const QString head = QObject::tr("Are you sure you want to securely remove the %n item(s) in the Trash?", nullptr,
                                     items.size());
    return confirmAndRemove(targetsOf(cleaned), paths, head, records, [&trash] {
        // Where the removal stopped, the caches keep the sizes of the folders still there.
        for (const QByteArray &folder : trash.folders())
            TrashFolders::dropGoneSizes(folder);
    });
}

namespace {

int confirmAndRemove(const QList<Target> &targets, const QList<QByteArray> &paths, const QString &head,
                     const Records &records, const std::function<void()> &afterwards)
{
    // Asked to end (a logout, Ctrl-C), or a window of ours destroyed from outside: whatever box
    // is up is closed as the user would close it, and no other comes after a stop.
    StopRequests stop;
    QObject::connect(&stop, &StopRequests::stopRequested, &stop, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    const LostWindowFilter lostWindows;
    static const bool guarded = std::atexit(stopRunningWorker) == 0;
    Q_UNUSED(guarded)

    TreeSurvey::Findings counted;
    if (!confirmRemoval(targets, &counted, head))
        return stop.received() ? 1 : 0;
    if (stop.received())
        return 1;

    try {
        auto dialog = std::make_unique<ShredDialog>(paths);
        runningWorker = dialog->worker();
        if (counted.complete)
            dialog->setExpected(counted.files + records.sizes.size(), counted.work + records.work);
        dialog->exec();
        // Waits for the worker: nothing is being removed once a box shows.
        ShredThread *worker = dialog->worker();
        worker->wait();
        runningWorker = nullptr;
        if (afterwards)
            afterwards();
        const int state = worker->state();
        const QByteArray failedPath = worker->failedPath();
        const QString shownPath = shortened(failedPath, QApplication::font("QMessageBox"));
        // The worker's message is rich text with its path escaped.
        const QString message = worker->errorString(shownPath);
        const int keptByOtherNames = worker->filesKeptByOtherNames();
        const QList<QByteArray> mountPoints = worker->mountPointsKept();
        qint64 files = worker->filesRemoved();
        qint64 bytes = worker->bytesRemoved();
        for (auto record = records.sizes.cbegin(); record != records.sizes.cend(); ++record) {
            if (!exists(record.key())) {
                files = qMax<qint64>(0, files - 1);
                bytes = qMax<qint64>(0, bytes - record.value());
            }
        }
        const QString overwritten = displaySize(bytes);
        const QString wholeMessage = worker->errorString(displayPath(failedPath));
        dialog.reset();

        if (stop.received()) {
            // Whoever asked the process to end is not answering boxes.
            if (state == Failed)
                printError(QTextDocumentFragment::fromHtml(wholeMessage).toPlainText());
            return state == Ok ? 0 : 1;
        }
        switch (state) {
        case Ok: {
            QStringList lines{ShredDialog::tr("%Ln file(s) removed, %1 overwritten.", nullptr, pluralCount(files)).arg(overwritten)};
            for (const QByteArray &path : mountPoints)
                lines.append(ShredDialog::tr("%1 stays: a file system is mounted on it.").arg(displayPath(path)));
            if (keptByOtherNames != 0)
                lines.append(ShredDialog::tr("%n file(s) still have other names; their contents were not overwritten.",
                                             nullptr, keptByOtherNames));
            showBox(QMessageBox::Information, ShredDialog::tr("Moving off successful"), Qt::AutoText,
                    lines.join(QLatin1Char('\n')));
            return 0;
        }
        case Failed:
            showBox(QMessageBox::Information, message, Qt::RichText,
                    ShredDialog::tr("%Ln file(s) removed before the failure, %1 overwritten.", nullptr, pluralCount(files))
                        .arg(overwritten),
                    shownPath == displayPath(failedPath) ? QString() : displayPath(failedPath));
            return 1;
        default:
            return 1;
        }
    } catch (const std::bad_alloc &) {
        return 1;
    } catch (const QString &) {
        return 1;
    }
}

} // namespace
