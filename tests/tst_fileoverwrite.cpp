// One file overwritten by shred (FileOverwrite), in the worker: shred handed the open file, looked
// up once on a safe PATH, given no other descriptor, never interrupted; a file with other names
// only unlinked; one that would fill its file system left before anything is written.
#include "removal/shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

using namespace purgex;

class TestFileOverwrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void handsShredTheOpenFile_data();
    void handsShredTheOpenFile();
    void cancelWhileShredRuns_data();
    void cancelWhileShredRuns();
    void countsFilesKeptByOtherNames();
    void failsWithoutShred_data();
    void failsWithoutShred();
    void looksUpShredOnce();
    void shredGetsNoOtherDescriptor();
    void stopsBeforeASparseFileThatWouldFillItsFileSystem();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QByteArray bytes(const QString &relative) const { return QFile::encodeName(path(relative)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileOverwrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileOverwrite::handsShredTheOpenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("relative");

    QTest::newRow("absolute") << "file" << false;
    QTest::newRow("relative") << "file" << true;
    QTest::newRow("relative, leading dash") << "-n 3" << true;
    QTest::newRow("relative, lone dash") << "-" << true;
}

void TestFileOverwrite::handsShredTheOpenFile()
{
    QFETCH(QString, name);
    QFETCH(bool, relative);

    ShredStub stub(path(QStringLiteral("log")));
    writeFile(path(name));
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    const int state = runWorker({relative ? QFile::encodeName(name) : bytes(name)});
    QDir::setCurrent(oldCurrent);

    QCOMPARE(state, int(Ok));
    // shred resolves no name: the file is its standard output.
    const QList<QStringList> expected = {{"-z", "-n 3", "-"}};
    QCOMPARE(stub.calls(), expected);
    QCOMPARE(stub.files(), QStringList{path(name)});
    QVERIFY(!QFileInfo::exists(path(name)));
}

void TestFileOverwrite::cancelWhileShredRuns_data()
{
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("messageIsNull");

    QTest::newRow("run succeeds") << QByteArray() << int(Cancelled) << true;
    QTest::newRow("run fails") << QByteArray("/t/a") << int(Failed) << false;
}

void TestFileOverwrite::cancelWhileShredRuns()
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

    ShredThread worker({bytes(QStringLiteral("t"))});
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

void TestFileOverwrite::countsFilesKeptByOtherNames()
{
    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("outside1")), "one");
    writeFile(path(QStringLiteral("outside2")), "two");
    writeFile(path(QStringLiteral("t/both1")), "both names inside");
    QCOMPARE(::link(bytes(QStringLiteral("outside1")), bytes(QStringLiteral("t/a"))), 0);
    QCOMPARE(::link(bytes(QStringLiteral("outside2")), bytes(QStringLiteral("t/b"))), 0);
    QCOMPARE(::link(bytes(QStringLiteral("t/both1")), bytes(QStringLiteral("t/both2"))), 0);

    int kept = -1;
    QCOMPARE(runWorker({bytes(QStringLiteral("t"))}, nullptr, &kept), int(Ok));
    // The file with both names inside is shredded at its last name.
    QCOMPARE(stub.files(), QStringList{path(QStringLiteral("t/both2"))});
    QCOMPARE(kept, 2);
    QCOMPARE(readFile(path(QStringLiteral("outside1"))), QByteArray("one"));
    QCOMPARE(readFile(path(QStringLiteral("outside2"))), QByteArray("two"));
}

void TestFileOverwrite::failsWithoutShred_data()
{
    QTest::addColumn<QByteArray>("path"); // %D: a folder without shred
    // A shred in the current folder, which may be anybody's, is never run.
    QTest::newRow("none on PATH") << QByteArray("%D");
    QTest::newRow("empty element") << QByteArray("%D::");
    QTest::newRow("relative element") << QByteArray(".:%D");
}

void TestFileOverwrite::failsWithoutShred()
{
    QFETCH(QByteArray, path);
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    QDir(m_dir->path()).mkdir(QStringLiteral("empty"));
    writeFile(this->path(QStringLiteral("t/f")), "kept");
    QVERIFY(QFile::copy(QStringLiteral(STUBS_DIR "/shred"), this->path(QStringLiteral("shred"))));
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    QString message;
    int state;
    {
        PathOverride noShred(path.replace("%D", bytes(QStringLiteral("empty"))));
        qputenv("SHRED_STUB_LOG", bytes(QStringLiteral("log")));
        state = runWorker({bytes(QStringLiteral("t"))}, &message);
        qunsetenv("SHRED_STUB_LOG");
    }
    QDir::setCurrent(oldCurrent);

    QCOMPARE(state, int(Failed));
    QCOMPARE(message, QStringLiteral("Can't remove file ") + this->path(QStringLiteral("t/f"))
                          + QStringLiteral("<br> shred cannot be started"));
    QCOMPARE(readFile(this->path(QStringLiteral("t/f"))), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(this->path(QStringLiteral("log"))));
}

void TestFileOverwrite::looksUpShredOnce()
{
    // PATH is searched once per removal: once the first file is under way, another PATH
    // (where the real shred comes first) changes nothing for the rest.
    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_SLEEP", "0.3");
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    for (const char *name : {"t/a", "t/b", "t/c"})
        writeFile(path(QLatin1String(name)));

    ShredThread worker({bytes(QStringLiteral("t"))});
    worker.start();
    QTRY_COMPARE_WITH_TIMEOUT(stub.calls().size(), 1, 10000);
    {
        PathOverride realShred(QByteArrayLiteral("/usr/bin:/bin"));
        QVERIFY(worker.wait(10000));
    }
    QCOMPARE(worker.state(), int(Ok));
    QCOMPARE(stub.files().size(), 3);
}

void TestFileOverwrite::shredGetsNoOtherDescriptor()
{
    // One that a file manager might leave open without close-on-exec, and those of the walk.
    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_FDS", bytes(QStringLiteral("fds")));
    const int inherited = ::open("/dev/null", O_RDONLY);
    QVERIFY(inherited > STDERR_FILENO);
    QDir(m_dir->path()).mkpath(QStringLiteral("t/deeper"));
    writeFile(path(QStringLiteral("t/deeper/f")));

    const int state = runWorker({bytes(QStringLiteral("t"))});
    ::close(inherited);
    QCOMPARE(state, int(Ok));
    // 3 is the folder that ls reads to list them.
    QCOMPARE(readFile(path(QStringLiteral("fds"))), QByteArray("0 1 2 3 \n"));
}

void TestFileOverwrite::stopsBeforeASparseFileThatWouldFillItsFileSystem()
{
    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/a")));
    writeFile(path(QStringLiteral("t/c")), "after it");
    // Holes worth more than the file system has free.
    const int fd = ::open(bytes(QStringLiteral("t/b.img")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    struct statfs fileSystem;
    QCOMPARE(::fstatfs(fd, &fileSystem), 0);
    const qint64 size = qint64(fileSystem.f_bfree) * qint64(fileSystem.f_bsize) + (qint64(1) << 30);
    const bool holes = ::ftruncate(fd, size) == 0;
    ::close(fd);
    if (!holes)
        QSKIP("this file system does not take a file that large");

    QString message;
    QCOMPARE(runWorker({bytes(QStringLiteral("t"))}, &message), int(Failed));
    QVERIFY2(message.startsWith(QStringLiteral("Can't remove file %1<br> b.img is a sparse file: overwriting it needs ")
                                    .arg(path(QStringLiteral("t/b.img")))),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral(" are free.")), qPrintable(message));
    // Nothing was written to it, and nothing after it was touched.
    QCOMPARE(stub.files(), QStringList{path(QStringLiteral("t/a"))});
    QCOMPARE(QFileInfo(path(QStringLiteral("t/b.img"))).size(), size);
    QCOMPARE(readFile(path(QStringLiteral("t/c"))), QByteArray("after it"));
}

QTEST_GUILESS_MAIN(TestFileOverwrite)
#include "tst_fileoverwrite.moc"
