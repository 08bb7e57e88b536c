// The progress dialog: closing by itself, close requests and Escape while shred runs, the
// progress line, and the pace of the busy bar.
#include "pacedanimationdriver.h"
#include "shreddialog.h"
#include "shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

class TestShredDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closesByItselfWhenDone();
    void closeRequestCancelsAndStaysOpen();
    void escapeStaysUpUntilTheWorkerStops();
    void closeAndEscapeAfterFinishKeepOutcome();
    void showsProgressInAFixedSpace();
    void pacesTheBusyBar();
    void showsProgressAtMostTenTimesASecond();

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

void TestShredDialog::escapeStaysUpUntilTheWorkerStops()
{
    makeTwoFiles();
    m_stub->set("SHRED_STUB_SLEEP", "1");
    m_stub->set("SHRED_STUB_DONE", "1");
    ShredDialog dialog(tree());
    auto *line = dialog.findChild<QLabel *>();
    bool visibleAfterEscape = false;
    QString lineAfterEscape;
    bool doneAfterEscape = true;
    whenShredStarts([&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        visibleAfterEscape = dialog.isVisible();
        doneAfterEscape = m_stub->finishedLast();
        QTimer::singleShot(300, &dialog, [&] { lineAfterEscape = line->text(); });
    });

    dialog.exec();
    QVERIFY(visibleAfterEscape);
    QVERIFY(!doneAfterEscape);
    QCOMPARE(lineAfterEscape, QStringLiteral("Stopping after the current file..."));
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

QTEST_MAIN(TestShredDialog)
#include "tst_shreddialog.moc"
