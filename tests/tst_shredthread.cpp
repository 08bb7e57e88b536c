// The removal worker on real temporary trees, with the stand-in shred: what it takes and in
// which order, what it says when it fails, what it leaves, and a cancel before it starts.
#include "removal/shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace purgex;

class TestShredThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void walksDepthFirstInNameOrder();
    void stopsAtFirstFailure();
    void failureMessage_data();
    void failureMessage();
    void cancelBeforeStart();
    void removesHiddenAndSpecialEntries();
    void unlinksLinksAtTop_data();
    void unlinksLinksAtTop();
    void removesTheCleanedTopPath_data();
    void removesTheCleanedTopPath();
    void swapsDuringTheWalkStayInside_data();
    void swapsDuringTheWalkStayInside();
    void removesTenThousandLevelsOnASmallStack();
    void severalPaths_data();
    void severalPaths();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // An empty name gives the temporary folder itself, which is how bytes({}) is used below.
    QByteArray bytes(const QString &relative) const { return QFile::encodeName(path(relative)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestShredThread::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestShredThread::walksDepthFirstInNameOrder()
{
    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkpath(QStringLiteral("t/c/D"));
    // Lower-cased names by code unit: "_" sorts before letters, "Ä" after them. Two names
    // that read alike (an invalid byte, and the replacement character it reads as) come
    // in the order of their bytes.
    const QList<QByteArray> names = {"t/b", "t/A", "t/c/z", "t/c/Y", "t/e", "t/_u", "t/\xc3\x84",
                                     "t/caf\xef\xbf\xbd.txt", "t/caf\xe9.txt"};
    // Raw bytes are used throughout, since a name with the lone byte e9 is not valid UTF-8 and
    // would not survive the way through a QString.
    for (const QByteArray &name : names)
        QVERIFY(writeRawFile(bytes({}) + '/' + name));

    // Starts as a non-null text, so that the null check proves that the worker's own result was
    // passed on.
    QString message = QStringLiteral("not null");
    QCOMPARE(runWorker({bytes(QStringLiteral("t"))}, &message), int(Ok));
    QVERIFY(message.isNull());

    QList<QByteArray> expected;
    // The content of c comes at the place of c among its siblings, before the names that begin
    // with caf. Y precedes z because it is compared as y, and byte e9 precedes ef in the two names
    // that read alike.
    for (const char *name : {"t/_u", "t/A", "t/b", "t/c/Y", "t/c/z", "t/caf\xe9.txt", "t/caf\xef\xbf\xbd.txt",
                                   "t/e", "t/\xc3\x84"})
        expected.append(bytes({}) + '/' + name);
    QCOMPARE(stub.rawFiles(), expected);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("t"))));
}

// In name order the walk takes a, then B with bad and later, then c. It breaks off at bad, so a is
// already gone, while later and c have not been touched, and B stays because it is not empty.
void TestShredThread::stopsAtFirstFailure()
{
    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "bad");
    QDir(m_dir->path()).mkpath(QStringLiteral("A/B"));
    for (const char *name : {"A/a", "A/B/bad", "A/B/later", "A/c"})
        writeFile(path(QLatin1String(name)));

    QString message;
    QCOMPARE(runWorker({bytes(QStringLiteral("A"))}, &message), int(Failed));

    QCOMPARE(message, QStringLiteral("Can't remove file ") + path(QStringLiteral("A/B/bad")));
    QCOMPARE(stub.files(), QStringList({path(QStringLiteral("A/a")), path(QStringLiteral("A/B/bad"))}));
    QCOMPARE(treeEntries(path(QStringLiteral("A"))), QStringList({"B", "B/bad", "B/later", "c"}));
}

void TestShredThread::failureMessage_data()
{
    QTest::addColumn<QString>("top");        // created as a file unless "missing" or ends in "/"
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<QString>("newcomer");  // a file the stand-in drops into the folder
    QTest::addColumn<QByteArray>("says");   // what the stand-in writes to its standard error
    QTest::addColumn<QString>("expected"); // %1 stands for the temporary folder

    QTest::newRow("file, writable") << "keep" << QByteArray("keep") << "" << QByteArray()
                                    << "Can't remove file %1/keep";
    // Permissions were not the cause: no suffix.
    QTest::newRow("file, vanished") << "missing" << QByteArray() << "" << QByteArray()
                                    << "Can't remove file %1/missing";
    // The message is marked up, so the name is escaped to be shown literally: < becomes &lt;, and
    // the &amp; that is part of the name becomes &amp;amp;.
    QTest::newRow("file, markup in name") << "a<b>&amp;c" << QByteArray("a<b>") << "" << QByteArray()
                                          << "Can't remove file %1/a&lt;b&gt;&amp;amp;c";
    QTest::newRow("folder, not empty") << "d/" << QByteArray() << "d/newcomer" << QByteArray()
                                       << "Can't remove folder %1/d";
    // shred's own reason, its last line, shown as it reads.
    QTest::newRow("file, shred says why")
        << "keep" << QByteArray("keep") << ""
        << QByteArray("shred: -: pass 1/4 (random)...\nshred: -: error writing at offset 0: No space left on device <&>\n")
        << "Can't remove file %1/keep<br> shred: -: error writing at offset 0: No space left on device &lt;&amp;&gt;";
}

void TestShredThread::failureMessage()
{
    QFETCH(QString, top);
    QFETCH(QByteArray, failOn);
    QFETCH(QString, newcomer);
    QFETCH(QByteArray, says);
    QFETCH(QString, expected);

    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", failOn);
    // The text stands between single quotes as the format of a shell printf, so a row must not
    // contain a single quote or a percent sign. Of the two lines written in the last row, only the
    // second may reach the message, behind the <br>.
    if (!says.isEmpty())
        stub.set("SHRED_STUB_RUN", "printf '" + says + "' >&2");
    // A trailing slash asks for a folder with one file f in it, so that there is something to
    // shred; the slash is cut off before the path goes to the worker. The name missing is never
    // created.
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
    QCOMPARE(runWorker({bytes(top)}, &message), int(Failed));
    QCOMPARE(message, expected.arg(m_dir->path()));
}

// A cancel given before start() must be remembered by the thread, and giving it twice must change
// nothing. The thread still runs and ends as Cancelled with no error text, because a cancel is not
// a failure, and no file is handed to shred.
void TestShredThread::cancelBeforeStart()
{
    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkdir(QStringLiteral("t"));
    writeFile(path(QStringLiteral("t/f")));

    ShredThread worker({bytes(QStringLiteral("t"))});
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

// Just the three plain files may reach shred. The special entries are removed without it, since
// overwriting through a link would destroy the data outside the tree, whose content is compared
// afterwards.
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
    int kept = -1;
    QCOMPARE(runWorker({bytes(QStringLiteral("t"))}, &message, &kept), int(Ok));
    QVERIFY2(message.isNull(), qPrintable(message));
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("t"))) && !QFileInfo(path(QStringLiteral("t"))).isSymLink());

    const QStringList shredded = {path(QStringLiteral("t/.hidden")), path(QStringLiteral("t/.hiddendir/inner")),
                                  path(QStringLiteral("t/plain"))};
    QCOMPARE(stub.files(), shredded);
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(path(it.key())), it.value());
    QCOMPARE(kept, 1); // the second name of outside/hard
}

void TestShredThread::unlinksLinksAtTop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("given"); // how the top path is spelled

    QTest::newRow("symbolic link to a folder") << "symlink-dir" << "top";
    QTest::newRow("symbolic link to a folder, trailing slash") << "symlink-dir" << "top/";
    QTest::newRow("symbolic link to a folder, trailing /.") << "symlink-dir" << "top/.";
    QTest::newRow("symbolic link to a file") << "symlink-file" << "top";
    QTest::newRow("second hard link") << "hardlink" << "top";
}

// A link given as the top path must go by itself, even when a trailing slash or /. would lead the
// system into the folder behind it. A second hard link shares its data with file, so shredding it
// would destroy file too: it is only unlinked, and kept reports 1.
void TestShredThread::unlinksLinksAtTop()
{
    QFETCH(QString, kind);
    QFETCH(QString, given);

    ShredStub stub(path(QStringLiteral("log")));
    stub.set("SHRED_STUB_REAL", "1");
    QDir(m_dir->path()).mkdir(QStringLiteral("dir"));
    writeFile(path(QStringLiteral("dir/kept")), "folder content");
    writeFile(path(QStringLiteral("file")), "file content");
    const QByteArray top = bytes(QStringLiteral("top"));
    if (kind == QLatin1String("symlink-dir"))
        QCOMPARE(::symlink("dir", top), 0);
    else if (kind == QLatin1String("symlink-file"))
        QCOMPARE(::symlink("file", top), 0);
    else
        QCOMPARE(::link(bytes(QStringLiteral("file")), top), 0);

    int kept = -1;
    QCOMPARE(runWorker({bytes(given)}, nullptr, &kept), int(Ok));
    QVERIFY(stub.calls().isEmpty());
    QVERIFY(!QFileInfo(path(QStringLiteral("top"))).isSymLink() && !QFileInfo::exists(path(QStringLiteral("top"))));
    QCOMPARE(readFile(path(QStringLiteral("dir/kept"))), QByteArray("folder content"));
    QCOMPARE(readFile(path(QStringLiteral("file"))), QByteArray("file content"));
    QCOMPARE(kept, kind == QLatin1String("hardlink") ? 1 : 0);
}

// The rows with . and .. are read from inside x/sub: the first removes sub alone, the second all
// of x. The last row reduces x/./sub// to x/sub.
void TestShredThread::removesTheCleanedTopPath_data()
{
    QTest::addColumn<QString>("current"); // the current folder, relative to the temporary one
    QTest::addColumn<QString>("given");
    QTest::addColumn<QStringList>("left"); // what remains of x/{f,sub/g} and y/h

    // Lexically: "x/link/.." is x, whatever the link points to.
    QTest::newRow("x/link/..") << "" << "x/link/.." << QStringList{"y", "y/h"};
    QTest::newRow(".") << "x/sub" << "." << QStringList{"x", "x/f", "x/link", "y", "y/h"};
    QTest::newRow("..") << "x/sub" << ".." << QStringList{"y", "y/h"};
    QTest::newRow("x/./sub//") << "" << "x/./sub//" << QStringList{"x", "x/f", "x/link", "y", "y/h"};
}

void TestShredThread::removesTheCleanedTopPath()
{
    QFETCH(QString, current);
    QFETCH(QString, given);
    QFETCH(QStringList, left);

    ShredStub stub(path(QStringLiteral("log")));
    QDir(m_dir->path()).mkpath(QStringLiteral("x/sub"));
    QDir(m_dir->path()).mkpath(QStringLiteral("y"));
    writeFile(path(QStringLiteral("x/f")));
    writeFile(path(QStringLiteral("x/sub/g")));
    writeFile(path(QStringLiteral("y/h")));
    QCOMPARE(::symlink("../y/h", bytes(QStringLiteral("x/link"))), 0);

    // The current folder belongs to the whole process. It is set back before the first check,
    // because a failing QCOMPARE returns at once and would leave later tests in the wrong place.
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(path(current));
    const int state = runWorker({QFile::encodeName(given)});
    QDir::setCurrent(oldCurrent);

    QCOMPARE(state, int(Ok));
    // The log of the stub lies in the same folder; the filter leaves it out.
    QStringList entries = treeEntries(m_dir->path()).filter(QRegularExpression(QStringLiteral("^[xy]")));
    QCOMPARE(entries, left);
}

// In the first row b/f2 is still taken from the folder that was opened, but b is a link by then
// and can't be removed as a folder. In the second the link goes and b.old remains, so the tree
// itself can't be removed. In the third the link takes the place of c, is unlinked, and the run
// ends well.
void TestShredThread::swapsDuringTheWalkStayInside_data()
{
    QTest::addColumn<QByteArray>("swap"); // run by the stand-in while it shreds t/a or t/b/f1; $T is the tree
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message"); // %1: the tree

    // The folder being walked is moved away and a link to the outside put in its place:
    // the walk goes on in the folder it opened, and the link is never followed.
    QTest::newRow("folder swapped while walked")
        << QByteArray("case $file in */b/f1) mv \"$T/b\" \"$T/moved\" && ln -s \"$T/../outside/dir\" \"$T/b\";; esac")
        << int(Failed) << "Can't remove folder %1/b";
    // Listed as a folder, found as a link: only the link goes.
    QTest::newRow("folder swapped before it is entered")
        << QByteArray("case $file in */a) mv \"$T/b\" \"$T/b.old\" && ln -s \"$T/../outside/dir\" \"$T/b\";; esac")
        << int(Failed) << "Can't remove folder %1";
    QTest::newRow("file swapped before it is opened")
        << QByteArray("case $file in */a) rm \"$T/c\" && ln -s \"$T/../outside/file\" \"$T/c\";; esac") << int(Ok)
        << "";
}

void TestShredThread::swapsDuringTheWalkStayInside()
{
    QFETCH(QByteArray, swap);
    QFETCH(int, state);
    QFETCH(QString, message);

    ShredStub stub(path(QStringLiteral("log")));
    const QMap<QString, QByteArray> outside = makeOutsideTargets(m_dir->path());
    // It has the same name as t/b/f2, so a walk that followed the swapped link would destroy this
    // file.
    writeFile(path(QStringLiteral("outside/dir/f2")), "outside, named like a file of the tree");
    QDir(m_dir->path()).mkpath(QStringLiteral("t/b"));
    for (const char *name : {"t/a", "t/b/f1", "t/b/f2", "t/c"})
        writeFile(path(QLatin1String(name)));
    qputenv("T", bytes(QStringLiteral("t")));
    stub.set("SHRED_STUB_RUN", swap);

    QString actual;
    QCOMPARE(runWorker({bytes(QStringLiteral("t"))}, &actual), state);
    qunsetenv("T");
    QCOMPARE(actual, message.isEmpty() ? QString() : message.arg(path(QStringLiteral("t"))));
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(path(it.key())), it.value());
    QCOMPARE(readFile(path(QStringLiteral("outside/dir/f2"))), QByteArray("outside, named like a file of the tree"));
    for (const QString &file : stub.files())
        QVERIFY2(file.startsWith(path(QStringLiteral("t/"))), qPrintable(file));
}

// 128 * 1024 bytes of stack leave about 13 bytes for each of 10,000 levels, so a walk that calls
// itself for every folder can't finish. The full path of the leaf is also longer than the 4096
// bytes Linux accepts in one call. The stack size has to be set before start().
void TestShredThread::removesTenThousandLevelsOnASmallStack()
{
    ShredStub stub(path(QStringLiteral("log")));
    const int levels = 10000;
    QVERIFY(makeDeepTree(path(QStringLiteral("deep")), levels, "leaf"));

    ShredThread worker({bytes(QStringLiteral("deep"))});
    worker.setStackSize(128 * 1024);
    worker.start();
    QVERIFY(worker.wait(120000));
    // Cut to 300 characters, as a message from this depth may carry a path of many thousands.
    QVERIFY2(worker.errorString().isNull(), qPrintable(worker.errorString().left(300)));
    QCOMPARE(worker.state(), int(Ok));
    QCOMPARE(stub.calls().size(), 1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("deep"))));
}

// The names are relative to the tree, in which two is a file and the others are folders. Paths
// already finished stay removed after a failure or a cancel, and those behind it are not begun.
void TestShredThread::severalPaths_data()
{
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<bool>("cancelInSecond");
    QTest::addColumn<QStringList>("shredded");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("all") << QByteArray() << false << QStringList{"one/a", "one/b", "two", "three/c"} << QStringList{};
    QTest::newRow("failure in the first") << QByteArray("one/a") << false << QStringList{"one/a"}
                                          << QStringList{"one", "one/a", "one/b", "three", "three/c", "two"};
    QTest::newRow("failure in the last") << QByteArray("three/c") << false
                                         << QStringList{"one/a", "one/b", "two", "three/c"}
                                         << QStringList{"three", "three/c"};
    QTest::newRow("cancel between paths") << QByteArray() << true << QStringList{"one/a", "one/b", "two"}
                                          << QStringList{"three", "three/c"};
}

void TestShredThread::severalPaths()
{
    QFETCH(QByteArray, failOn);
    QFETCH(bool, cancelInSecond);
    QFETCH(QStringList, shredded);
    QFETCH(QStringList, left);

    // The log has a folder of its own beside the tree, so that it does not appear in
    // treeEntries(tree).
    QDir(m_dir->path()).mkdir(QStringLiteral("log.d"));
    ShredStub stub(path(QStringLiteral("log.d/log")));
    stub.set("SHRED_STUB_FAIL", failOn);
    const QString tree = path(QStringLiteral("tree"));
    QDir().mkpath(tree + QStringLiteral("/one"));
    QDir().mkpath(tree + QStringLiteral("/three"));
    for (const char *name : {"one/a", "one/b", "two", "three/c"})
        writeFile(tree + QLatin1Char('/') + QLatin1String(name));
    if (cancelInSecond)
        stub.set("SHRED_STUB_SLEEP", "0.5");

    ShredThread worker({QFile::encodeName(tree + QStringLiteral("/one")), QFile::encodeName(tree + QStringLiteral("/two")),
                        QFile::encodeName(tree + QStringLiteral("/three"))});
    worker.start();
    if (cancelInSecond) {
        // The third call is the one for two, after one/a and one/b. The half second of sleep
        // leaves time for the cancel to arrive while it runs: two is still finished, and three is
        // left whole.
        QTRY_COMPARE_WITH_TIMEOUT(stub.calls().size(), 3, 20000);
        worker.cancel();
    }
    QVERIFY(worker.wait(60000));

    QStringList expected;
    for (const QString &name : shredded)
        expected.append(tree + QLatin1Char('/') + name);
    QCOMPARE(stub.files(), expected);
    QCOMPARE(treeEntries(tree), left);
    QCOMPARE(worker.state(), int(cancelInSecond ? Cancelled : failOn.isEmpty() ? Ok : Failed));
    // failOn is also the path of the file relative to the tree, so it serves to build the message.
    if (!failOn.isEmpty())
        QCOMPARE(worker.errorString(), QStringLiteral("Can't remove file %1/%2").arg(tree, QString::fromLatin1(failOn)));
}

// The worker needs no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestShredThread)
#include "tst_shredthread.moc"
