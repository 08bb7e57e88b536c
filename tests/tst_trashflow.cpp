// The Trash emptied, and its items removed by URI, whole: the question, the removal through
// the trash folders' handles, the records, the size cache and the outcome box.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "desktop/fileuri.h"
#include "fs/basefolders.h"
#include "removal/removalflow.h"
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "testsupport.h"
#include "trash/trashflow.h"
#include "trash/trashfolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *listing = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.append(QByteArray(entry->d_name));
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A temporary folder with the stand-in shred on PATH, a home in it that is HOME for as long
// as it lives, and a folder beside the home for the user's other files.
struct TrashHome
{
    TrashHome()
        : stub(dir.filePath(QStringLiteral("log")))
        , home(dir.filePath(QStringLiteral("home")))
        , outside(dir.filePath(QStringLiteral("outside")))
        , homeOverride(home)
    {
        QDir().mkpath(home);
    }

    // A tmpfs of its own on the home, with `options`: false where that can't be had (not root).
    bool mountTmpfs(const char *options)
    {
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(home).constData(), "tmpfs", 0, options) != 0)
            return false;
        mounted.target = QFile::encodeName(home);
        return true;
    }

    // A tmpfs with `options` on a folder "volume" beside the home: false where that can't be had
    // (not root).
    bool mountVolume(const char *options)
    {
        volume = QFile::encodeName(dir.filePath(QStringLiteral("volume")));
        if (::geteuid() != 0 || !QDir().mkpath(QFile::decodeName(volume))
            || ::mount("tmpfs", volume.constData(), "tmpfs", 0, options) != 0)
            return false;
        volumeMounted.target = volume;
        return true;
    }

    // The home trash as file managers fill it: four items, each with its record, one a folder
    // tree; a record of an item no longer there; the folders' size cache.
    void fill()
    {
        trash = QFile::encodeName(home) + "/.local/share/Trash";
        for (const char *folder : {"/files/tree/inner", "/info"})
            QDir().mkpath(QFile::decodeName(trash + folder));
        for (const QByteArray &name : {QByteArray("a b"), QByteArray("new\nline"), QByteArray("zz last")})
            writeRawFile(trash + "/files/" + name);
        writeRawFile(trash + "/files/tree/inner/leaf");
        for (const QByteArray &name : {QByteArray("a b"), QByteArray("new\nline"), QByteArray("tree"), QByteArray("zz last"),
                                       QByteArray("gone")})
            writeRawFile(trash + "/info/" + name + ".trashinfo", "[Trash Info]\nPath=/home/someone/" + name + "\n");
        writeRawFile(trash + "/directorysizes", "4 1700000000000 tree\n8 1700000000000 gone%20folder\n");
    }

    QTemporaryDir dir;
    ShredStub stub;
    const QString home;
    const QString outside;
    QByteArray trash;
    QByteArray volume;
    MountGuard mounted;
    MountGuard volumeMounted;
    HomeOverride homeOverride;
};

// Runs `script` with sh, with $T and $O set: what another program does meanwhile.
void runShell(const QByteArray &script, const QByteArray &trash, const QString &outside)
{
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("T"), QFile::decodeName(trash));
    environment.insert(QStringLiteral("O"), outside);
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-ec"), QString::fromUtf8(script)});
    QVERIFY(shell.waitForFinished());
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
}

// The user's own files outside the Trash, named like what is in it.
const QMap<QString, QByteArray> victims = {{QStringLiteral("victim/a b"), "the user's own a b"},
                                           {QStringLiteral("victim/zz last"), "the user's own zz last"},
                                           {QStringLiteral("victim/a b.trashinfo"), "the user's own record"},
                                           {QStringLiteral("victim/tree/inner/leaf"), "the user's own leaf"}};

void makeVictims(const QString &outside)
{
    for (auto it = victims.cbegin(); it != victims.cend(); ++it) {
        QDir().mkpath(QFileInfo(outside + QLatin1Char('/') + it.key()).path());
        writeFile(outside + QLatin1Char('/') + it.key(), it.value());
    }
}

void checkVictims(const QString &outside)
{
    for (auto it = victims.cbegin(); it != victims.cend(); ++it)
        QCOMPARE(readFile(outside + QLatin1Char('/') + it.key()), it.value());
}

} // namespace

class TestTrashFlow : public QObject
{
    Q_OBJECT

private slots:
    void emptiesTheTrash_data();
    void emptiesTheTrash();
    void changesWhileTheQuestionIsUp_data();
    void changesWhileTheQuestionIsUp();
    void sharedTrashOfAnotherUser();
    void itemAndRecordGoAsOneStep_data();
    void itemAndRecordGoAsOneStep();
    void recordsOfNoItem();
    void immutableRecord();
    void damagedSizeCache_data();
    void damagedSizeCache();
    void cancelHoldsInADamagedSizeCache();
    void countsWhatTheQuestionCounted();
    void removesTrashItemsByUri();
    void refusesWhatNoUriMayReach_data();
    void refusesWhatNoUriMayReach();
    void leavesATrashOthersMayRename();
    void leavesWhatIsMountedOnAnItem();
    void leavesAHomeTrashOfNoFolderOfItsOwn_data();
    void leavesAHomeTrashOfNoFolderOfItsOwn();
    void takesARecordChosenWithItsItem();
    void quirkyFileSystem_data();
    void quirkyFileSystem();
    void oneTrashShownByTwoMounts_data();
    void oneTrashShownByTwoMounts();
    void asksWhileAVolumeIsSilent();
    void leavesASilentHomeTrash();
    void namesItemsAsTheUserKnowsThem_data();
    void namesItemsAsTheUserKnowsThem();
    void showsItemsByTheirNamesWhileRemoving();
    void showsNamesAsWritten_data();
    void showsNamesAsWritten();
    void shortensADeepOriginalFolder();
};

void TestTrashFlow::emptiesTheTrash_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("itemsLeft");
    QTest::addColumn<QByteArrayList>("recordsLeft");
    QTest::addColumn<QByteArray>("sizesLeft"); // the cache's lines; "-": the cache is gone
    QTest::addColumn<QString>("outcome");      // what the box after the removal counts: the items' files

    const QByteArrayList all{"a b", "new\nline", "tree", "zz last"};
    const QByteArrayList records{"a b.trashinfo", "gone.trashinfo", "new\nline.trashinfo", "tree.trashinfo",
                                 "zz last.trashinfo"};
    QTest::newRow("yes") << "yes" << QByteArray() << 0 << QByteArrayList() << QByteArrayList() << QByteArray("-")
                         << "4 file(s) removed, 16 bytes overwritten.\n"
                            "1 record(s) of items no longer in the Trash removed.";
    QTest::newRow("no") << "no" << QByteArray() << 0 << all << records
                        << QByteArray("4 1700000000000 tree\n8 1700000000000 gone%20folder\n") << QString();
    // The items before the failure go with their records; the one that failed and those after
    // it stay with theirs, so that the file manager still shows them. The folder it failed in
    // is no longer the size the cache says.
    QTest::newRow("shred fails inside the folder tree")
        << "yes" << QByteArray("leaf") << 1 << QByteArrayList{"tree", "zz last"}
        << QByteArrayList{"gone.trashinfo", "tree.trashinfo", "zz last.trashinfo"} << QByteArray("")
        << "2 file(s) removed before the failure, 8 bytes overwritten.";
}

void TestTrashFlow::emptiesTheTrash()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, failOn);
    QFETCH(int, status);
    QFETCH(QByteArrayList, itemsLeft);
    QFETCH(QByteArrayList, recordsLeft);
    QFETCH(QByteArray, sizesLeft);
    QFETCH(QString, outcome);

    TrashHome t;
    t.fill();
    t.stub.set("SHRED_STUB_FAIL", failOn);
    writeFile(t.outside, "kept");
    const QByteArray &trash = t.trash;

    BoxAnswerer answerer(answer);
    QCOMPARE(runEmptyTrash(), status);

    QVERIFY(!answerer.seen.isEmpty());
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Confirmation"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Are you sure you want to securely remove the 4 item(s) in the Trash?\n"
                            "4 file(s) in 2 folder(s), 16 bytes"));
    QCOMPARE(answerer.seen.first().informative,
             QStringLiteral("1 record(s) of items no longer in the Trash, which still name where they came from, go too."));
    QVERIFY(answerer.seen.first().noIsDefault);
    QCOMPARE(namesIn(trash + "/files"), itemsLeft);
    QCOMPARE(namesIn(trash + "/info"), recordsLeft);
    QCOMPARE(QFileInfo::exists(QFile::decodeName(trash + "/directorysizes")) ? readFile(QFile::decodeName(trash + "/directorysizes"))
                                                                             : QByteArray("-"),
             sizesLeft);
    QCOMPARE(readFile(t.outside), QByteArray("kept"));
    if (answer == QLatin1String("no")) {
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY(t.stub.calls().isEmpty());
        return;
    }
    // Every file went through shred: the items' and the records', the cache's too when it went.
    QStringList shredded = t.stub.files();
    for (QString &path : shredded)
        path = path.section(QLatin1Char('/'), -2);
    const QStringList wanted = status == 0
        ? QStringList{"files/a b", "info/a b.trashinfo", "files/new\nline", "info/new\nline.trashinfo", "inner/leaf",
                      "info/tree.trashinfo", "files/zz last", "info/zz last.trashinfo", "info/gone.trashinfo",
                      "Trash/directorysizes"}
        : QStringList{"files/a b", "info/a b.trashinfo", "files/new\nline", "info/new\nline.trashinfo", "inner/leaf"};
    // The stand-in logs one line per file: the name with a line feed takes two.
    QCOMPARE(shredded.join(QLatin1Char('\n')), wanted.join(QLatin1Char('\n')));
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.at(1).informative, outcome);
}

void TestTrashFlow::changesWhileTheQuestionIsUp_data()
{
    QTest::addColumn<QByteArray>("change"); // run while the question is up: $T the trash, $O outside
    // Where the folders counted are afterwards, below the trash's folder.
    QTest::addColumn<QByteArray>("filesAt");
    QTest::addColumn<QByteArray>("infoAt");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("itemsLeft");
    QTest::addColumn<QByteArrayList>("recordsLeft");
    QTest::addColumn<int>("skipped"); // said in the outcome as left as they are

    // The trash folder, its "files" or its "info" renamed away and a link to the user's own
    // files put in its place: the removal goes on in the folders it counted, and never reaches
    // through the link.
    QTest::newRow("trash folder swapped for a link")
        << QByteArray("mv \"$T\" \"$T.away\"; mkdir \"$O/decoy\"; ln -s \"$O/victim\" \"$O/decoy/files\";"
                      "ln -s \"$O/victim\" \"$O/decoy/info\"; ln -s \"$O/decoy\" \"$T\"")
        << QByteArray("Trash.away/files") << QByteArray("Trash.away/info") << 0 << QByteArrayList() << QByteArrayList()
        << 0;
    QTest::newRow("files swapped for a link")
        << QByteArray("mv \"$T/files\" \"$T/files.away\"; ln -s \"$O/victim\" \"$T/files\"")
        << QByteArray("Trash/files.away") << QByteArray("Trash/info") << 0 << QByteArrayList() << QByteArrayList() << 0;
    QTest::newRow("info swapped for a link")
        << QByteArray("mv \"$T/info\" \"$T/info.away\"; ln -s \"$O/victim\" \"$T/info\"") << QByteArray("Trash/files")
        << QByteArray("Trash/info.away") << 0 << QByteArrayList() << QByteArrayList() << 0;
    // What changed is left as it is, and said; the rest goes.
    QTest::newRow("an item restored")
        << QByteArray("mv \"$T/files/a b\" \"$O/restored\"; rm \"$T/info/a b.trashinfo\"") << QByteArray("Trash/files")
        << QByteArray("Trash/info") << 1 << QByteArrayList() << QByteArrayList() << 1;
    QTest::newRow("an item replaced by another file")
        << QByteArray("rm \"$T/files/zz last\"; echo other > \"$T/files/zz last\"") << QByteArray("Trash/files")
        << QByteArray("Trash/info") << 1 << QByteArrayList{"zz last"} << QByteArrayList{"zz last.trashinfo"} << 1;
    QTest::newRow("a folder item replaced by a link")
        << QByteArray("mv \"$T/files/tree\" \"$O/tree moved\"; ln -s \"$O/victim/tree\" \"$T/files/tree\"")
        << QByteArray("Trash/files") << QByteArray("Trash/info") << 1 << QByteArrayList{"tree"}
        << QByteArrayList{"tree.trashinfo"} << 1;
    // A file manager finished moving the item of a record: the record is no longer one of
    // no item.
    QTest::newRow("the item of a record came")
        << QByteArray("echo new > \"$T/files/gone\"") << QByteArray("Trash/files") << QByteArray("Trash/info") << 1
        << QByteArrayList{"gone"} << QByteArrayList{"gone.trashinfo"} << 1;
}

void TestTrashFlow::changesWhileTheQuestionIsUp()
{
    QFETCH(QByteArray, change);
    QFETCH(QByteArray, filesAt);
    QFETCH(QByteArray, infoAt);
    QFETCH(int, status);
    QFETCH(QByteArrayList, itemsLeft);
    QFETCH(QByteArrayList, recordsLeft);
    QFETCH(int, skipped);

    TrashHome t;
    t.fill();
    makeVictims(t.outside);

    BoxAnswerer answerer(QStringLiteral("yes"));
    answerer.whileAsked = [&] { runShell(change, t.trash, t.outside); };
    QCOMPARE(runEmptyTrash(), status);

    checkVictims(t.outside);
    const QByteArray above = t.trash.left(t.trash.lastIndexOf('/') + 1);
    QCOMPARE(namesIn(above + filesAt), itemsLeft);
    QCOMPARE(namesIn(above + infoAt), recordsLeft);
    for (const QString &file : t.stub.files())
        QVERIFY2(!file.startsWith(t.outside), qPrintable(file));
    QCOMPARE(answerer.seen.size(), 2);
    if (skipped == 0) {
        QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    } else {
        QCOMPARE(answerer.seen.at(1).text,
                 QStringLiteral("Not everything was removed: %1 item(s) changed or went away after the question, and "
                                "were left as they are.")
                     .arg(skipped));
        QCOMPARE(answerer.seen.at(1).details.split(QLatin1Char('\n')).size(), skipped);
    }
    if (QFileInfo::exists(t.outside + QStringLiteral("/restored")))
        QCOMPARE(readFile(t.outside + QStringLiteral("/restored")), QByteArray("data"));
}

// A volume's shared trash, ".Trash" with the sticky bit, belongs to another user, who may rename
// our folder in it away and put any other of ours in its place: it is left, and said.
void TestTrashFlow::sharedTrashOfAnotherUser()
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

void TestTrashFlow::itemAndRecordGoAsOneStep_data()
{
    QTest::addColumn<QByteArray>("stop"); // run by the stand-in while it overwrites the item "a b"
    QTest::addColumn<QString>("said");    // after it, in a box; none after a signal

    // The stop comes while the item is overwritten: the item is finished, then its record,
    // and nothing after them is touched.
    QTest::newRow("Escape") << QByteArray("touch \"$MARK\"; sleep 1")
                            << "Stopped: 1 file(s) removed, 4 bytes overwritten.|3 of the chosen item(s) are still "
                               "there, whole or in part.";
    QTest::newRow("SIGTERM") << QByteArray("kill -TERM $PPID; sleep 1") << QString();
}

void TestTrashFlow::itemAndRecordGoAsOneStep()
{
    QFETCH(QByteArray, stop);
    QFETCH(QString, said);

    TrashHome t;
    t.fill();
    const QString mark = t.dir.filePath(QStringLiteral("mark"));
    qputenv("MARK", QFile::encodeName(mark));
    t.stub.set("SHRED_STUB_RUN", "case \"$file\" in */files/a\\ b) " + stop + ";; esac");

    BoxAnswerer answerer(QStringLiteral("yes"));
    const EscapeOnceMarked escape(mark);
    QCOMPARE(runEmptyTrash(), 1);
    qunsetenv("MARK");

    QCOMPARE(namesIn(t.trash + "/files"), (QByteArrayList{"new\nline", "tree", "zz last"}));
    QCOMPARE(namesIn(t.trash + "/info"),
             (QByteArrayList{"gone.trashinfo", "new\nline.trashinfo", "tree.trashinfo", "zz last.trashinfo"}));
    QCOMPARE(answerer.seen.size(), said.isEmpty() ? 1 : 2);
    if (!said.isEmpty())
        QCOMPARE(answerer.seen.at(1).text + QLatin1Char('|') + answerer.seen.at(1).informative, said);
}

void TestTrashFlow::recordsOfNoItem()
{
    TrashHome t;
    const QString trash = t.home + QStringLiteral("/.local/share/Trash");
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));
    {
        BoxAnswerer answerer(QStringLiteral("yes"));
        QCOMPARE(runEmptyTrash(), 0);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("The Trash is empty."));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Information);
    }
    // Nothing shows them in a file manager, yet they name where removed files were.
    writeFile(trash + QStringLiteral("/info/gone.trashinfo"), "[Trash Info]\nPath=/home/someone/secret plans\n");
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("The Trash holds no items, but 1 record(s) of items no longer there, which still name where "
                            "they came from. Are you sure you want to securely remove them?"));
    QCOMPARE(t.stub.files(), QStringList{trash + QStringLiteral("/info/gone.trashinfo")});
    QVERIFY(!QFileInfo::exists(trash + QStringLiteral("/info/gone.trashinfo")));
    QCOMPARE(answerer.seen.at(1).informative, QStringLiteral("1 record(s) of items no longer in the Trash removed."));
}

// A record that can't go is found before the question, and keeps its item from going.
void TestTrashFlow::immutableRecord()
{
    TrashHome t;
    if (!t.mountTmpfs("size=1m"))
        QSKIP("mounting needs root");
    t.fill();
    const QString record = QFile::decodeName(t.trash + "/info/a b.trashinfo");
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), record}) != 0)
        QSKIP("chattr is missing, or this kernel's tmpfs takes no file attributes");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 1);
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), record});
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.first().informative.contains(
                 QStringLiteral("1 file(s) can't be removed: they are immutable or append-only.")),
             qPrintable(answerer.seen.first().informative));
    // The path is shortened to fit the box.
    QVERIFY2(answerer.seen.at(1).text.startsWith(QStringLiteral("Can't remove file /"))
                 && answerer.seen.at(1).text.endsWith(QStringLiteral("/info/a b.trashinfo<br> Not enough permissions")),
             qPrintable(answerer.seen.at(1).text));
    QCOMPARE(answerer.seen.at(1).icon, QMessageBox::Warning);
    QVERIFY(namesIn(t.trash + "/files").contains("a b"));
    QVERIFY(t.stub.calls().isEmpty());
}

void TestTrashFlow::damagedSizeCache_data()
{
    QTest::addColumn<QByteArray>("volume"); // a tmpfs of its own on the home, when not empty
    QTest::addColumn<qint64>("data");       // bytes written at its start
    QTest::addColumn<qint64>("size");       // its length, holes after the data
    QTest::addColumn<QString>("asked");     // %1: the cache's path
    QTest::addColumn<QString>("said");

    const QString removed = QStringLiteral("%1 was damaged (no plain file, or too large to read) and was removed.");
    // Too large to read, as no file manager writes it: never read, its data overwritten and
    // its holes left alone, however little room there is.
    QTest::newRow("too large, all holes") << QByteArray() << qint64(0) << qint64(64 << 20)
                                          << "The size cache %1 is damaged: it will be removed, and the 0 bytes it "
                                             "holds overwritten."
                                          << removed;
    QTest::newRow("3 GB of holes on a small volume")
        << QByteArray("size=8m") << qint64(1 << 20) << (qint64(3) << 30)
        << "The size cache %1 is damaged: it will be removed, and the 1.0 MB it holds overwritten." << removed;
    // More than a cache's worth of data is not taken on.
    QTest::newRow("holding too much") << QByteArray("size=100m") << qint64(65 << 20) << qint64(65 << 20)
                                      << "The size cache %1 is damaged and holds more than 67.1 MB: it will be left "
                                         "as it is."
                                      << "%1 is damaged (too large to read) and was left as it is.";
}

void TestTrashFlow::damagedSizeCache()
{
    QFETCH(QByteArray, volume);
    QFETCH(qint64, data);
    QFETCH(qint64, size);
    QFETCH(QString, asked);
    QFETCH(QString, said);

    TrashHome t;
    if (!volume.isEmpty() && !t.mountTmpfs(volume.constData()))
        QSKIP("mounting needs root");
    t.fill();
    const QByteArray cache = t.trash + "/directorysizes";
    QVERIFY(writeRawFile(cache, QByteArray(int(data), 'x')));
    QVERIFY(::truncate(cache.constData(), size) == 0);
    // Still open after the removal: what became of its data.
    QFile kept(QFile::decodeName(cache));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    struct stat before;
    QVERIFY(::fstat(kept.handle(), &before) == 0);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({"trash:///a%20b"}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    const QString path = QFile::decodeName(cache);
    QVERIFY2(answerer.seen.at(0).informative.contains(asked.arg(path)), qPrintable(answerer.seen.at(0).informative));
    QVERIFY2(answerer.seen.at(1).informative.contains(said.arg(path)), qPrintable(answerer.seen.at(1).informative));
    QVERIFY(!namesIn(t.trash + "/files").contains("a b"));
    QVERIFY(!namesIn(t.trash + "/info").contains("a b.trashinfo"));
    const bool stays = said.endsWith(QLatin1String("left as it is."));
    QCOMPARE(QFileInfo::exists(path), stays);
    struct stat after;
    QVERIFY(::fstat(kept.handle(), &after) == 0);
    QCOMPARE(after.st_size, before.st_size);
    QVERIFY(after.st_blocks <= before.st_blocks);
    const QByteArray start = kept.read(qMin<qint64>(data, 1 << 20));
    QCOMPARE(start, QByteArray(start.size(), stays ? 'x' : '\0'));
    for (const QString &file : t.stub.files())
        QVERIFY2(!file.endsWith(QLatin1String("directorysizes")), qPrintable(file));
}

// A cancel holds while a damaged size cache is being overwritten: it is left, and said.
void TestTrashFlow::cancelHoldsInADamagedSizeCache()
{
    TrashHome t;
    if (!t.mountTmpfs("size=100m"))
        QSKIP("mounting needs root");
    t.fill();
    const QByteArray cache = t.trash + "/directorysizes";
    QVERIFY(writeRawFile(cache, QByteArray(60 << 20, 'x')));

    BoxAnswerer answerer(QStringLiteral("yes"));
    bool pressed = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<ShredDialog *>(QApplication::activeModalWidget());
        if (!pressed && dialog && dialog->worker()->progress().name == "directorysizes") {
            QTest::keyClick(dialog, Qt::Key_Escape);
            pressed = true;
        }
    });
    look.start(2);
    QCOMPARE(runRemoval({"trash:///a%20b"}, QStringLiteral("hint")), 1);
    QVERIFY(pressed);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.at(1).text.startsWith(QStringLiteral("Stopped: 1 file(s) removed")),
             qPrintable(answerer.seen.at(1).text));
    QVERIFY2(answerer.seen.at(1).informative.contains(
                 QStringLiteral("%1 is damaged (too large to read) and was left as it is.").arg(QFile::decodeName(cache))),
             qPrintable(answerer.seen.at(1).informative));
    QCOMPARE(QFileInfo(QFile::decodeName(cache)).size(), qint64(60 << 20));
}

// The question, the progress window and the outcome count the same: what the user chose,
// with the locale's separators; the records that go with it are not counted.
void TestTrashFlow::countsWhatTheQuestionCounted()
{
    TrashHome t;
    t.fill();
    t.stub.set("SHRED_STUB_SLEEP", "0.05");
    for (int i = 0; i < 1000; ++i) {
        const QByteArray name = "item " + QByteArray::number(i);
        writeRawFile(t.trash + "/files/" + name, "");
        writeRawFile(t.trash + "/info/" + name + ".trashinfo", "[Trash Info]\nPath=/x\n");
    }
    const QLocale oldLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    BoxAnswerer answerer(QStringLiteral("yes"));
    QString progress;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<ShredDialog *>(QApplication::activeModalWidget())) {
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->text().contains(QLatin1String(" of ")))
                    progress = label->text();
            }
            // Enough seen: the rest is stopped, after the file at hand and its record.
            if (!progress.isEmpty())
                QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    look.start(20);
    const int status = runEmptyTrash();
    QLocale::setDefault(oldLocale);
    QCOMPARE(status, 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Are you sure you want to securely remove the 1,004 item(s) in the Trash?\n"
                            "1,004 file(s) in 2 folder(s), 16 bytes"));
    QVERIFY2(progress.contains(QStringLiteral(" of 1,004 file(s) - ")), qPrintable(progress));
}

// Trash items named by URI, as GNOME Files and Nemo hand them over, mixed with a path: one
// question; each item goes with its record, nothing else of the trash is touched. A URI that
// names nothing in the user's trash is refused like a missing path.
void TestTrashFlow::removesTrashItemsByUri()
{
    TrashHome t;
    t.fill();
    const QByteArray &trash = t.trash;
    const QString plain = t.dir.filePath(QStringLiteral("plain"));
    writeFile(plain);

    {
        BoxAnswerer answerer(QStringLiteral("yes"));
        QCOMPARE(runRemoval({"trash:///nowhere", QFile::encodeName(plain)},
                            QStringLiteral("hint")),
                 1);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().informative, QStringLiteral("trash:///nowhere"));
    }
    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runRemoval({"trash:///a%20b", "trash:/0-tree", QFile::encodeName(plain)},
                                  QStringLiteral("hint"));
    QCOMPARE(status, 0);
    QVERIFY(answerer.seen.first().text.startsWith(QStringLiteral("Are you sure you want to delete these 3 items?")));
    QCOMPARE(namesIn(trash + "/files"), (QByteArrayList{"new\nline", "zz last"}));
    QCOMPARE(namesIn(trash + "/info"), (QByteArrayList{"gone.trashinfo", "new\nline.trashinfo", "zz last.trashinfo"}));
    QVERIFY(!QFileInfo::exists(plain));
    // The size of the folder that went is no longer kept, and that was all the cache held.
    QVERIFY(!QFileInfo::exists(QFile::decodeName(trash + "/directorysizes")));
    // The two items' files (one in the tree), their records, the plain file, the cache; the
    // outcome counts what was chosen, as the question did, not the records.
    QCOMPARE(t.stub.files().size(), 6);
    QCOMPARE(answerer.seen.last().informative, QStringLiteral("3 file(s) removed, 12 bytes overwritten."));
}

void TestTrashFlow::refusesWhatNoUriMayReach_data()
{
    QTest::addColumn<QByteArray>("uri");

    // Through a trashed link to a folder, or a link inside a trashed folder.
    QTest::newRow("through a trashed link") << QByteArray("trash:///lnk/secret");
    QTest::newRow("through a link inside an item") << QByteArray("trash:///tree/lnk/secret");
    // A name ends at no NUL: "a b" is another item.
    QTest::newRow("a NUL in the name") << QByteArray("trash:///a%20b%00other");
    // KIO's form names the trash folder by KIO's own number: only 0, the home trash, is known.
    QTest::newRow("KIO's form without a number") << QByteArray("trash:/a%20b");
    QTest::newRow("KIO's number of another trash") << QByteArray("trash:/1-a%20b");
}

void TestTrashFlow::refusesWhatNoUriMayReach()
{
    QFETCH(QByteArray, uri);

    TrashHome t;
    t.fill();
    const QByteArray &trash = t.trash;
    const QString &outside = t.outside;
    makeVictims(outside);
    QVERIFY(::symlink(QFile::encodeName(outside + QStringLiteral("/victim")).constData(), (trash + "/files/lnk").constData())
            == 0);
    QVERIFY(::symlink(QFile::encodeName(outside + QStringLiteral("/victim")).constData(),
                      (trash + "/files/tree/lnk").constData())
            == 0);
    writeFile(outside + QStringLiteral("/victim/secret"), "secret");

    BoxAnswerer answerer(QStringLiteral("yes"));
    {
        const NoTerminal menu;
        QCOMPARE(runRemoval({uri}, QStringLiteral("hint")), 1);
    }
    // Only the box that says it is not there.
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.endsWith(QLatin1String(" does not exist.")), qPrintable(answerer.seen.first().text));
    QVERIFY(t.stub.calls().isEmpty());
    checkVictims(outside);
    QCOMPARE(readFile(outside + QStringLiteral("/victim/secret")), QByteArray("secret"));
    QCOMPARE(namesIn(trash + "/files"), (QByteArrayList{"a b", "lnk", "new\nline", "tree", "zz last"}));
}

// A volume whose top anybody may write: another user renames a folder of ours that holds a
// "files" to ".Trash-$uid". It is no trash of ours as far as anybody can tell: left, and said.
void TestTrashFlow::leavesATrashOthersMayRename()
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

// A folder bind-mounted onto a Trash item: what is mounted there is not the Trash's. Said in
// the question, left as it is with its record; the rest of the Trash goes.
void TestTrashFlow::leavesWhatIsMountedOnAnItem()
{
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    TrashHome t;
    t.fill();
    const QString elsewhere = t.outside + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    writeFile(elsewhere + QStringLiteral("/secret"), "not in the Trash");
    const QByteArray item = t.trash + "/files/dir";
    QVERIFY(::mkdir(item.constData(), 0700) == 0);
    QVERIFY(writeRawFile(t.trash + "/info/dir.trashinfo", "[Trash Info]\nPath=/home/someone/dir\n"));
    MountGuard guard;
    QVERIFY(::mount(QFile::encodeName(elsewhere).constData(), item.constData(), nullptr, MS_BIND, nullptr) == 0);
    guard.target = item;

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 1);
    QCOMPARE(readFile(elsewhere + QStringLiteral("/secret")), QByteArray("not in the Trash"));
    for (const QString &file : t.stub.files())
        QVERIFY2(!file.contains(QLatin1String("/files/dir")), qPrintable(file));
    QCOMPARE(namesIn(t.trash + "/files"), QByteArrayList{"dir"});
    QCOMPARE(namesIn(t.trash + "/info"), QByteArrayList{"dir.trashinfo"});
    QCOMPARE(answerer.seen.size(), 2);
    const QString said = QStringLiteral("dir from /home/someone was left in the Trash as it is: another file system (");
    QVERIFY2(answerer.seen.first().text.startsWith(
                 QStringLiteral("Are you sure you want to securely remove the 4 item(s) in the Trash?")),
             qPrintable(answerer.seen.first().text));
    QVERIFY2(answerer.seen.first().informative.contains(said), qPrintable(answerer.seen.first().informative));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Not everything was removed: some of it was left as it is."));
    QVERIFY2(answerer.seen.at(1).informative.contains(said), qPrintable(answerer.seen.at(1).informative));
}

void TestTrashFlow::leavesAHomeTrashOfNoFolderOfItsOwn_data()
{
    QTest::addColumn<bool>("link"); // else a bind mount
    QTest::addColumn<QString>("why");

    QTest::newRow("a link to another disk") << true << "it is a link to another place.";
    QTest::newRow("a bind mount") << false << "another file system is mounted on it.";
}

// The home trash moved elsewhere and reached through a link or a mount: not followed, and not
// called empty either.
void TestTrashFlow::leavesAHomeTrashOfNoFolderOfItsOwn()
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

// An item by its URI and its own record by path, chosen together: the record goes with its item,
// once.
void TestTrashFlow::takesARecordChosenWithItsItem()
{
    TrashHome t;
    t.fill();
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({t.trash + "/info/a b.trashinfo", "trash:///a%20b"}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QVERIFY(!namesIn(t.trash + "/files").contains("a b"));
    QVERIFY(!namesIn(t.trash + "/info").contains("a b.trashinfo"));
}

void TestTrashFlow::quirkyFileSystem_data()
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
void TestTrashFlow::quirkyFileSystem()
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

void TestTrashFlow::oneTrashShownByTwoMounts_data()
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
void TestTrashFlow::oneTrashShownByTwoMounts()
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
void TestTrashFlow::asksWhileAVolumeIsSilent()
{
    if (qEnvironmentVariableIsEmpty("TST_TRASHFLOW_IN_NAMESPACE")) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QProcess self;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TST_TRASHFLOW_IN_NAMESPACE"), QStringLiteral("1"));
        self.setProcessEnvironment(environment);
        self.setProcessChannelMode(QProcess::MergedChannels);
        self.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("--propagation"),
                                               QStringLiteral("private"), QCoreApplication::applicationFilePath(),
                                               QStringLiteral("asksWhileAVolumeIsSilent")});
        QVERIFY(self.waitForFinished(120000));
        QVERIFY2(self.exitCode() == 0, self.readAll().constData());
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
void TestTrashFlow::leavesASilentHomeTrash()
{
    if (qEnvironmentVariableIsEmpty("TST_TRASHFLOW_IN_NAMESPACE")) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QProcess self;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TST_TRASHFLOW_IN_NAMESPACE"), QStringLiteral("1"));
        self.setProcessEnvironment(environment);
        self.setProcessChannelMode(QProcess::MergedChannels);
        self.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("--propagation"),
                                               QStringLiteral("private"), QCoreApplication::applicationFilePath(),
                                               QStringLiteral("leavesASilentHomeTrash")});
        QVERIFY(self.waitForFinished(120000));
        QVERIFY2(self.exitCode() == 0, self.readAll().constData());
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

// Two items of one name from two folders, an item with a folder tree, one without a record, one
// whose record names no place, and the thumbnails the desktop made of some of them, where they
// were and in the Trash.
struct NamedTrash : TrashHome
{
    NamedTrash()
    {
        trash = QFile::encodeName(home) + "/.local/share/Trash";
        thumbnails = QFile::encodeName(home) + "/.cache/thumbnails/normal/";
        for (const char *folder : {"/files/proj", "/info"})
            QDir().mkpath(QFile::decodeName(trash + folder));
        QDir().mkpath(QFile::decodeName(thumbnails));
        for (const char *name : {"secret plan.txt", "secret plan.2.txt", "orphan", "unsaid", "proj/notes.txt"})
            writeRawFile(trash + "/files/" + name);
        writeRawFile(trash + "/info/unsaid.trashinfo", "[Trash Info]\nDeletionDate=2026-12-30T10:02:00\n");
        writeRawFile(trash + "/info/secret plan.txt.trashinfo",
                     "[Trash Info]\nPath=/home/someone/Documents/secret%20plan.txt\nDeletionDate=2026-12-30T10:00:00\n");
        writeRawFile(trash + "/info/secret plan.2.txt.trashinfo",
                     "[Trash Info]\nPath=/home/someone/Downloads/secret%20plan.txt\nDeletionDate=2026-12-30T10:01:00\n");
        writeRawFile(trash + "/info/proj.trashinfo", "[Trash Info]\nPath=/home/someone/Documents/proj\n");
        for (const QByteArray &path : {QByteArray("/home/someone/Documents/secret plan.txt"),
                                       QByteArray("/home/someone/Downloads/secret plan.txt"),
                                       trash + "/files/secret plan.2.txt",
                                       QByteArray("/home/someone/Documents/proj/notes.txt")})
            writeRawFile(thumbnails + thumbnailName(path), "PNG");
    }

    bool hasThumbnail(const QByteArray &path) const
    {
        return QFileInfo::exists(QFile::decodeName(thumbnails + thumbnailName(path)));
    }

    QByteArray thumbnails;
};

void TestTrashFlow::namesItemsAsTheUserKnowsThem_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QByteArrayList>("thumbnailsGone"); // of these paths

    QTest::newRow("the second of one name") << QByteArray("trash:///secret%20plan.2.txt")
                                            << "secret plan.txt from /home/someone/Downloads"
                                            << QByteArrayList{"/home/someone/Downloads/secret plan.txt",
                                                              "%1/files/secret plan.2.txt"};
    QTest::newRow("inside an item") << QByteArray("trash:///proj/notes.txt")
                                    << "notes.txt from /home/someone/Documents/proj"
                                    << QByteArrayList{"/home/someone/Documents/proj/notes.txt"};
    QTest::newRow("without a record") << QByteArray("trash:///orphan")
                                      << "orphan in the Trash, with no record of where it came from" << QByteArrayList{};
    QTest::newRow("a record that names no place") << QByteArray("trash:///unsaid") << "unsaid in the Trash"
                                                  << QByteArrayList{};
}

// An item is named by its record: the name and folder it had, not the name the Trash gave it.
// What the desktop made of it goes, under both its names.
void TestTrashFlow::namesItemsAsTheUserKnowsThem()
{
    QFETCH(QByteArray, uri);
    QFETCH(QString, named);
    QFETCH(QByteArrayList, thumbnailsGone);

    NamedTrash t;
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({uri}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    const QStringList question = answerer.seen.first().text.split(QLatin1Char('\n'));
    QCOMPARE(question.first(), QStringLiteral("Are you shure to delete file ") + named);
    QCOMPARE(question.last(), thumbnailsGone.isEmpty() ? QStringLiteral("1 file(s), 4 bytes")
                                                       : QStringLiteral("and its %1 thumbnail(s)").arg(thumbnailsGone.size()));
    for (QByteArray path : thumbnailsGone)
        QVERIFY2(!t.hasThumbnail(path.replace("%1", t.trash)), path.constData());
    // The other item of the same name keeps what shows it.
    QVERIFY(t.hasThumbnail("/home/someone/Documents/secret plan.txt"));
}

// The progress window shows an item by its name before the Trash; the question about the whole
// Trash lists every item as the user knows it.
void TestTrashFlow::showsItemsByTheirNamesWhileRemoving()
{
    NamedTrash t;
    {
        BoxAnswerer answerer(QStringLiteral("no"));
        QCOMPARE(runEmptyTrash(), 0);
        QCOMPARE(answerer.seen.size(), 1);
        QStringList details = answerer.seen.first().details.split(QLatin1Char('\n'));
        details.sort();
        QCOMPARE(details, (QStringList{QStringLiteral("orphan in the Trash, with no record of where it came from"),
                                       QStringLiteral("proj from /home/someone/Documents"),
                                       QStringLiteral("secret plan.txt from /home/someone/Documents"),
                                       QStringLiteral("secret plan.txt from /home/someone/Downloads"),
                                       QStringLiteral("unsaid in the Trash")}));
    }
    const TrashFolders trash = TrashFolders::ofCurrentUser();
    const RemovalTargets targets{trash.targetOf("trash:///secret%20plan.2.txt")};
    t.stub.set("SHRED_STUB_SLEEP", "1");
    ShredThread worker(targets, {});
    worker.start();
    QTRY_COMPARE(worker.progress().name, QByteArray("secret plan.txt"));
    QVERIFY(worker.wait(10000));
    QCOMPARE(worker.state(), int(Ok));
}

void TestTrashFlow::showsNamesAsWritten_data()
{
    QTest::addColumn<bool>("trashed");      // a Trash item, else a file chosen by its path
    QTest::addColumn<QByteArray>("path");   // the record's, percent-encoded; or the file's name
    QTest::addColumn<QString>("shown");     // %1: the temporary folder

    // Unmarked, the override turns the rest around: "catmorf exe.gnp ?sdaolnwoD/nna/emoh/".
    QTest::newRow("an override in an item's name") << true << QByteArray("/home/ann/Downloads/cat%E2%80%AEgnp.exe")
                                                   << QStringLiteral("cat\uFFFDgnp.exe from /home/ann/Downloads");
    QTest::newRow("an embedding left open in its folder")
        << true << QByteArray("/home/ann/%E2%80%ABnotes/a.txt") << QStringLiteral("a.txt from /home/ann/\uFFFDnotes");
    QTest::newRow("an isolate and marks") << true << QByteArray("/home/ann/%E2%81%A7x%E2%80%8F%D8%9C%E2%80%8E/b.txt")
                                          << QStringLiteral("b.txt from /home/ann/\uFFFDx\uFFFD\uFFFD\uFFFD");
    QTest::newRow("an override in a file's name") << false << QByteArray("cat\xe2\x80\xaegnp.exe")
                                                  << QStringLiteral("%1/cat\uFFFDgnp.exe");
    QTest::newRow("Hebrew, as it is") << true << QByteArray("/home/ann/%D7%A9%D7%9C%D7%95%D7%9D.txt")
                                      << QStringLiteral("\u05E9\u05DC\u05D5\u05DD.txt from /home/ann");
}

// A name that holds the characters that change the writing direction shows them as marks of
// their own: nothing of the sentence around it, nor of its folder, is turned around.
void TestTrashFlow::showsNamesAsWritten()
{
    QFETCH(bool, trashed);
    QFETCH(QByteArray, path);
    QFETCH(QString, shown);

    TrashHome t;
    QByteArray chosen = QFile::encodeName(t.dir.path()) + '/' + path;
    if (trashed) {
        t.trash = QFile::encodeName(t.home) + "/.local/share/Trash";
        for (const char *folder : {"/files", "/info"})
            QDir().mkpath(QFile::decodeName(t.trash + folder));
        QVERIFY(writeRawFile(t.trash + "/files/item"));
        QVERIFY(writeRawFile(t.trash + "/info/item.trashinfo", "[Trash Info]\nPath=" + path + "\n"));
        chosen = "trash:///item";
    } else {
        QVERIFY(writeRawFile(chosen));
    }
    BoxAnswerer answerer(QStringLiteral("no"));
    QCOMPARE(runRemoval({chosen}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text.split(QLatin1Char('\n')).first(),
             QStringLiteral("Are you shure to delete file ") + shown.replace(QStringLiteral("%1"), t.dir.path()));
}

// An item from a folder deep down: the question and the failure name it and its folder
// shortened, as any long path, and fit on the screen.
void TestTrashFlow::shortensADeepOriginalFolder()
{
    TrashHome t;
    t.trash = QFile::encodeName(t.home) + "/.local/share/Trash";
    for (const char *folder : {"/files", "/info"})
        QDir().mkpath(QFile::decodeName(t.trash + folder));
    QByteArray deep = "/home/ann";
    for (int level = 0; level < 300; ++level)
        deep += "/folder";
    QVERIFY(writeRawFile(t.trash + "/files/doomed"));
    QVERIFY(writeRawFile(t.trash + "/info/doomed.trashinfo", "[Trash Info]\nPath=" + deep + "/leaf.txt\n"));
    t.stub.set("SHRED_STUB_FAIL", "doomed");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({"trash:///doomed"}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const SeenBox question = answerer.seen.first();
    const SeenBox failure = answerer.seen.at(1);
    QVERIFY2(question.text.startsWith(QStringLiteral("Are you shure to delete file leaf.txt from /home/ann/")),
             qPrintable(question.text));
    QVERIFY2(failure.text.startsWith(QStringLiteral("Can't remove file leaf.txt from /home/ann/")), qPrintable(failure.text));
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const SeenBox &box : {question, failure}) {
        const QString first = box.text.split(QLatin1Char('\n')).first();
        QVERIFY2(first.endsWith(QStringLiteral("/folder")) && first.contains(QChar(0x2026)), qPrintable(first));
        QVERIFY2(box.width <= screen, qPrintable(QStringLiteral("%1 wide on a screen of %2").arg(box.width).arg(screen)));
    }
    // Where it is now, whole, in the details.
    QCOMPARE(failure.details, QFile::decodeName(t.trash + "/files/doomed"));
}

QTEST_MAIN(TestTrashFlow)
#include "tst_trashflow.moc"
