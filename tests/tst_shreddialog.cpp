// The progress dialog: closing by itself, close requests and Escape while shred runs, the
// progress line, and the pace of the busy bar.
#include "gui/pacedanimationdriver.h"
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

using namespace purgex;

class TestShredDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closesByItselfWhenDone();
    void closeRequestCancelsAndStaysOpen();
    void stopsAfterTheCurrentFile_data();
    void stopsAfterTheCurrentFile();
    void closeAndEscapeAfterFinishKeepOutcome();
    void showsProgressInAFixedSpace();
    void pacesTheBusyBar();
    void showsProgressAtMostTenTimesASecond();
    void showsHowFarItHasCome();
    void dropsATotalThatIsPassed();
    void estimatesTheTimeLeft_data();
    void estimatesTheTimeLeft();
    void saysTheTimeLeft_data();
    void saysTheTimeLeft();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QList<QByteArray> tree() const { return {QFile::encodeName(path(QStringLiteral("t")))}; }
    void makeTwoFiles();
    // Calls `act` once, as soon as the stand-in has logged its first call.
    void whenShredStarts(const std::function<void()> &act);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ShredStub> m_stub;
};

void TestShredDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_stub = std::make_unique<ShredStub>(path(QStringLiteral("log")));
}

void TestShredDialog::cleanup()
{
    m_stub.reset();
}

void TestShredDialog::makeTwoFiles()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/a")));
    writeFile(path(QStringLiteral("t/b")));
}

void TestShredDialog::whenShredStarts(const std::function<void()> &act)
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, act] {
        if (m_stub->calls().isEmpty())
            return;
        poll->deleteLater();
        poll->stop();
        act();
    });
    poll->start(10);
}

void TestShredDialog::closesByItselfWhenDone()
{
    makeTwoFiles();
    ShredDialog dialog(tree());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Secure remove"));
    auto *bar = dialog.findChild<QProgressBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);

    dialog.exec();
    QCOMPARE(dialog.state(), int(Ok));
    QVERIFY(dialog.errorString().isNull());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("t"))));
}

void TestShredDialog::closeRequestCancelsAndStaysOpen()
{
    makeTwoFiles();
    m_stub->set("SHRED_STUB_SLEEP", "0.5");
    m_stub->set("SHRED_STUB_DONE", "1");
    ShredDialog dialog(tree());
    bool visibleAfterClose = false;
    whenShredStarts([&] {
        dialog.close();
        dialog.close();
        visibleAfterClose = dialog.isVisible();
    });

    dialog.exec();
    QVERIFY(visibleAfterClose);
    QVERIFY(m_stub->finishedLast()); // the loop ended only after that run
    QCOMPARE(dialog.state(), int(Cancelled));
    QCOMPARE(m_stub->calls().size(), 1);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("t/b"))));
}

void TestShredDialog::stopsAfterTheCurrentFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Cancel clicked") << "click";
    // The button has the focus: Space and Return press it.
    QTest::newRow("Cancel by Space") << "space";
    QTest::newRow("Cancel by Return") << "return";
}

void TestShredDialog::stopsAfterTheCurrentFile()
{
    QFETCH(QString, how);
    makeTwoFiles();
    m_stub->set("SHRED_STUB_SLEEP", "1");
    m_stub->set("SHRED_STUB_DONE", "1");
    ShredDialog dialog(tree());
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    const QSize size = dialog.sizeHint();
    bool visibleAfter = false;
    bool doneAfter = true;
    QString buttonAfter;
    bool enabledAfter = true;
    QSize sizeAfter;
    whenShredStarts([&] {
        if (how == QLatin1String("escape")) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            QCOMPARE(dialog.focusWidget(), cancel);
            QTest::keyClick(dialog.focusWidget(), how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        }
        visibleAfter = dialog.isVisible();
        doneAfter = m_stub->finishedLast();
        QTimer::singleShot(300, &dialog, [&] {
            buttonAfter = cancel->text();
            enabledAfter = cancel->isEnabled();
            sizeAfter = dialog.sizeHint();
        });
    });

    dialog.exec();
    QVERIFY(visibleAfter);
    QVERIFY(!doneAfter);
    QCOMPARE(buttonAfter, QStringLiteral("Stopping after the current file..."));
    QVERIFY(!enabledAfter);
    QCOMPARE(sizeAfter, size);
    // The window went only once the run at hand had ended.
    QVERIFY(m_stub->finishedLast());
    QVERIFY(dialog.findChild<ShredThread *>()->isFinished());
    QCOMPARE(dialog.state(), int(Cancelled));
    QCOMPARE(m_stub->calls().size(), 1);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("t/b"))));
}

void TestShredDialog::closeAndEscapeAfterFinishKeepOutcome()
{
    writeFile(path(QStringLiteral("f")));
    ShredDialog dialog({QFile::encodeName(path(QStringLiteral("f")))});
    dialog.findChild<ShredThread *>()->wait();

    dialog.show();
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.state(), int(Ok));
}

void TestShredDialog::showsProgressInAFixedSpace()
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
    QCOMPARE(elided.size(), 1);
    QVERIFY(elided.first().contains(QChar(0x2026)) && elided.first().endsWith(QStringLiteral("-end")));
    QVERIFY(line->fontMetrics().horizontalAdvance(elided.first()) <= line->width());
    QCOMPARE(sizes.size(), 1);
}

void TestShredDialog::pacesTheBusyBar()
{
    // Paint events of the bar while a slow file is shredded: some, so that it moves, but
    // far fewer than the screen's sixty a second.
    writeFile(path(QStringLiteral("f")));
    m_stub->set("SHRED_STUB_SLEEP", "1.5");
    ShredDialog dialog({QFile::encodeName(path(QStringLiteral("f")))});
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *driver = dialog.findChild<PacedAnimationDriver *>();
    QVERIFY(bar && driver);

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
    QVERIFY2(counter.paints <= elapsed * 20 / 1000 + 5,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(elapsed)));
}

void TestShredDialog::showsProgressAtMostTenTimesASecond()
{
    // 100,000 entries: a hundred files through a compiled stand-in, the rest links. The
    // line is watched far more often than it may change.
    PathOverride fastShred(QByteArrayLiteral(FAST_SHRED_DIR ":") + qgetenv("PATH"));
    const QByteArray base = QFile::encodeName(path(QStringLiteral("t"))) + '/';
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    for (int i = 0; i < 100000; ++i) {
        const QByteArray name = base + "entry" + QByteArray::number(i);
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
    QVERIFY2(changes <= elapsed / 100 + 2, qPrintable(QStringLiteral("%1 changes in %2 ms").arg(changes).arg(elapsed)));
}

void TestShredDialog::showsHowFarItHasCome()
{
    // Counted beforehand: 3 files of 100 bytes, one of 700, and the empty folder's worth of
    // nothing. The bar moves by bytes, the line by files.
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    for (const char *name : {"a", "b", "c"})
        writeFile(path(QStringLiteral("t/") + QLatin1String(name)), QByteArray(100, 'x'));
    writeFile(path(QStringLiteral("t/d")), QByteArray(700, 'x'));
    m_stub->set("SHRED_STUB_SLEEP", "0.3");
    ShredDialog dialog(tree());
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
    QCOMPARE(values, QList<int>({0, 100, 200, 300}));
    QCOMPARE(sizes.size(), 1);
}

void TestShredDialog::dropsATotalThatIsPassed()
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
    QCOMPARE(maximums, QList<int>({1000, 0}));
}

void TestShredDialog::estimatesTheTimeLeft_data()
{
    QTest::addColumn<double>("previous");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<double>("expected");

    QTest::newRow("too early to tell") << 0.0 << qint64(500) << qint64(1000) << qint64(2999) << 0.0;
    QTest::newRow("nothing done yet") << 0.0 << qint64(0) << qint64(1000) << qint64(9000) << 0.0;
    QTest::newRow("all done") << 8.0 << qint64(1000) << qint64(1000) << qint64(9000) << 0.0;
    QTest::newRow("more done than counted") << 8.0 << qint64(1200) << qint64(1000) << qint64(9000) << 0.0;
    QTest::newRow("the first estimate: the pace so far") << 0.0 << qint64(500) << qint64(1000) << qint64(4000) << 4.0;
    QTest::newRow("following it") << 4.0 << qint64(500) << qint64(1000) << qint64(4400) << 4.4;
    QTest::newRow("a slow file does not throw it up") << 4.0 << qint64(100) << qint64(1000) << qint64(4000) << 5.0;
    QTest::newRow("a fast file does not throw it down") << 40.0 << qint64(900) << qint64(1000) << qint64(4000) << 30.0;
}

void TestShredDialog::estimatesTheTimeLeft()
{
    QFETCH(double, previous);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(double, expected);
    QCOMPARE(ShredDialog::estimateSecondsLeft(previous, done, total, elapsedMs), expected);
}

void TestShredDialog::saysTheTimeLeft_data()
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

void TestShredDialog::saysTheTimeLeft()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(ShredDialog::timeLeftText(seconds), text);
}

QTEST_MAIN(TestShredDialog)
#include "tst_shreddialog.moc"
