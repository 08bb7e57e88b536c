// The Trash on file systems of its own, emptied whole: trash folders others may rename, a home
// trash elsewhere, file systems without birth times or stable inode numbers, one trash shown by
// two mounts, and file systems that do not answer.
#include "boxanswerer.h"
#include "fs/basefolders.h"
#include "testsupport.h"
#include "trash/trashflow.h"
#include "trashsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

class TestTrashVolumes : public QObject
{
    Q_OBJECT

private slots:
    void sharedTrashOfAnotherUser();
    void leavesATrashOthersMayRename();
    void leavesAHomeTrashOfNoFolderOfItsOwn_data();
    void leavesAHomeTrashOfNoFolderOfItsOwn();
    void quirkyFileSystem_data();
    void quirkyFileSystem();
    void oneTrashShownByTwoMounts_data();
    void oneTrashShownByTwoMounts();
    void asksWhileAVolumeIsSilent();
    void leavesASilentHomeTrash();
};

// A volume's shared trash, ".Trash" with the sticky bit, belongs to another user, who may rename
// our folder in it away and put any other of ours in its place: it is left, and said.
void TestTrashVolumes::sharedTrashOfAnotherUser()
{
    TrashHome t;
    if (!t.mountVolume("size=4m,mode=0755"))
        QSKIP("mounting a volume needs root");
    const QByteArray &volume = t.volume;
    const uid_t other = 65534;
    const QByteArray shared = volume + "/.Trash";
    const QByteArray ours = shared + '/' + QByteArray::number(::getuid());
    QVERIFY(::mkdir(shared.constData(), 0777) == 0 && ::chmod(shared.constData(), 01777) == 0
            && ::chown(shared.constData(), other, other) == 0);
    for (const char *folder : {"", "/files", "/info"})
        QVERIFY(::mkdir((ours + folder).constData(), 0700) == 0);
    QVERIFY(writeRawFile(ours + "/files/a b", "on the volume"));
    QVERIFY(writeRawFile(ours + "/info/a b.trashinfo", "[Trash Info]\nPath=/a b\n"));

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 1);
    QVERIFY(t.stub.calls().isEmpty());
    QCOMPARE(namesIn(ours + "/files"), QByteArrayList{"a b"});
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("The trash folder %1 was left as it is")
                                                     .arg(QFile::decodeName(ours))),
             qPrintable(answerer.seen.first().text));
}

// A volume whose top anybody may write: another user renames a folder of ours that holds a
// "files" to ".Trash-$uid". It is no trash of ours as far as anybody can tell: left, and said.
void TestTrashVolumes::leavesATrashOthersMayRename()
{
    TrashHome t;
    if (!t.mountVolume("size=1m,mode=0777"))
        QSKIP("mounting a volume needs root");
    const QByteArray &volume = t.volume;
    QVERIFY(QDir().mkpath(QFile::decodeName(volume + "/project/files")));
    QVERIFY(writeRawFile(volume + "/project/files/report.txt", "the user's report"));
    const QByteArray trash = volume + "/.Trash-" + QByteArray::number(::getuid());
    QVERIFY(::rename((volume + "/project").constData(), trash.constData()) == 0);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 1);
    QCOMPARE(readFile(QFile::decodeName(trash + "/files/report.txt")), QByteArray("the user's report"));
    QVERIFY(t.stub.calls().isEmpty());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Nothing was removed from the Trash.\nThe trash folder %1 was left as it is: other users may "
                            "rename what is in the folder above it, so it can't be told to be yours.")
                 .arg(QFile::decodeName(trash)));
}

void TestTrashVolumes::leavesAHomeTrashOfNoFolderOfItsOwn_data()
{
    QTest::addColumn<bool>("link"); // else a bind mount
    QTest::addColumn<QString>("why");

    QTest::newRow("a link to another disk") << true << "it is a link to another place.";
    QTest::newRow("a bind mount") << false << "another file system is mounted on it.";
}

// The home trash moved elsewhere and reached through a link or a mount: not followed, and not
// called empty either.
void TestTrashVolumes::leavesAHomeTrashOfNoFolderOfItsOwn()
{
    QFETCH(bool, link);
    QFETCH(QString, why);
    if (!link && ::geteuid() != 0)
        QSKIP("mounting needs root");
    TrashHome t;
    const QString elsewhere = t.outside + QStringLiteral("/Trash");
    QDir().mkpath(elsewhere + QStringLiteral("/files"));
    QDir().mkpath(elsewhere + QStringLiteral("/info"));
    writeFile(elsewhere + QStringLiteral("/files/kept"), "trashed elsewhere");
    writeFile(elsewhere + QStringLiteral("/info/kept.trashinfo"), "[Trash Info]\nPath=/kept\n");
    const QByteArray trash = QFile::encodeName(t.home) + "/.local/share/Trash";
    QDir().mkpath(t.home + QStringLiteral("/.local/share"));
    MountGuard guard;
    if (link) {
        QVERIFY(::symlink(QFile::encodeName(elsewhere).constData(), trash.constData()) == 0);
    } else {
        QVERIFY(::mkdir(trash.constData(), 0700) == 0);
        QVERIFY(::mount(QFile::encodeName(elsewhere).constData(), trash.constData(), nullptr, MS_BIND, nullptr) == 0);
        guard.target = trash;
    }

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 1);
    QCOMPARE(readFile(elsewhere + QStringLiteral("/files/kept")), QByteArray("trashed elsewhere"));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Nothing was removed from the Trash.\nThe trash folder %1 was left as it is: %2")
                 .arg(QFile::decodeName(trash), why));
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
}

void TestTrashVolumes::quirkyFileSystem_data()
{
    QTest::addColumn<bool>("exfat");    // exFAT through FUSE, else the stand-in FUSE file system
    QTest::addColumn<bool>("renumber"); // every entry renumbered while the question is up
    QTest::addColumn<QByteArray>("change"); // run while the question is up: $T the trash
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("itemsLeft");

    // No birth time, and the new file takes the number of the one removed: its times still
    // tell it from what was counted.
    QTest::newRow("an item replaced, with the freed number")
        << false << false << QByteArray("rm \"$T/files/zz last\"; printf ATAD > \"$T/files/zz last\"") << 1
        << QByteArrayList{"zz last"};
    // As exFAT once the kernel has dropped its cache: nothing changed but the numbers.
    QTest::newRow("every entry renumbered") << false << true << QByteArray() << 0 << QByteArrayList();
    // exFAT itself, its entries forgotten by the kernel (drop_caches) and numbered anew.
    QTest::newRow("exFAT, the kernel's cache dropped") << true << true << QByteArray() << 0 << QByteArrayList();
}

// The Trash on a file system without birth times whose inode numbers are its own making (FUSE,
// FAT, exFAT): an entry is told by its name in the held folder, its times and its size.
void TestTrashVolumes::quirkyFileSystem()
{
    QFETCH(bool, exfat);
    QFETCH(bool, renumber);
    QFETCH(QByteArray, change);
    QFETCH(int, status);
    QFETCH(QByteArrayList, itemsLeft);

    TrashHome t;
    const QString backing = t.dir.filePath(QStringLiteral("backing"));
    QDir().mkpath(backing);
    std::unique_ptr<QuirkMount> quirk;
    std::unique_ptr<LoopMount> stick;
    if (exfat) {
        stick = std::make_unique<LoopMount>(backing, QStringLiteral("mkfs.exfat"), t.home);
        if (stick->mountPoint().isEmpty())
            QSKIP(qPrintable(stick->reason()));
    } else {
        quirk = std::make_unique<QuirkMount>(backing, t.home);
        if (!quirk->isMounted())
            QSKIP("the stand-in FUSE file system can't be mounted here (root and python3-fusepy needed)");
    }
    t.fill();
    // The numbers the entries have now, to be told from those they get.
    const auto numbers = [&] {
        QList<quint64> found;
        for (const QByteArray &name : namesIn(t.trash + "/files")) {
            struct stat status;
            if (::lstat((t.trash + "/files/" + name).constData(), &status) == 0)
                found.append(quint64(status.st_ino));
        }
        return found;
    };
    const QList<quint64> before = numbers();
    QList<quint64> after;

    BoxAnswerer answerer(QStringLiteral("yes"));
    answerer.whileAsked = [&] {
        if (renumber && quirk)
            quirk->renumber();
        if (renumber && stick) {
            ::sync();
            QFile caches(QStringLiteral("/proc/sys/vm/drop_caches"));
            QVERIFY(caches.open(QIODevice::WriteOnly) && caches.write("2") == 1);
        }
        if (!change.isEmpty())
            runShell(change, t.trash, t.outside);
        after = numbers();
    };
    QCOMPARE(runEmptyTrash(), status);
    if (renumber)
        QVERIFY2(before != after, "the entries kept their numbers: nothing was renumbered");
    QCOMPARE(namesIn(t.trash + "/files"), itemsLeft);
    QCOMPARE(answerer.seen.size(), 2);
    if (status == 0) {
        QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
        return;
    }
    QCOMPARE(readFile(QFile::decodeName(t.trash + "/files/zz last")), QByteArray("ATAD"));
    // Named as the user knows it: by its record.
    QCOMPARE(answerer.seen.at(1).details, QStringLiteral("zz last from /home/someone"));
}

void TestTrashVolumes::oneTrashShownByTwoMounts_data()
{
    QTest::addColumn<QStringList>("quirks"); // of the view: how it passes the times on, and caches

    QTest::newRow("times to the nanosecond") << QStringList();
    // As a FUSE program in Python passes them by default, and the kernel keeps what it was
    // shown for a second, as bindfs and sshfs let it: the item removed through the volume is
    // still there in the view.
    QTest::newRow("times as floating-point seconds, cached")
        << QStringList{QStringLiteral("--times=float"), QStringLiteral("--cached")};
    QTest::newRow("times to the whole second") << QStringList{QStringLiteral("--times=seconds")};
}

// A volume and a FUSE view of it show the same trash folder: it is asked about, and emptied,
// once, through the volume, however finely the view passes the times on.
void TestTrashVolumes::oneTrashShownByTwoMounts()
{
    QFETCH(QStringList, quirks);
    TrashHome t;
    if (!t.mountVolume("mode=0755"))
        QSKIP("mounting needs root");
    const QByteArray trash = t.volume + "/.Trash-" + QByteArray::number(::getuid());
    QDir().mkpath(QFile::decodeName(trash + "/files"));
    QDir().mkpath(QFile::decodeName(trash + "/info"));
    QVERIFY(writeRawFile(trash + "/files/report.txt"));
    QVERIFY(writeRawFile(trash + "/info/report.txt.trashinfo", "[Trash Info]\nPath=/somewhere/report.txt\n"));
    const QString view = t.dir.filePath(QStringLiteral("view"));
    QDir().mkpath(view);
    QuirkMount mount(QFile::decodeName(t.volume), view, QString(), quirks);
    if (!mount.isMounted())
        QSKIP("the stand-in FUSE file system can't be mounted here (python3-fusepy needed)");

    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runEmptyTrash();
    QVERIFY2(answerer.seen.size() == 2, qPrintable(answerer.seen.last().text));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QCOMPARE(status, 0);
    QVERIFY2(answerer.seen.first().text.startsWith(
                 QStringLiteral("Are you sure you want to securely remove the 1 item(s) in the Trash?")),
             qPrintable(answerer.seen.first().text));
    QCOMPARE(answerer.seen.first().details, QStringLiteral("report.txt from /somewhere"));
    QCOMPARE(namesIn(trash + "/files"), QByteArrayList());
    QCOMPARE(namesIn(trash + "/info"), QByteArrayList());
}

// A volume whose file system does not answer (its FUSE program stopped) beside a home trash
// with items: the question comes up with Yes held back while the volume is still waited for,
// and names everything once it is given up. In a mount namespace of its own: the test runs
// itself again inside `unshare -m`, where nothing else running sees the silent mount.
void TestTrashVolumes::asksWhileAVolumeIsSilent()
{
    if (!inOwnMountNamespace()) {
        int status;
        QByteArray output;
        if (!runInOwnMountNamespace(QStringLiteral("asksWhileAVolumeIsSilent"), &status, &output))
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QVERIFY2(status == 0, output.constData());
        return;
    }
    TrashHome t;
    t.fill();
    const QString backing = t.dir.filePath(QStringLiteral("backing"));
    const QString silent = t.dir.filePath(QStringLiteral("silent"));
    QVERIFY(QDir().mkpath(backing) && QDir().mkpath(silent));
    QuirkMount mount(backing, silent);
    QVERIFY(mount.isMounted());
    mount.stop();

    // The question as it first shows.
    QString firstText;
    bool firstYesEnabled = true;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !firstText.isEmpty() || !box->button(QMessageBox::Yes))
            return;
        firstText = box->text();
        firstYesEnabled = box->button(QMessageBox::Yes)->isEnabled();
    });
    look.start(1);
    BoxAnswerer answerer(QStringLiteral("no"));
    QCOMPARE(runEmptyTrash(), 0);
    QCOMPARE(firstText, QStringLiteral("Are you sure you want to securely remove everything in the Trash?\nCounting..."));
    QVERIFY(!firstYesEnabled);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Are you sure you want to securely remove the 4 item(s) in the Trash?\n"
                            "4 file(s) in 2 folder(s), 16 bytes"));
    QVERIFY2(answerer.seen.first().informative.contains(
                 QStringLiteral("The file system on %1 did not answer").arg(silent)),
             qPrintable(answerer.seen.first().informative));
    QCOMPARE(namesIn(t.trash + "/files"), (QByteArrayList{"a b", "new\nline", "tree", "zz last"}));
}

// The data home on a file system that does not answer (its FUSE program stopped), found so
// when purgex started: the home trash in it is not looked at again, and is named; the Trash's
// question or box comes up all the same. In a mount namespace of its own, as above.
void TestTrashVolumes::leavesASilentHomeTrash()
{
    if (!inOwnMountNamespace()) {
        int status;
        QByteArray output;
        if (!runInOwnMountNamespace(QStringLiteral("leavesASilentHomeTrash"), &status, &output))
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QVERIFY2(status == 0, output.constData());
        return;
    }
    // Mounted above the data home, which is then no volume's top of its own.
    TrashHome t;
    const QString data = t.home + QStringLiteral("/.local/share");
    const QString backing = t.dir.filePath(QStringLiteral("backing"));
    QVERIFY(QDir().mkpath(backing + QStringLiteral("/share/Trash/files")) && QDir().mkpath(t.home + QStringLiteral("/.local")));
    writeFile(backing + QStringLiteral("/share/Trash/files/kept"));
    QuirkMount mount(backing, t.home + QStringLiteral("/.local"));
    QVERIFY(mount.isMounted());
    mount.stop();
    // As purgex does before the toolkit starts.
    BaseFolders::settle(500);
    QVERIFY(!BaseFolders::data().answered);

    BoxAnswerer answerer(QStringLiteral("no"));
    runEmptyTrash();
    QVERIFY(!answerer.seen.isEmpty());
    const QString said = answerer.seen.first().text + QLatin1Char('\n') + answerer.seen.first().informative;
    QVERIFY2(said.contains(QStringLiteral("The file system on %1 did not answer").arg(data)), qPrintable(said));
}

QTEST_MAIN(TestTrashVolumes)
#include "tst_trashvolumes.moc"
