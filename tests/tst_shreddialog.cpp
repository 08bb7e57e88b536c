// The progress dialog: closing by itself, close requests and Escape while shred runs.
#include "shreddialog.h"
#include "shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestShredDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closesByItselfWhenDone();
    void closeRequestCancelsAndStaysOpen();
    void escapeHidesAtOnceAndDestructorWaits();
    void closeAndEscapeAfterFinishKeepOutcome();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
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
    ShredDialog dialog(path(QStringLiteral("t")));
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
    ShredDialog dialog(path(QStringLiteral("t")));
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

void TestShredDialog::escapeHidesAtOnceAndDestructorWaits()
{
    makeTwoFiles();
    m_stub->set("SHRED_STUB_SLEEP", "1");
    m_stub->set("SHRED_STUB_DONE", "1");
    auto *dialog = new ShredDialog(path(QStringLiteral("t"))); // deleted below
    QPointer<ShredThread> worker = dialog->findChild<ShredThread *>();
    QVERIFY(worker);
    whenShredStarts([dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });

    dialog->exec();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!m_stub->finishedLast()); // shred is still running
    QCOMPARE(dialog->state(), int(Cancelled));

    delete dialog;
    QVERIFY(m_stub->finishedLast());
    QVERIFY(worker.isNull());
    QCOMPARE(m_stub->calls().size(), 1);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("t/b"))));
}

void TestShredDialog::closeAndEscapeAfterFinishKeepOutcome()
{
    writeFile(path(QStringLiteral("f")));
    ShredDialog dialog(path(QStringLiteral("f")));
    dialog.findChild<ShredThread *>()->wait();

    dialog.show();
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.state(), int(Ok));
}

QTEST_MAIN(TestShredDialog)
#include "tst_shreddialog.moc"
