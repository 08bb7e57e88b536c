// The wipe of free space asked about, whole: what file system it is and what it keeps, the
// choice of one, what is refused and why, and a fill that can't start.
#include "boxanswerer.h"
#include "testsupport.h"
#include "wipe/filesystemfacts.h"
#include "wipe/wipeflow.h"
#include "wipesupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace purgex;

class TestWipeFlow : public QObject
{
    Q_OBJECT

private slots:
    void refuses_data();
    void refuses();
    void namesTheReserve();
    void choosesAFileSystem();
    void saysWhenItsMountIsUnseen();
    void refusesAnEmptyPath();
    void saysWhenTheFillCannotStart();
};

void TestWipeFlow::refuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("tmpfs") << "tmpfs" << "It is held in memory (tmpfs)";
    QTest::newRow("read-only") << "read-only" << "It is mounted read-only.";
    QTest::newRow("overlay") << "overlay" << "It is an overlay (overlay)";
    QTest::newRow("proc") << "proc" << "It is the kernel's own view of itself (proc): it holds no files on a disk.";
}

// Nothing is written where filling can't serve: the reason is said.
void TestWipeFlow::refuses()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QTemporaryDir dir;
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("mnt")));
    const QByteArray layers = QFile::encodeName(dir.filePath(QStringLiteral("layers")));
    for (const char *folder : {"/mnt", "/layers"})
        QVERIFY(QDir().mkpath(dir.path() + QLatin1String(folder)));
    MountGuard layersGuard;
    MountGuard guard;
    int mounted;
    if (kind == QLatin1String("overlay")) {
        // Its layers on a small file system of their own, whose free space (the overlay's)
        // nothing else running meanwhile changes.
        QVERIFY(::mount("tmpfs", layers.constData(), "tmpfs", 0, "size=1m") == 0);
        layersGuard.target = layers;
        for (const char *folder : {"/lower", "/upper", "/work"})
            QVERIFY(QDir().mkpath(QFile::decodeName(layers + folder)));
        const QByteArray options = "lowerdir=" + layers + "/lower,upperdir=" + layers + "/upper,workdir=" + layers + "/work";
        mounted = ::mount("overlay", target.constData(), "overlay", 0, options.constData());
    } else if (kind == QLatin1String("proc")) {
        mounted = ::mount("proc", target.constData(), "proc", 0, nullptr);
    } else {
        mounted = ::mount("tmpfs", target.constData(), "tmpfs", kind == QLatin1String("read-only") ? MS_RDONLY : 0, "size=1m");
    }
    if (mounted != 0)
        QSKIP("this kernel does not mount that here");
    guard.target = target;
    if (kind == QLatin1String("read-only")) {
        // A read-only file system of a disk's kind: the same tmpfs is taken as memory first.
        QVERIFY(::umount2(target.constData(), MNT_DETACH) == 0);
        Volume volume(dir.path(), QStringLiteral("ext4"));
        if (!volume.reason().isEmpty())
            QSKIP(qPrintable(volume.reason()));
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), volume.mountPoint()}));
        BoxAnswerer answerer(QStringLiteral("yes"));
        QCOMPARE(runWipeFreeSpace(QFile::encodeName(volume.mountPoint())), 1);
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY2(answerer.seen.first().text.endsWith(reason), qPrintable(answerer.seen.first().text));
        return;
    }
    BoxAnswerer answerer(QStringLiteral("yes"));
    const qint64 freeBefore = freeBlocks(QFile::decodeName(target));
    QCOMPARE(runWipeFreeSpace(target), 1);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Wipe free space"));
    QVERIFY2(answerer.seen.first().text.contains(reason), qPrintable(answerer.seen.first().text));
    QCOMPARE(freeBlocks(QFile::decodeName(target)), freeBefore);
}

// The space ext4 keeps for root is out of an ordinary user's reach: the question says how much.
void TestWipeFlow::namesTheReserve()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const FileSystemFacts facts = FileSystemFacts::of(QFile::encodeName(volume.mountPoint()));
    QCOMPARE(facts.type, QByteArray("ext4"));
    QVERIFY(facts.reserved > 0);
    const QString reserve = QStringLiteral(" are kept for the system: only root can overwrite them.");
    QVERIFY(wipeLimits(facts, false).first().endsWith(reserve));
    QVERIFY(!wipeLimits(facts, true).join(QLatin1Char('\n')).contains(reserve));
    // Its own reserve, which not even root reaches, is named in the question.
    QVERIFY(facts.ownReserve > 0);
    BoxAnswerer answerer(QStringLiteral("no"));
    const int status = runWipeFreeSpace(QFile::encodeName(volume.mountPoint()));
    QVERIFY2(answerer.seen.size() == 1, qPrintable(answerer.seen.value(1).text));
    QCOMPARE(status, 0);
    QVERIFY2(answerer.seen.first().informative.startsWith(
                 QStringLiteral("%1 that ext4 keeps for itself can't be overwritten, not even by root.")
                     .arg(QLocale().formattedDataSize(facts.ownReserve, 1, QLocale::DataSizeSIFormat))),
             qPrintable(answerer.seen.first().informative));
}

// Without a folder: the file systems the user may fill, the home's first, each with what is free
// there, each row whole in a chooser as wide as the longest; the one chosen is asked about.
void TestWipeFlow::choosesAFileSystem()
{
    QTemporaryDir dir;
    const QString stick = dir.filePath(QStringLiteral("USBSTICK of Ann"));
    QVERIFY(QDir().mkpath(stick));
    Volume volume(stick, QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    const FileSystemFacts home = FileSystemFacts::of(QFile::encodeName(dir.path()));
    QStringList offered;
    int shownTurns = 0;
    bool scrollBarShown = true;
    int viewportWidth = 0;
    int widestRow = 0;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // Once it is up and its list laid out, which the list does on its next turn.
        if (!dialog || !dialog->isVisible() || ++shownTurns < 2)
            return;
        chooser.stop();
        offered = dialog->comboBoxItems();
        if (const auto *list = dialog->findChild<QListView *>()) {
            scrollBarShown = list->horizontalScrollBar()->isVisible();
            viewportWidth = list->viewport()->width();
            for (int row = 0; row < list->model()->rowCount(); ++row)
                widestRow = std::max(widestRow, list->visualRect(list->model()->index(row, 0)).right() + 1);
        }
        const auto ours = std::find_if(offered.cbegin(), offered.cend(),
                                       [&](const QString &row) { return row.startsWith(volume.mountPoint() + QLatin1Char(':')); });
        if (ours == offered.cend()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(*ours);
        dialog->accept();
    });
    chooser.start(10);
    BoxAnswerer answerer(QStringLiteral("no"));
    const int status = runWipeFreeSpace(QByteArray());
    qputenv("HOME", oldHome);
    QCOMPARE(status, 0);
    QVERIFY(!offered.isEmpty());
    QVERIFY2(offered.first().startsWith(QFile::decodeName(home.mountPoint) + QStringLiteral(": ")), qPrintable(offered.first()));
    QVERIFY2(offered.filter(QRegularExpression(QStringLiteral("^%1: .* free \\(ext4, /dev/loop")
                                                   .arg(QRegularExpression::escape(volume.mountPoint()))))
                 .size() == 1,
             qPrintable(offered.join(QLatin1Char('|'))));
    QVERIFY(!scrollBarShown);
    QVERIFY(widestRow > 0);
    QVERIFY2(widestRow <= viewportWidth, qPrintable(QStringLiteral("%1 > %2").arg(widestRow).arg(viewportWidth)));
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.startsWith(QStringLiteral("Overwrite the free space of %1?").arg(volume.mountPoint())),
             qPrintable(answerer.seen.first().text));
}

// In a root whose file system is mounted outside it (a chroot into a folder), the mount table
// that purgex reads there does not list the folder's mount: it is refused as such, not as a
// folder that can't be read.
void TestWipeFlow::saysWhenItsMountIsUnseen()
{
    if (::geteuid() != 0)
        QSKIP("a root of its own needs root");
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.filePath(QStringLiteral("root")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("root/proc"))));
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The mounts made here are this child's own and go with it.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("/proc", (root + "/proc").constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0
            || ::chroot(root.constData()) != 0 || ::chdir("/") != 0)
            ::_exit(2);
        const FileSystemFacts facts = FileSystemFacts::of(QByteArrayLiteral("/"));
        const QByteArray text = QByteArray::number(int(facts.refusal)) + ' ' + facts.refusalText().toUtf8();
        ::_exit(::write(channel[1], text.constData(), size_t(text.size())) == text.size() ? 0 : 3);
    }
    ::close(channel[1]);
    QFile said;
    QVERIFY(said.open(channel[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray text = said.readAll();
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
    QCOMPARE(text, QByteArray::number(int(FileSystemFacts::Refusal::Unlisted))
                       + " Its file system is not in the mount table that purgex sees, so what it is can't be told.");
}

// An empty path, as an unset variable gives it, names no file system: nothing is chosen for it.
void TestWipeFlow::refusesAnEmptyPath()
{
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runWipeFreeSpace(QByteArray("")), 1);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Nothing was written: the folder given is an empty path."));
}

// The system lets no thread start for the fill (its limits reached): a failure at once, not a
// window that waits for good.
void TestWipeFlow::saysWhenTheFillCannotStart()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's own mappings take no limit on the address space");
#endif
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    BoxAnswerer answerer(QStringLiteral("yes"));
    int status;
    {
        AddressSpaceLimit limit;
        answerer.whileAsked = [&limit] { limit.tighten(); };
        status = runWipeFreeSpace(QFile::encodeName(volume.mountPoint()));
        QVERIFY(limit.tightened());
    }
    QCOMPARE(status, 1);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Nothing was written: the fill could not be started."));
}

QTEST_MAIN(TestWipeFlow)
#include "tst_wipeflow.moc"
