// What the progress dialog shows while it runs: the line of the file at hand in a fixed space and
// at most ten times a second, the bar by work done, a total that is passed, the time left; and
// the pace of the busy bar; within a big file, the bar, the pass and what a cancel waits for.
#include "gui/pacedanimationdriver.h"
#include "removal/shreddialog.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <unistd.h>

using namespace purgex;

class TestShredProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsProgressInAFixedSpace();
    void pacesTheBusyBar();
    void showsProgressAtMostTenTimesASecond();
    void showsHowFarItHasCome();
    void dropsATotalThatIsPassed();
    void movesWithinABigFile();
    void saysWhatTheFileAtHandStillTakes();
    void estimatesTheTimeLeft_data();
    void estimatesTheTimeLeft();
    void saysTheTimeLeft_data();
    void saysTheTimeLeft();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QList<QByteArray> tree() const { return {QFile::encodeName(path(QStringLiteral("t")))}; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ShredStub> m_stub;
};

// The folder has to exist before the stub, whose log path is built from m_dir. Assigning the new
// folder destroys the one of the test before, and QTemporaryDir then deletes what is left in it.
void TestShredProgress::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_stub = std::make_unique<ShredStub>(path(QStringLiteral("log")));
}

void TestShredProgress::cleanup()
{
    m_stub.reset();
}

// Four files, each held for 0.4 seconds, go in the order a, the long name, b, z, so the overlong
// line stands between short ones. If it widened the window, a second size would turn up among the
// samples.
void TestShredProgress::showsProgressInAFixedSpace()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    const QString longName = QStringLiteral("a-very-long-name-") + QString(200, QLatin1Char('x')) + QStringLiteral("-end");
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), longName, QStringLiteral("z")})
        writeFile(path(QStringLiteral("t/") + name));
    m_stub->set("SHRED_STUB_SLEEP", "0.4");
    ShredDialog dialog(tree());
    auto *line = dialog.findChild<QLabel *>();
    QVERIFY(line);

    QStringList seen;
    QList<QSize> sizes;
    auto *poll = new QTimer(&dialog);
    // exec() returns only when the dialog is done, so the samples come from its own event loop; 20
    // ms give about twenty chances to see each file's line.
    connect(poll, &QTimer::timeout, this, [&] {
        if (seen.isEmpty() || seen.last() != line->text())
            seen.append(line->text());
        if (!sizes.contains(dialog.size()))
            sizes.append(dialog.size());
    });
    poll->start(20);
    dialog.exec();
    QCOMPARE(dialog.state(), int(Ok));

    // Each slow file shows while it is shredded.
    QVERIFY2(seen.contains(QStringLiteral("0 file(s) removed - a")), qPrintable(seen.join(QLatin1Char('|'))));
    QVERIFY2(seen.contains(QStringLiteral("2 file(s) removed - b")), qPrintable(seen.join(QLatin1Char('|'))));
    QVERIFY2(seen.contains(QStringLiteral("3 file(s) removed - z")), qPrintable(seen.join(QLatin1Char('|'))));
    // The long name is elided in the middle, its start and its end kept.
    const QStringList elided = seen.filter(QStringLiteral("1 file(s) removed - a-very"));
    // One text only for the long name means that it was elided to one width throughout; a label
    // that grew or shrank meanwhile could show a second form.
    QCOMPARE(elided.size(), 1);
    QVERIFY(elided.first().contains(QChar(0x2026)) && elided.first().endsWith(QStringLiteral("-end")));
    QVERIFY(line->fontMetrics().horizontalAdvance(elided.first()) <= line->width());
    QCOMPARE(sizes.size(), 1);
}

// Without a call to setExpected() there is no total to measure against, so the bar is a busy one.
// The lower bounds on frames and paints are needed as much as the upper one, which a bar that
// stands still would pass.
void TestShredProgress::pacesTheBusyBar()
{
    // Paint events of the bar while a slow file is shredded: some, so that it moves, but
    // far fewer than the screen's sixty a second.
    writeFile(path(QStringLiteral("f")));
    m_stub->set("SHRED_STUB_SLEEP", "1.5");
    ShredDialog dialog({QFile::encodeName(path(QStringLiteral("f")))});
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *driver = dialog.findChild<PacedAnimationDriver *>();
    QVERIFY(bar && driver);

    // Overriding a virtual function needs no Q_OBJECT, so the class can be local. It returns false
    // to let each event through, as the bar must still paint itself while it is counted.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    bar->installEventFilter(&counter);
    QElapsedTimer timer;
    timer.start();
    dialog.exec();
    const qint64 elapsed = timer.elapsed();

    QCOMPARE(dialog.state(), int(Ok));
    QVERIFY2(driver->frames() >= 3, qPrintable(QString::number(driver->frames())));
    QVERIFY2(counter.paints >= 3, qPrintable(QString::number(counter.paints)));
    // Twenty paints a second and five to spare: a run of 1500 ms may have 1500 * 20 / 1000 + 5 =
    // 35, where sixty a second would make 90.
    QVERIFY2(counter.paints <= elapsed * 20 / 1000 + 5,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(elapsed)));
}

void TestShredProgress::showsProgressAtMostTenTimesASecond()
{
    // 100,000 entries: a hundred files through a compiled stand-in, the rest links. The
    // line is watched far more often than it may change.
    PathOverride fastShred(QByteArrayLiteral(FAST_SHRED_DIR ":") + qgetenv("PATH"));
    const QByteArray base = QFile::encodeName(path(QStringLiteral("t"))) + '/';
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    for (int i = 0; i < 100000; ++i) {
        const QByteArray name = base + "entry" + QByteArray::number(i);
        // Entries 0, 1000 and so on up to 99000 are files, 100 in all; the other 99,900 are links
        // to a target that is not made here.
        if (i % 1000 == 0)
            QVERIFY(writeRawFile(name));
        else
            QCOMPARE(::symlink("target", name.constData()), 0);
    }

    ShredDialog dialog(tree());
    auto *line = dialog.findChild<QLabel *>();
    int changes = 0;
    QString last = line->text();
    auto *watch = new QTimer(&dialog);
    connect(watch, &QTimer::timeout, this, [&] {
        if (line->text() != last) {
            last = line->text();
            ++changes;
        }
    });
    watch->start(5);
    QElapsedTimer timer;
    timer.start();
    dialog.exec();
    const qint64 elapsed = timer.elapsed();

    QCOMPARE(dialog.state(), int(Ok));
    QVERIFY(changes >= 1);
    // One change for each full 100 ms and two to spare: a run of 1050 ms may show 1050 / 100 + 2 =
    // 12.
    QVERIFY2(changes <= elapsed / 100 + 2, qPrintable(QStringLiteral("%1 changes in %2 ms").arg(changes).arg(elapsed)));
}

void TestShredProgress::showsHowFarItHasCome()
{
    // Counted beforehand: 3 files of 100 bytes, one of 700, and the empty folder's worth of
    // nothing. The bar moves by bytes, the line by files.
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    for (const char *name : {"a", "b", "c"})
        writeFile(path(QStringLiteral("t/") + QLatin1String(name)), QByteArray(100, 'x'));
    writeFile(path(QStringLiteral("t/d")), QByteArray(700, 'x'));
    m_stub->set("SHRED_STUB_SLEEP", "0.3");
    ShredDialog dialog(tree());
    // Given before exec(): 4 files and 3 * 100 + 700 = 1000 bytes. The range of the bar is 1000
    // for other totals too, as dropsATotalThatIsPassed() shows with 300 bytes, so it is only here
    // that one step equals one byte.
    dialog.setExpected(4, 1000);
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *line = dialog.findChild<QLabel *>();
    QCOMPARE(bar->maximum(), 1000);

    QStringList lines;
    QList<int> values;
    QList<QSize> sizes;
    auto *poll = new QTimer(&dialog);
    connect(poll, &QTimer::timeout, this, [&] {
        if (lines.isEmpty() || lines.last() != line->text())
            lines.append(line->text());
        if (!values.contains(bar->value()))
            values.append(bar->value());
        if (!sizes.contains(dialog.size()))
            sizes.append(dialog.size());
    });
    poll->start(20);
    dialog.exec();
    QCOMPARE(dialog.state(), int(Ok));

    QCOMPARE(lines.mid(lines.indexOf(QStringLiteral("0 of 4 file(s) - a"))),
             QStringList({"0 of 4 file(s) - a", "1 of 4 file(s) - b", "2 of 4 file(s) - c", "3 of 4 file(s) - d"}));
    // The bar stands at 0 while a is at hand and gains 100 with each small file finished. It stays
    // at 300 during d, whose 700 bytes end the run before a sample could see them.
    QCOMPARE(values, QList<int>({0, 100, 200, 300}));
    QCOMPARE(sizes.size(), 1);
}

// With d at hand three files are done, which equals the count, so the total still stands in the
// line. At e four are done, and 4 of 3 would make no sense.
void TestShredProgress::dropsATotalThatIsPassed()
{
    // Three files counted, and three more come after the count.
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    for (const char *name : {"a", "b", "c", "d", "e", "f"})
        writeFile(path(QStringLiteral("t/") + QLatin1String(name)), QByteArray(100, 'x'));
    m_stub->set("SHRED_STUB_SLEEP", "0.3");
    ShredDialog dialog(tree());
    dialog.setExpected(3, 300);
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *line = dialog.findChild<QLabel *>();

    QStringList lines;
    QList<int> maximums;
    auto *poll = new QTimer(&dialog);
    connect(poll, &QTimer::timeout, this, [&] {
        if (lines.isEmpty() || lines.last() != line->text())
            lines.append(line->text());
        if (maximums.isEmpty() || maximums.last() != bar->maximum())
            maximums.append(bar->maximum());
    });
    poll->start(20);
    dialog.exec();
    QCOMPARE(dialog.state(), int(Ok));

    // Once passed, the total is gone from the line and the bar can only say that it runs.
    QCOMPARE(lines.mid(lines.indexOf(QStringLiteral("2 of 3 file(s) - c"))),
             QStringList({"2 of 3 file(s) - c", "3 of 3 file(s) - d", "4 file(s) removed - e", "5 file(s) removed - f"}));
    // The 300 bytes are shown on a range of 1000. A maximum of 0 makes a QProgressBar busy when
    // its minimum is 0 too, and the total must not come back afterwards.
    QCOMPARE(maximums, QList<int>({1000, 0}));
}

void TestShredProgress::movesWithinABigFile()
{
    // One file of 2 MiB, each of shred's four passes written in five steps.
    const qint64 size = 2 << 20;
    writeFile(path(QStringLiteral("big")), QByteArray(int(size), 'x'));
    m_stub->set("SHRED_STUB_STEPS", "5 0.1");
    ShredDialog dialog({QFile::encodeName(path(QStringLiteral("big")))});
    dialog.setExpected(1, size);
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *line = dialog.findChild<QLabel *>();

    QList<int> values;
    QStringList lines;
    auto *poll = new QTimer(&dialog);
    connect(poll, &QTimer::timeout, this, [&] {
        // Only samples taken while big is at hand count, with or without a pass named yet, so
        // other states of the dialog stay out of the lists.
        if (line->text().endsWith(QStringLiteral("- big")) || line->text().contains(QStringLiteral("- big, pass"))) {
            if (values.isEmpty() || values.last() != bar->value())
                values.append(bar->value());
            if (lines.isEmpty() || lines.last() != line->text())
                lines.append(line->text());
        }
    });
    poll->start(20);
    dialog.exec();
    QCOMPARE(dialog.state(), int(Ok));

    const QString seen = QStringLiteral("values %1; lines %2")
                             .arg(QString::number(values.size()), lines.join(QLatin1Char('|')));
    // The bar moves while the one file is written, and only forwards.
    const QList<int> within = [&] {
        QList<int> inside;
        // The two ends are left out: a bar that jumped straight from 0 to 1000 would leave this
        // list empty and fail the check below.
        for (const int value : values)
            if (value > 0 && value < 1000)
                inside.append(value);
        return inside;
    }();
    QVERIFY2(within.size() >= 3, qPrintable(seen));
    QVERIFY2(std::is_sorted(values.begin(), values.end()), qPrintable(seen));
    // Each pass is named as it comes.
    for (const char *pass : {"pass 1 of 4", "pass 2 of 4", "pass 3 of 4", "pass 4 of 4"})
        QVERIFY2(lines.contains(QStringLiteral("0 of 1 file(s) - big, ") + QLatin1String(pass)), qPrintable(seen));
}

void TestShredProgress::saysWhatTheFileAtHandStillTakes()
{
    // Cancel during the second pass of a big file: the removal waits for it, and says how long.
    const qint64 size = 2 << 20;
    writeFile(path(QStringLiteral("big")), QByteArray(int(size), 'x'));
    writeFile(path(QStringLiteral("next")));
    m_stub->set("SHRED_STUB_STEPS", "5 0.1");
    ShredDialog dialog({QFile::encodeName(path(QStringLiteral("big"))), QFile::encodeName(path(QStringLiteral("next")))});
    dialog.setExpected(2, size + 1);
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *line = dialog.findChild<QLabel *>();
    QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    // Taking labels.at(1) as the time left relies on this count and on the order of the children,
    // with the file line first.
    QCOMPARE(labels.size(), 2);
    QLabel *timeLeft = labels.at(1);
    auto *cancel = dialog.findChild<QPushButton *>();

    bool cancelled = false;
    QStringList said;
    QList<int> values;
    auto *poll = new QTimer(&dialog);
    connect(poll, &QTimer::timeout, this, [&] {
        // The flag makes sure that reject() is called once. It does not end exec() here, since the
        // file at hand is finished first, so the same poll goes on and records the time left and
        // the bar during that wait.
        if (!cancelled && line->text().endsWith(QStringLiteral("pass 2 of 4"))) {
            cancelled = true;
            dialog.reject();
        }
        if (cancelled) {
            if (said.isEmpty() || said.last() != timeLeft->text())
                said.append(timeLeft->text());
            if (values.isEmpty() || values.last() != bar->value())
                values.append(bar->value());
        }
    });
    poll->start(20);
    dialog.exec();
    QVERIFY2(cancelled, "the second pass was never named");
    QCOMPARE(dialog.state(), int(Cancelled));
    QCOMPARE(cancel->text(), QStringLiteral("Stopping after the current file..."));
    QVERIFY2(said.filter(QRegularExpression(QStringLiteral("^about \\d+ second\\(s\\) left$"))).size() >= 1,
             qPrintable(said.join(QLatin1Char('|'))));
    // The bar still moves while the file is finished.
    QVERIFY2(values.size() >= 2, qPrintable(QString::number(values.size())));
    QVERIFY(!QFile::exists(path(QStringLiteral("big"))));
    QVERIFY(QFile::exists(path(QStringLiteral("next"))));
}

// The plain estimate is elapsed * (total - done) / done, as in 4000 ms * 500 / 500 = 4 seconds; a
// previous value of 0 stands for none yet. After that the rows let it move by a quarter of the old
// value. With 100 of 1000 done after 4000 ms the plain value is 36, yet 4.0 rises only to 5.0;
// with 900 done it is about 0.44, yet 40.0 falls only to 30.0.
void TestShredProgress::estimatesTheTimeLeft_data()
{
    QTest::addColumn<double>("previous");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<double>("expected");

    // The casts are needed because Qt Test insists that a value has exactly the type of its
    // column.
    QTest::newRow("too early to tell") << 0.0 << qint64(500) << qint64(1000) << qint64(2999) << 0.0;
    QTest::newRow("nothing done yet") << 0.0 << qint64(0) << qint64(1000) << qint64(9000) << 0.0;
    QTest::newRow("all done") << 8.0 << qint64(1000) << qint64(1000) << qint64(9000) << 0.0;
    QTest::newRow("more done than counted") << 8.0 << qint64(1200) << qint64(1000) << qint64(9000) << 0.0;
    QTest::newRow("the first estimate: the pace so far") << 0.0 << qint64(500) << qint64(1000) << qint64(4000) << 4.0;
    QTest::newRow("following it") << 4.0 << qint64(500) << qint64(1000) << qint64(4400) << 4.4;
    QTest::newRow("a slow file does not throw it up") << 4.0 << qint64(100) << qint64(1000) << qint64(4000) << 5.0;
    QTest::newRow("a fast file does not throw it down") << 40.0 << qint64(900) << qint64(1000) << qint64(4000) << 30.0;
}

void TestShredProgress::estimatesTheTimeLeft()
{
    QFETCH(double, previous);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a small relative difference, so 4.4 need not match to the last bit,
    // but an expected 0.0 must be met exactly.
    QCOMPARE(ShredDialog::estimateSecondsLeft(previous, done, total, elapsedMs), expected);
}

// Seconds go in steps of five: 3 reads as 5, and 54 as 55. From 55 the text speaks of minutes,
// with 150 seconds read as 3, and from 5400 of hours, with one and a half read as 2.
void TestShredProgress::saysTheTimeLeft_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64(0) << "";
    QTest::newRow("a few seconds") << qint64(3) << "about 5 second(s) left";
    QTest::newRow("under a minute") << qint64(54) << "about 55 second(s) left";
    QTest::newRow("a minute") << qint64(55) << "about 1 minute(s) left";
    QTest::newRow("two and a half minutes") << qint64(150) << "about 3 minute(s) left";
    QTest::newRow("just under ninety minutes") << qint64(5399) << "about 90 minute(s) left";
    QTest::newRow("ninety minutes") << qint64(5400) << "about 2 hour(s) left";
}

void TestShredProgress::saysTheTimeLeft()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(ShredDialog::timeLeftText(seconds), text);
}

// QTEST_MAIN sets up the QApplication that widgets need; the moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestShredProgress)
#include "tst_shredprogress.moc"
