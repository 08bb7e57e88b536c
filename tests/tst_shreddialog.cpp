// The progress dialog as a window: closing by itself when done, close requests, Escape and Cancel
// while shred runs, and what they leave of the outcome.
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace purgex;

// Each test runs a ShredDialog over real files, with ShredStub in place of shred. exec() blocks,
// so whatever should happen during a run is set up beforehand with whenShredStarts() and called
// from the dialog's own event loop; the results are compared after exec() returns. init() and
// cleanup() run around each test and each data row.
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

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QList<QByteArray> tree() const { return {QFile::encodeName(path(QStringLiteral("t")))}; }
    void makeTwoFiles();
    // Calls `act` once, as soon as the stand-in has logged its first call.
    void whenShredStarts(const std::function<void()> &act);

    // Declared before the stub and so destroyed after it: the stub's log lies in this folder.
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
    // Without this the next init() would build a new stub while the old one still existed, since
    // make_unique() runs before the assignment drops the old object.
    m_stub.reset();
}

void TestShredDialog::makeTwoFiles()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/a")));
    writeFile(path(QStringLiteral("t/b")));
}

// `act` is copied into the timer's slot, but what it captures by reference stays with the caller,
// who must keep those variables alive until exec() returns.
void TestShredDialog::whenShredStarts(const std::function<void()> &act)
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, act] {
        if (m_stub->calls().isEmpty())
            return;
        poll->deleteLater();
        // deleteLater() takes effect only back in the event loop. Stopping the timer keeps `act`
        // from being called again if it processes events itself.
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
    // With minimum and maximum both 0, Qt shows a busy bar without a percentage.
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);

    // Nothing here closes the window: if it did not close by itself, exec() would not return.
    dialog.exec();
    QCOMPARE(dialog.state(), int(Ok));
    QVERIFY(dialog.errorString().isNull());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("t"))));
}

void TestShredDialog::closeRequestCancelsAndStaysOpen()
{
    makeTwoFiles();
    // Long enough for both close requests to arrive during the first file, as the log is polled
    // every 10 ms.
    m_stub->set("SHRED_STUB_SLEEP", "0.5");
    m_stub->set("SHRED_STUB_DONE", "1");
    ShredDialog dialog(tree());
    bool visibleAfterClose = false;
    whenShredStarts([&] {
        dialog.close();
        // The second request comes while the dialog is already stopping, and must not force the
        // window shut either.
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
    // Taken while the button still reads "Cancel", to show later that the longer text does not
    // make the window grow.
    const QSize size = dialog.sizeHint();
    // These start with the opposite of what is expected, so the test fails if the code below never
    // runs.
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
            // A failure here leaves just this lambda. The dialog then runs on to its end, and
            // visibleAfter, still false, fails again below.
            QCOMPARE(dialog.focusWidget(), cancel);
            QTest::keyClick(dialog.focusWidget(), how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        }
        visibleAfter = dialog.isVisible();
        doneAfter = m_stub->finishedLast();
        // Read 300 ms later, once the request has been handled but well within the 1 second the
        // stub sleeps, so the button is seen while the dialog is still stopping.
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
    // wait() blocks without running the event loop, so the thread has ended while signals queued
    // for the dialog are still undelivered when it is closed.
    dialog.findChild<ShredThread *>()->wait();

    dialog.show();
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    // Shown again, as Escape on a hidden window would prove nothing. Neither way of closing may
    // turn Ok into Cancelled once the work is done.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.state(), int(Ok));
}

QTEST_MAIN(TestShredDialog)
#include "tst_shreddialog.moc"
