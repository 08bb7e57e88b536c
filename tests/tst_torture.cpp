// The worker with the real shred on a tree made to hurt: every kind of entry, awkward names, deep
// nesting, links leading out of the tree, mounts inside it and at its top, few descriptors, and
// the root.
#include "removal/shredthread.h"
#include "removal/treesurvey.h"
#include "testsupport.h"
#include "usersupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

using namespace purgex;

namespace {

// Finds children by their parent: each folder under /proc has its stat file read, and the field
// after the state is compared as text with our own pid. For "12 (a b) S 77 ..." the cut starts two
// bytes after the last ')', which gives "S", "77", so field 1 is the parent. A child that ended
// but wasn't waited for is still listed there, so it counts too.
QList<int> childProcesses()
{
    QList<int> children;
    const QByteArray self = QByteArray::number(::getpid());
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QByteArray stat = readFile(it.filePath() + QStringLiteral("/stat"));
        // pid (comm) state ppid ...: comm may hold blanks, so read after its last ')'.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // Folders in /proc that aren't processes are visited as well. Where nothing was read, the
        // split still gives one empty piece, and the size check keeps at(1) in range.
        if (fields.size() > 1 && fields.at(1) == self)
            children.append(it.fileName().toInt());
    }
    return children;
}

} // namespace

// Three tests run the worker in this process. The other two start a program for it, since a user
// id or a descriptor limit set here would hold for the whole test process.
class TestTorture : public QObject
{
    Q_OBJECT

private slots:
    void removesEverythingAndNothingElse();
    void leavesMountsAlone_data();
    void leavesMountsAlone();
    void emptiesAMountPointAtTheTop_data();
    void emptiesAMountPointAtTheTop();
    void refusesTheRoot();
    void getsByOnFewDescriptors();
};

// Builds the tree beside a folder of outside targets, counts it, removes it, then checks three
// things: the count matched, the tree is gone, and the outside targets keep both names and
// contents.
void TestTorture::removesEverythingAndNothingElse()
{
    QTemporaryDir base;
    QDir dir(base.path());
    const QString t = base.filePath(QStringLiteral("t"));
    const QByteArray tb = QFile::encodeName(t);
    // Makes t itself on the way, and has to come before the names below, one of which lies inside
    // .hiddendir.
    dir.mkpath(QStringLiteral("t/.hiddendir"));
    const QMap<QString, QByteArray> outside = makeOutsideTargets(base.path());

    // Two names reach the usual limit of 255 bytes: 255 times 'x', and 127 letters of two bytes
    // each in UTF-8 plus one 'x', 254 + 1.
    const QStringList names = {".hidden", ".hiddendir/.inner", "with  blanks ", "line\nfeed", "-leading-dash",
                               "--", "Ünïcødé файл 名前", QString(255, QLatin1Char('x')),
                               QString(127, QChar(0x44F)) + QLatin1Char('x'), "readonly"};
    for (const QString &name : names)
        writeFile(t + QLatin1Char('/') + name, "secret " + name.toUtf8());
    // Names that are not valid UTF-8, one of them next to its lossy reading.
    for (const QByteArray &name : {QByteArray("caf\xe9.txt"), QByteArray("caf\xef\xbf\xbd.txt"), QByteArray("\xff\xfe"),
                                   QByteArray(".hiddendir/\x80")})
        QVERIFY(writeRawFile(tb + '/' + name, "secret"));
    QVERIFY(QFile::setPermissions(t + QStringLiteral("/readonly"), QFile::ReadOwner | QFile::ReadGroup));
    QString deep = t;
    for (int level = 0; level < 60; ++level)
        deep += QStringLiteral("/n");
    QVERIFY(QDir().mkpath(deep));
    writeFile(deep + QStringLiteral("/leaf"));

    QVERIFY(makeSpecialEntries(t, base.path()));
    // Two links that lead to each other: following either one ends in an error, so they have to be
    // handled as links.
    QCOMPARE(::symlink("loopB", tb + "/loopA"), 0);
    QCOMPARE(::symlink("loopA", tb + "/loopB"), 0);
    // Two names of one file, both inside: overwritten at the second.
    writeFile(t + QStringLiteral("/twin-a"), "twins");
    QCOMPARE(::link(tb + "/twin-a", tb + "/.hiddendir/twin-b"), 0);
    // A floor, so that the test can't pass on a tree that was only partly made: 10 names, 4 raw
    // names, 60 levels and 8 more, 82 entries in all.
    QVERIFY(treeEntries(t).size() >= names.size() + 4 + 60 + 8);

    // The count before the question tells what the removal then does.
    const TreeSurvey::Findings counted = countOf(tb);
    ShredThread worker({tb});
    worker.start();
    QVERIFY(worker.wait(300000));
    QCOMPARE(worker.state(), int(Ok));
    QVERIFY2(worker.errorString().isNull(), qPrintable(worker.errorString()));
    compareCount(counted, worker);

    QVERIFY(!QFileInfo::exists(t));
    QCOMPARE(treeEntries(base.path()), QStringList({"outside", "outside/dir", "outside/dir/kept", "outside/file",
                                                    "outside/hard"}));
    // Names alone would not show a target overwritten through a link, so the contents are compared
    // as well.
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(base.filePath(it.key())), it.value());
    // Every process started for the removal must have ended and been waited for by now.
    QCOMPARE(childProcesses(), QList<int>());
}

void TestTorture::leavesMountsAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected"); // %1: the tree

    QTest::newRow("tmpfs") << "tmpfs" << "Can't remove folder %1/m";
    // The same file system as the tree: only the mount tells it apart.
    QTest::newRow("bind mount of an outside folder") << "bind-folder" << "Can't remove folder %1/m";
    // The mount point is a file here, so the message speaks of a file.
    QTest::newRow("bind mount of an outside file") << "bind-file" << "Can't remove file %1/m";
}

// The mount m lies between a and z by name. That a is gone and z still has its text shows that the
// removal went in that order and stopped at the mount.
void TestTorture::leavesMountsAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    if (::geteuid() != 0)
        QSKIP("mounting needs root");

    QTemporaryDir base;
    const QString t = base.filePath(QStringLiteral("t"));
    const QMap<QString, QByteArray> outside = makeOutsideTargets(base.path());
    QDir().mkpath(t);
    writeFile(t + QStringLiteral("/a"), "before the mount");
    writeFile(t + QStringLiteral("/z"), "after the mount");
    const QByteArray m = QFile::encodeName(t + QStringLiteral("/m"));
    // Declared after base and so destroyed before it, ahead of the temporary folder's own
    // recursive deletion. Its target is set once the mount has succeeded.
    MountGuard guard;
    int result;
    if (kind == QLatin1String("tmpfs")) {
        QDir().mkdir(t + QStringLiteral("/m"));
        result = ::mount("tmpfs", m.constData(), "tmpfs", 0, "size=1m");
        // Written after mounting, so it lies on the tmpfs and not in the folder beneath.
        if (result == 0)
            writeFile(t + QStringLiteral("/m/mounted"), "on the other file system");
    } else if (kind == QLatin1String("bind-folder")) {
        QDir().mkdir(t + QStringLiteral("/m"));
        result = ::mount(QFile::encodeName(base.filePath(QStringLiteral("outside/dir"))).constData(), m.constData(),
                         nullptr, MS_BIND, nullptr);
    } else {
        // A file can be bind-mounted only over something that is no folder, so the mount point is
        // made as a file.
        writeFile(t + QStringLiteral("/m"), "the mount point");
        result = ::mount(QFile::encodeName(base.filePath(QStringLiteral("outside/file"))).constData(), m.constData(),
                         nullptr, MS_BIND, nullptr);
    }
    if (result != 0)
        QSKIP(qPrintable(QStringLiteral("this machine does not let us mount: ") + QString::fromLocal8Bit(strerror(errno))));
    guard.target = m;

    ShredThread worker({QFile::encodeName(t)});
    worker.start();
    QVERIFY(worker.wait(60000));
    QCOMPARE(worker.state(), int(Failed));
    QCOMPARE(worker.errorString(), expected.arg(t));
    QVERIFY(!QFile::exists(t + QStringLiteral("/a")));
    QCOMPARE(readFile(t + QStringLiteral("/z")), QByteArray("after the mount"));
    // Has to be read before the unmount, which takes the tmpfs and its contents away.
    if (kind == QLatin1String("tmpfs"))
        QCOMPARE(readFile(t + QStringLiteral("/m/mounted")), QByteArray("on the other file system"));
    guard.target.clear();
    ::umount2(m.constData(), MNT_DETACH);
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(base.filePath(it.key())), it.value());
}

void TestTorture::emptiesAMountPointAtTheTop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("tmpfs") << "tmpfs";
    QTest::newRow("bind mount of a folder") << "bind-folder";
    QTest::newRow("bind mount of a file") << "bind-file";
}

// Unlike a mount further down, which makes the removal fail, one at the top ends in Ok, with its
// path listed in mountPointsKept.
void TestTorture::emptiesAMountPointAtTheTop()
{
    // The user chose what is mounted there: it goes, and the mount point, which can't, stays.
    QFETCH(QString, kind);
    if (::geteuid() != 0)
        QSKIP("mounting needs root");

    QTemporaryDir base;
    const QString t = base.filePath(QStringLiteral("t"));
    const QByteArray tb = QFile::encodeName(t);
    // The returned contents aren't kept for comparison: with a bind mount, the removal is meant to
    // destroy what t shows.
    makeOutsideTargets(base.path()); // what the bind mounts show at t
    writeFile(base.filePath(QStringLiteral("beside")), "beside the mount point");
    int result;
    if (kind == QLatin1String("bind-file")) {
        writeFile(t, "the mount point");
        result = ::mount(QFile::encodeName(base.filePath(QStringLiteral("outside/file"))).constData(), tb.constData(),
                         nullptr, MS_BIND, nullptr);
    } else {
        QDir().mkdir(t);
        result = kind == QLatin1String("tmpfs")
                     ? ::mount("tmpfs", tb.constData(), "tmpfs", 0, "size=1m")
                     : ::mount(QFile::encodeName(base.filePath(QStringLiteral("outside/dir"))).constData(), tb.constData(),
                               nullptr, MS_BIND, nullptr);
        // With a bind mount these entries land in outside/dir itself, next to what it already
        // holds, and all of it has to go.
        if (result == 0) {
            QDir().mkpath(t + QStringLiteral("/sub"));
            writeFile(t + QStringLiteral("/sub/f"), "mounted");
        }
    }
    if (result != 0)
        QSKIP(qPrintable(QStringLiteral("this machine does not let us mount: ") + QString::fromLocal8Bit(strerror(errno))));
    MountGuard guard;
    guard.target = tb;

    // Counted while mounted, so that the count and the removal see the same contents.
    const TreeSurvey::Findings counted = countOf(tb);
    ShredThread worker({tb});
    worker.start();
    QVERIFY(worker.wait(60000));
    // Checked before the state, so that a failure prints the worker's message first.
    QCOMPARE(worker.errorString(), QString());
    QCOMPARE(worker.state(), int(Ok));
    compareCount(counted, worker);
    QCOMPARE(worker.outcome().mountPointsKept, QList<QByteArray>{tb});
    QVERIFY(QFileInfo::exists(t));
    if (kind == QLatin1String("bind-file")) {
        // Overwritten, shred's last pass being zeros.
        const QByteArray overwritten = readFile(t);
        // Without this an empty file would pass the next check, 0 zeros being equal to a size of
        // 0.
        QVERIFY(!overwritten.isEmpty());
        QCOMPARE(overwritten.count('\0'), overwritten.size());
    } else {
        QCOMPARE(treeEntries(t), QStringList());
    }
    guard.target.clear();
    ::umount2(tb.constData(), MNT_DETACH);
    QCOMPARE(readFile(base.filePath(QStringLiteral("beside"))), QByteArray("beside the mount point"));
    // With the mount gone, the file beneath shows again. Its old text proves that the overwriting
    // reached the mounted file and not this one.
    if (kind == QLatin1String("bind-file"))
        QCOMPARE(readFile(t), QByteArray("the mount point"));
}

void TestTorture::refusesTheRoot()
{
    // Guarded twice, so that a fault can never touch the real root: an ordinary user, who
    // may remove nothing there, and a shred that fails whatever it is given.
    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    // An id of 0 after the call means that there is no ordinary user to run as.
    if (uid == 0)
        QSKIP("running as root without a user 'nobody' or setpriv to drop to");
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "/");

    // Three spellings of one folder: all must be refused with the same message, which names it
    // "/".
    for (const QString &root : {QStringLiteral("/"), QStringLiteral("/usr/.."), QStringLiteral("//.")}) {
        QProcess run;
        run.start(command.first(), command.mid(1) + QStringList{root});
        QVERIFY(run.waitForFinished(60000));
        const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The program prints the state on its first line and the error on its second. With
        // value(), output that is too short gives an empty string and a failed comparison, not an
        // index out of range.
        QCOMPARE(output.value(0), QString::number(Failed));
        QCOMPARE(output.value(1), QStringLiteral("Can't remove folder /"));
    }
    // The refusal has to come before anything is handed to shred.
    QVERIFY(stub.calls().isEmpty());
}

void TestTorture::getsByOnFewDescriptors()
{
    // Deeper than the descriptors the process may open: folders further up are let go
    // and found again.
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty())
        QSKIP("prlimit (util-linux) is missing");
    QTemporaryDir base;
    ShredStub stub(base.filePath(QStringLiteral("log")));
    const QString tree = base.filePath(QStringLiteral("tree"));
    QVERIFY(makeDeepTree(tree, 300, "leaf"));

    QProcess run;
    // The limit of 24 holds for the started program alone, and standard input, output and error
    // already count towards it, against 300 levels of folders.
    run.start(prlimit, {QStringLiteral("--nofile=24"), QStringLiteral(SHREDRUN), tree});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(output.value(1), QString());
    QCOMPARE(output.value(0), QString::number(Ok));
    QVERIFY(!QFile::exists(tree));
    // However often folders are let go and found again, shred is called once for the whole tree,
    // so no file is handled twice.
    QCOMPARE(stub.calls().size(), 1);
}

QTEST_GUILESS_MAIN(TestTorture)
#include "tst_torture.moc"
