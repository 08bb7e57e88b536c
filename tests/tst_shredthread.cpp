// The removal worker on real temporary trees, with the stand-in or the real shred.
#include "shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestShredThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void walksDepthFirstInNameOrder();
    void passesFourArguments_data();
    void passesFourArguments();
    void stopsAtFirstFailure();
    void failureMessage_data();
    void failureMessage();
    void cancelBeforeStart();
    void cancelWhileShredRuns_data();
    void cancelWhileShredRuns();
    void removesHiddenAndSpecialEntries();
    void unlinksLinksAtTop_data();
    void unlinksLinksAtTop();
    void failsWithoutShred();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    static int runWorker(const QString &path, QString *message = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
};

int TestShredThread::runWorker(const QString &path, QString *message)
{
    ShredThread worker(path);
    worker.start();
    if (!worker.wait(60000))
        qFatal("worker did not finish");
    if (message)
        *message = worker.errorString();
    return worker.state();
}

void TestShredThread::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestShredThread::walksDepthFirstInNameOrder()
{
    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkpath(QStringLiteral("t/c/D"));
    // Lower-cased names by code unit: "_" sorts before letters, "Ä" after them.
    for (const char *name : {"t/b", "t/A", "t/c/z", "t/c/Y", "t/e", "t/_u", "t/\u00c4"})
        writeFile(path(QString::fromUtf8(name)));

    QString message = QStringLiteral("not null");
    QCOMPARE(runWorker(path(QStringLiteral("t")), &message), int(Ok));
    QVERIFY(message.isNull());

    QStringList expected;
    for (const char *name : {"t/_u", "t/A", "t/b", "t/c/Y", "t/c/z", "t/e", "t/\u00c4"})
        expected.append(path(QString::fromUtf8(name)));
    QCOMPARE(stub.files(), expected);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("t"))));
}

void TestShredThread::passesFourArguments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("operand");

    QTest::newRow("absolute") << "file" << false << "";
    QTest::newRow("relative") << "file" << true << "file";
    QTest::newRow("relative, leading dash") << "-n 3" << true << "./-n 3";
    QTest::newRow("relative, lone dash") << "-" << true << "./-";
}

void TestShredThread::passesFourArguments()
{
    QFETCH(QString, name);
    QFETCH(bool, relative);
    QFETCH(QString, operand);

    ShredStub stub(path(QStringLiteral("log")));
    writeFile(path(name));
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    const int state = runWorker(relative ? name : path(name));
    QDir::setCurrent(oldCurrent);

    QCOMPARE(state, int(Ok));
    if (operand.isEmpty())
        operand = path(name);
    const QList<QStringList> expected = {{"-u", "-z", "-n 3", operand}};
    QCOMPARE(stub.calls(), expected);
    QVERIFY(!QFileInfo::exists(path(name)));
}

void TestShredThread::stopsAtFirstFailure()
{
    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "bad");
    QDir(m_dir->path()).mkpath(QStringLiteral("A/B"));
    for (const char *name : {"A/a", "A/B/bad", "A/B/later", "A/c"})
        writeFile(path(QLatin1String(name)));

    QString message;
    QCOMPARE(runWorker(path(QStringLiteral("A")), &message), int(Failed));

    QCOMPARE(message, QStringLiteral("Can't remove file ") + path(QStringLiteral("A/B/bad")));
    QCOMPARE(stub.files(), QStringList({path(QStringLiteral("A/a")), path(QStringLiteral("A/B/bad"))}));
    QCOMPARE(treeEntries(path(QStringLiteral("A"))), QStringList({"B", "B/bad", "B/later", "c"}));
}

void TestShredThread::failureMessage_data()
{
    QTest::addColumn<QString>("top");        // created as a file unless "missing" or ends in "/"
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<QString>("newcomer");  // a file the stand-in drops into the folder
    QTest::addColumn<QString>("expected"); // %1 stands for the temporary folder

    QTest::newRow("file, writable") << "keep" << QByteArray("keep") << ""
                                    << "Can't remove file %1/keep";
    QTest::newRow("file, vanished") << "missing" << QByteArray("missing") << ""
                                    << "Can't remove file %1/missing<br> Not enough permissions";
    QTest::newRow("file, markup in name") << "a<b>&amp;c" << QByteArray("a<b>") << ""
                                          << "Can't remove file %1/a&lt;b&gt;&amp;amp;c";
    QTest::newRow("folder, not empty") << "d/" << QByteArray() << "d/newcomer"
                                       << "Can't remove folder %1/d";
}

void TestShredThread::failureMessage()
{
    QFETCH(QString, top);
    QFETCH(QByteArray, failOn);
    QFETCH(QString, newcomer);
    QFETCH(QString, expected);

    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", failOn);
    if (top.endsWith(QLatin1Char('/'))) {
        QDir(m_dir->path()).mkdir(top);
        writeFile(path(top + QStringLiteral("f")));
        top.chop(1);
    } else if (top != QLatin1String("missing")) {
        writeFile(path(top));
    }
    if (!newcomer.isEmpty())
        stub.set("SHRED_STUB_CREATE", QFile::encodeName(path(newcomer)));

    QString message;
    QCOMPARE(runWorker(path(top), &message), int(Failed));
    QCOMPARE(message, expected.arg(m_dir->path()));
}

void TestShredThread::cancelBeforeStart()
{
    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/f")));

    ShredThread worker(path(QStringLiteral("t")));
    worker.cancel();
    worker.cancel();
    worker.start();
    QVERIFY(worker.wait(10000));
    QCOMPARE(worker.state(), int(Cancelled));
    QVERIFY(worker.errorString().isNull());
    QVERIFY(stub.calls().isEmpty());
    QVERIFY(QFileInfo::exists(path(QStringLiteral("t/f"))));

    worker.cancel(); // after the end, too
    QCOMPARE(worker.state(), int(Cancelled));
}

void TestShredThread::cancelWhileShredRuns_data()
{
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("messageIsNull");

    QTest::newRow("run succeeds") << QByteArray() << int(Cancelled) << true;
    QTest::newRow("run fails") << QByteArray("/t/a") << int(Failed) << false;
}

void TestShredThread::cancelWhileShredRuns()
{
    QFETCH(QByteArray, failOn);
    QFETCH(int, state);
    QFETCH(bool, messageIsNull);

    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_SLEEP", "0.5");
    stub.set("SHRED_STUB_DONE", "1");
    stub.set("SHRED_STUB_FAIL", failOn);
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/a")));
    writeFile(path(QStringLiteral("t/b")));

    ShredThread worker(path(QStringLiteral("t")));
    worker.start();
    QTRY_COMPARE_WITH_TIMEOUT(stub.calls().size(), 1, 10000);
    worker.cancel();
    QVERIFY(worker.wait(10000));

    QVERIFY(stub.finishedLast()); // the run under way was not interrupted
    QCOMPARE(stub.calls().size(), 1);
    QCOMPARE(worker.state(), state);
    QCOMPARE(worker.errorString().isNull(), messageIsNull);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("t/b"))));
}

void TestShredThread::removesHiddenAndSpecialEntries()
{
    // The real shred behind a logging stand-in: what reaches it is really destroyed.
    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_REAL", "1");
    const QMap<QString, QByteArray> outside = makeOutsideTargets(m_dir->path());
    QDir(m_dir->path()).mkpath(QStringLiteral("t/.hiddendir"));
    writeFile(path(QStringLiteral("t/.hidden")));
    writeFile(path(QStringLiteral("t/.hiddendir/inner")));
    writeFile(path(QStringLiteral("t/plain")));
    QVERIFY(makeSpecialEntries(path(QStringLiteral("t")), m_dir->path()));

    QString message;
    QCOMPARE(runWorker(path(QStringLiteral("t")), &message), int(Ok));
    QVERIFY2(message.isNull(), qPrintable(message));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("t"))) && !QFileInfo(path(QStringLiteral("t"))).isSymLink());

    const QStringList shredded = {path(QStringLiteral("t/.hidden")), path(QStringLiteral("t/.hiddendir/inner")),
                                  path(QStringLiteral("t/plain"))};
    QCOMPARE(stub.files(), shredded);
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(path(it.key())), it.value());
}

void TestShredThread::unlinksLinksAtTop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to a folder") << "symlink-dir";
    QTest::newRow("symbolic link to a file") << "symlink-file";
    QTest::newRow("second hard link") << "hardlink";
}

void TestShredThread::unlinksLinksAtTop()
{
    QFETCH(QString, kind);

    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_REAL", "1");
    QDir(m_dir->path()).mkdir(QStringLiteral("dir"));
    writeFile(path(QStringLiteral("dir/kept")), "folder content");
    writeFile(path(QStringLiteral("file")), "file content");
    const QByteArray top = QFile::encodeName(path(QStringLiteral("top")));
    if (kind == QLatin1String("symlink-dir"))
        QCOMPARE(::symlink("dir", top), 0);
    else if (kind == QLatin1String("symlink-file"))
        QCOMPARE(::symlink("file", top), 0);
    else
        QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("file"))), top), 0);

    QCOMPARE(runWorker(path(QStringLiteral("top"))), int(Ok));
    QVERIFY(stub.calls().isEmpty());
    QVERIFY(!QFileInfo(path(QStringLiteral("top"))).isSymLink() && !QFileInfo::exists(path(QStringLiteral("top"))));
    QCOMPARE(readFile(path(QStringLiteral("dir/kept"))), QByteArray("folder content"));
    QCOMPARE(readFile(path(QStringLiteral("file"))), QByteArray("file content"));
}

void TestShredThread::failsWithoutShred()
{
    PathOverride noShred(QFile::encodeName(m_dir->path()));
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/f")));

    QString message;
    QCOMPARE(runWorker(path(QStringLiteral("t")), &message), int(Failed));
    QCOMPARE(message, QStringLiteral("Can't remove file ") + path(QStringLiteral("t/f")));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("t/f"))));
}

QTEST_GUILESS_MAIN(TestShredThread)
#include "tst_shredthread.moc"
