// The Trash emptied whole: the question, the removal through the trash folders' handles, each
// item with its record, the records of no item, and the outcome box.
#include "boxanswerer.h"
#include "removal/shreddialog.h"
#include "testsupport.h"
#include "trash/trashflow.h"
#include "trashsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace purgex;

class TestTrashFlow : public QObject
{
    Q_OBJECT

private slots:
    void emptiesTheTrash_data();
    void emptiesTheTrash();
    void changesWhileTheQuestionIsUp_data();
    void changesWhileTheQuestionIsUp();
    void itemAndRecordGoAsOneStep_data();
    void itemAndRecordGoAsOneStep();
    void recordsOfNoItem();
    void immutableRecord();
    void countsWhatTheQuestionCounted();
    void leavesWhatIsMountedOnAnItem();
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

QTEST_MAIN(TestTrashFlow)
#include "tst_trashflow.moc"
