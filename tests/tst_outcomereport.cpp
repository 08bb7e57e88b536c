// What the box after a removal says (OutcomeReport), built from a finished worker: its icon,
// text, lines, details and the exit status; and in whole removals, what other names kept, what a
// stop left, and a failure deep down.
#include "app/removalrequest.h"
#include "boxanswerer.h"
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
    void saysWhenContentsSurviveUnderOtherNames();
    void saysWhatAStopLeft();
    void shortensLongPaths();
};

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
