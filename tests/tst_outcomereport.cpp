// What the box after a removal says (OutcomeReport), built from a finished worker: its icon,
// text, lines, details and the exit status; and in whole removals, what other names kept, what a
// stop left, and a failure deep down.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "gui/boxtext.h"
#include "removal/outcomereport.h"
#include "removal/removaltarget.h"
#include "removal/shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace purgex;

class TestOutcomeReport : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheWorkersOutcome_data();
    void reportsTheWorkersOutcome();
    void saysWhenContentsSurviveUnderOtherNames();
    void saysWhatAStopLeft();
    void shortensLongPaths();
};

void TestOutcomeReport::reportsTheWorkersOutcome_data()
{
    QTest::addColumn<QByteArray>("meanwhile"); // what became of the file "a file" after it was looked up
    QTest::addColumn<QStringList>("leftAlone"); // what the request left as it is; %1: the temporary folder
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text"); // %1: the temporary folder
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("informative"); // %1: the temporary folder
    QTest::addColumn<QString>("details");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("printed"); // instead of the box, after a request to end

    const QString removed = QStringLiteral("1 file(s) removed, 4 bytes overwritten.");
    const QString left = QStringLiteral("%1/b was left as it is: it is a link to another place.");
    const QString changed = QStringLiteral("Not everything was removed: 1 item(s) changed or went away after the question, "
                                           "and were left as they are.");
    QTest::newRow("removed") << QByteArray() << QStringList() << int(QMessageBox::Information) << "Moving off successful"
                             << int(Qt::AutoText) << removed << "" << 0 << QStringList();
    // What the user chose and was left is no success, however well the rest went.
    QTest::newRow("removed, something left alone")
        << QByteArray() << QStringList{left} << int(QMessageBox::Warning)
        << "Not everything was removed: some of it was left as it is." << int(Qt::PlainText) << removed + '\n' + left << ""
        << 1 << QStringList{left};
    QTest::newRow("changed after the question")
        << QByteArray("changed") << QStringList() << int(QMessageBox::Warning) << changed << int(Qt::PlainText)
        << "0 file(s) removed, 0 bytes overwritten." << "%1/a file" << 1 << QStringList{changed};
    QTest::newRow("failed") << QByteArray("fails") << QStringList() << int(QMessageBox::Warning)
                            << "Can't remove file %1/a file" << int(Qt::RichText)
                            << "0 file(s) removed before the failure, 0 bytes overwritten." << "" << 1
                            << QStringList{"Can't remove file %1/a file"};
    QTest::newRow("stopped") << QByteArray("stopped") << QStringList() << int(QMessageBox::Warning)
                             << "Stopped: 0 file(s) removed, 0 bytes overwritten." << int(Qt::PlainText)
                             << "1 of the chosen item(s) are still there, whole or in part." << "%1/a file" << 1
                             << QStringList();
    // Records of no item alone are no files the user chose: none are said to be removed.
    QTest::newRow("only a record of no item")
        << QByteArray("record") << QStringList() << int(QMessageBox::Information) << "Moving off successful"
        << int(Qt::AutoText) << "1 record(s) of items no longer in the Trash removed." << "" << 0 << QStringList();
}

// The box after a removal as a finished worker leaves it, whatever its state: a failure never
// looks like a success, and what is still there is named.
void TestOutcomeReport::reportsTheWorkersOutcome()
{
    QFETCH(QByteArray, meanwhile);
    QFETCH(QStringList, leftAlone);
    QFETCH(int, icon);
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QString, informative);
    QFETCH(QString, details);
    QFETCH(int, status);
    QFETCH(QStringList, printed);

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    RemovalTargets targets;
    if (meanwhile == "record") {
        const QByteArray trash = QFile::encodeName(dir.filePath(QStringLiteral("Trash")));
        QVERIFY(QDir().mkpath(QFile::decodeName(trash + "/files")) && QDir().mkpath(QFile::decodeName(trash + "/info")));
        QVERIFY(writeRawFile(trash + "/info/gone.trashinfo", "[Trash Info]\nPath=/home/someone/gone\n"));
        RemovalTarget record;
        record.entry = HeldEntry::lookUp(HeldFolder::openPath(trash + "/info"), "gone.trashinfo");
        record.onlyWhileAbsent = {HeldFolder::openPath(trash + "/files"), "gone"};
        QVERIFY(!record.entry.isNull() && !record.onlyWhileAbsent.isNull());
        targets.push_back(record);
    } else {
        const QString file = dir.filePath(QStringLiteral("a file"));
        writeFile(file);
        targets.push_back(RemovalTarget::ofPath(QFile::encodeName(file)));
        QVERIFY(!targets.front().entry.isNull());
        if (meanwhile == "changed") {
            QVERIFY(QFile::remove(file));
            writeFile(file, "another file");
        } else if (meanwhile == "fails") {
            stub.set("SHRED_STUB_FAIL", "a file");
        }
    }
    for (QString &line : leftAlone)
        line = line.arg(dir.path());

    ShredThread worker(targets, {});
    if (meanwhile == "stopped")
        worker.cancel();
    worker.start();
    QVERIFY(worker.wait(60000));
    const OutcomeReport report = OutcomeReport::of(worker, targets, leftAlone);

    QCOMPARE(int(report.icon), icon);
    // A path in the box breaks only where unbrokenPath() lets it.
    QCOMPARE(report.text, text.replace(QStringLiteral("%1/a file"), unbrokenPath(dir.path() + QStringLiteral("/a file"))));
    QCOMPARE(int(report.format), format);
    QCOMPARE(report.informative, informative.replace(QStringLiteral("%1"), dir.path()));
    QCOMPARE(report.details, details.replace(QStringLiteral("%1"), dir.path()));
    QCOMPARE(report.status, status);
    for (QString &line : printed)
        line.replace(QStringLiteral("%1"), dir.path());
    QCOMPARE(report.printed, printed);
}


void TestOutcomeReport::saysWhenContentsSurviveUnderOtherNames()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    QDir(dir.path()).mkdir(QStringLiteral("t"));
    writeFile(dir.filePath(QStringLiteral("kept")), "still readable");
    QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("kept"))).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("t/second"))).constData()), 0);
    writeFile(dir.filePath(QStringLiteral("t/own")));

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(dir.filePath(QStringLiteral("t")))}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.at(1).informative,
             QStringLiteral("2 file(s) removed, 4 bytes overwritten.\n"
                            "1 file(s) still have other names; their contents were not overwritten."));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("kept"))), QByteArray("still readable"));
}

// Stopped with Escape while the second of three files in the first folder is overwritten: that
// file is finished, the rest stays, and the box says what went and what is still there.
void TestOutcomeReport::saysWhatAStopLeft()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QString mark = dir.filePath(QStringLiteral("mark"));
    qputenv("MARK", QFile::encodeName(mark));
    stub.set("SHRED_STUB_RUN", "case \"$file\" in */b) touch \"$MARK\"; sleep 1;; esac");
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    for (const QString &file : {first + QStringLiteral("/a"), first + QStringLiteral("/b"), first + QStringLiteral("/c"),
                                second + QStringLiteral("/d")}) {
        QDir().mkpath(QFileInfo(file).path());
        writeFile(file, "1234");
    }

    BoxAnswerer answerer(QStringLiteral("yes"));
    const EscapeOnceMarked escape(mark);
    QCOMPARE(runRemoval({QFile::encodeName(first), QFile::encodeName(second)}, QStringLiteral("hint")), 1);
    qunsetenv("MARK");

    QCOMPARE(treeEntries(first), QStringList{QStringLiteral("c")});
    QCOMPARE(readFile(second + QStringLiteral("/d")), QByteArray("1234"));
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Stopped: 2 file(s) removed, 8 bytes overwritten."));
    QCOMPARE(answerer.seen.at(1).informative, QStringLiteral("2 of the chosen item(s) are still there, whole or in part."));
    QCOMPARE(answerer.seen.at(1).details, first + QLatin1Char('\n') + second);
}

void TestOutcomeReport::shortensLongPaths()
{
    // A failure deep down: the box fits the screen, the whole path is in its details.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "leaf");
    const QString t = dir.filePath(QStringLiteral("t"));
    QVERIFY(makeDeepTree(t, 1500, "leaf"));
    QString deepest = t;
    for (int level = 0; level < 1500; ++level)
        deepest += QStringLiteral("/d");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(t)}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const SeenBox failure = answerer.seen.at(1);
    QVERIFY2(failure.text.startsWith(QStringLiteral("Can't remove file /")), qPrintable(failure.text));
    QVERIFY(failure.text.endsWith(QStringLiteral("/d/leaf")));
    QVERIFY(failure.text.contains(QChar(0x2026)));
    QVERIFY2(failure.text.size() < 400, qPrintable(failure.text));
    QCOMPARE(failure.details, deepest + QStringLiteral("/leaf"));
}

QTEST_MAIN(TestOutcomeReport)
#include "tst_outcomereport.moc"
