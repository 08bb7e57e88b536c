// The worker with the real shred as an ordinary user, where permissions stand in its way: a
// folder it may not write, the user's own read-only files, one of them refused and left as it was.
#include "removal/shredthread.h"
#include "testsupport.h"
#include "usersupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

// Runs the removal in a child process under an ordinary user's id, then checks what it reports and
// what is left on disk. Each test builds a tree, gives it to that user, and starts the command
// from asOrdinaryUser() with the path appended. The child's first line of output is the result as
// a number, the second the failure text. Where there is no user to drop to, the tests skip, since
// root passes the permission checks they are about.
class TestPermissions : public QObject
{
    Q_OBJECT

private slots:
    void stopsAtUnwritableFolder_data();
    void stopsAtUnwritableFolder();
    void removesTheUsersReadOnlyFiles();
    void leavesARefusedReadOnlyFileAsItWas_data();
    void leavesARefusedReadOnlyFileAsItWas();
};

void TestPermissions::stopsAtUnwritableFolder_data()
{
    QTest::addColumn<QString>("inside");   // what the unwritable folder holds
    QTest::addColumn<QString>("expected"); // %1: the tree

    QTest::newRow("read-only file") << "file" << "Can't remove file %1/locked/f<br> Not enough permissions";
    QTest::newRow("unwritable folder") << "folder" << "Can't remove folder %1/locked/f<br> Not enough permissions";
    QTest::newRow("dangling link") << "link" << "Can't remove file %1/locked/f<br> Not enough permissions";
    // A folder that may not be listed is still called a folder.
    QTest::newRow("unlistable folder") << "unlistable" << "Can't remove folder %1/locked<br> Not enough permissions";
}

void TestPermissions::stopsAtUnwritableFolder()
{
    QFETCH(QString, inside);
    QFETCH(QString, expected);

    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    if (uid == 0)
        QSKIP("running as root without a user 'nobody' or setpriv to drop to");

    QTemporaryDir base;
    // QTemporaryDir makes its folder with mode 0700, so the child could not even enter it while it
    // belongs to another user.
    QCOMPARE(::chown(QFile::encodeName(base.path()).constData(), uid, gid), 0);
    const QString t = base.filePath(QStringLiteral("t"));
    QDir().mkpath(t + QStringLiteral("/locked"));
    writeFile(t + QStringLiteral("/a"), "first");
    writeFile(t + QStringLiteral("/z"), "after the failure");
    if (inside == QLatin1String("file") || inside == QLatin1String("unlistable"))
        writeFile(t + QStringLiteral("/locked/f"), "protected");
    else if (inside == QLatin1String("folder"))
        QDir().mkdir(t + QStringLiteral("/locked/f"));
    else
        QCOMPARE(::symlink("/nonexistent/target", QFile::encodeName(t + QStringLiteral("/locked/f"))), 0);
    // The empty string added at the end stands for t itself, which treeEntries() does not list.
    // lchown() rather than chown(), as the dangling link has no target whose owner could change.
    for (const QString &entry : treeEntries(t) + QStringList{QString()})
        QCOMPARE(::lchown(QFile::encodeName(t + QLatin1Char('/') + entry).constData(), uid, gid), 0);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Setting permissions follows links, so on the dangling one it would fail.
    if (inside != QLatin1String("link"))
        QVERIFY(QFile::setPermissions(t + QStringLiteral("/locked/f"), readOnly));
    // Unlinking needs write permission on the folder, not on the entry. The unlistable row is the
    // other way round: mode 0300 would let entries be unlinked by name, but the names cannot be
    // read, so the failure names locked and not f.
    QVERIFY(QFile::setPermissions(t + QStringLiteral("/locked"),
                                  inside == QLatin1String("unlistable") ? QFile::WriteOwner | QFile::ExeOwner : readOnly));

    QProcess run;
    run.start(command.first(), command.mid(1) + QStringList{t});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Done before the checks, which return when they fail: treeEntries() has to read the folder,
    // and QTemporaryDir has to empty it, also when the test is not run by root.
    QFile::setPermissions(t + QStringLiteral("/locked"), readOnly | QFile::WriteOwner);

    QCOMPARE(output.value(0), QString::number(Failed));
    QCOMPARE(output.value(1), expected.arg(t));
    // Of a, locked, locked/f and z only a is gone: it was taken first, then locked stopped the run
    // before z was reached.
    QCOMPARE(treeEntries(t), QStringList({"locked", "locked/f", "z"}));
    QCOMPARE(readFile(t + QStringLiteral("/z")), QByteArray("after the failure"));
    if (inside == QLatin1String("file") || inside == QLatin1String("unlistable"))
        QCOMPARE(readFile(t + QStringLiteral("/locked/f")), QByteArray("protected"));
}

void TestPermissions::removesTheUsersReadOnlyFiles()
{
    // A git checkout: its objects are read-only, and rm -r takes them without a word.
    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    if (uid == 0)
        QSKIP("running as root without a user 'nobody' or setpriv to drop to");

    QTemporaryDir base;
    const QString t = base.filePath(QStringLiteral("t"));
    QDir().mkpath(t + QStringLiteral("/.git/objects/ab"));
    // The order counts: mid(0, 3) below gives the first three mode 0444, while the last gets mode
    // 0, which denies even its owner reading.
    const QStringList files = {".git/objects/ab/cdef01", ".git/HEAD", "README", "unreadable"};
    for (const QString &file : files)
        writeFile(t + QLatin1Char('/') + file, "secret");
    for (const QString &entry : treeEntries(t) + QStringList{QString()})
        QCOMPARE(::lchown(QFile::encodeName(t + QLatin1Char('/') + entry).constData(), uid, gid), 0);
    QCOMPARE(::chown(QFile::encodeName(base.path()).constData(), uid, gid), 0);
    for (const QString &file : files.mid(0, 3))
        QVERIFY(QFile::setPermissions(t + QLatin1Char('/') + file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(t + QStringLiteral("/unreadable"), {}));

    QProcess run;
    run.start(command.first(), command.mid(1) + QStringList{t});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The failure text is compared before the result, so that a failing test shows the reason and
    // not just a number.
    QCOMPARE(output.value(1), QString());
    QCOMPARE(output.value(0), QString::number(Ok));
    QVERIFY(!QFileInfo::exists(t));
}

void TestPermissions::leavesARefusedReadOnlyFileAsItWas_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("expected"); // the failure; %1: the file
    // Sizes are in decimal megabytes: 10 << 20 is 10485760 bytes, hence 10.5 MB, and a tmpfs of
    // 1048576 bytes, less a page of 4096 for "secret", has 1044480 free, hence 1.0 MB.
    QTest::newRow("no room for a sparse file")
        << "room" << "Can't remove file %1<br> big.img is a sparse file: overwriting it needs 10.5 MB, and 1.0 MB are free.";
    QTest::newRow("shred fails") << "shred" << "Can't remove file %1";
}

void TestPermissions::leavesARefusedReadOnlyFileAsItWas()
{
    // The user's own read-only file is made writable only for shred, and only while the
    // removal takes it: when it stays, it stays read-only.
    QFETCH(QString, why);
    QFETCH(QString, expected);
    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    if (uid == 0 || ::geteuid() != 0)
        QSKIP("needs root, a user 'nobody' and setpriv, to mount and to run as an ordinary user");

    QTemporaryDir base;
    letOthersIn(base.path());
    const QString t = base.filePath(QStringLiteral("t"));
    QDir().mkdir(t);
    // Declared after base and so destroyed before it: a folder with something mounted on it cannot
    // be removed. The target is set only once the mount has succeeded.
    MountGuard guard;
    if (why == QLatin1String("room")) {
        if (::mount("tmpfs", QFile::encodeName(t).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("this machine does not let us mount");
        guard.target = QFile::encodeName(t);
    }
    const QString file = t + QStringLiteral("/big.img");
    writeFile(file, "secret");
    // Grows the file from 6 bytes without writing any more, so it is nearly all hole and fits even
    // on the 1 MiB tmpfs.
    QVERIFY(QFile::resize(file, 10 << 20));
    const QString log = base.filePath(QStringLiteral("log"));
    writeFile(log, QByteArray());
    ShredStub stub(log);
    // The log is root's, while the child runs as uid: without the rights for others it could not
    // write there.
    QFile::setPermissions(log, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    stub.set("SHRED_STUB_FAIL", "big");
    // Comes after the mount, so that in the "room" row t is the root of the tmpfs and not the
    // folder beneath it.
    for (const QString &entry : {t, file})
        QCOMPARE(::chown(QFile::encodeName(entry).constData(), uid, gid), 0);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QProcess run;
    run.start(command.first(), command.mid(1) + QStringList{file});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(output.value(0), QString::number(Failed));
    QCOMPARE(output.value(1), expected.arg(file));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0444));
    QCOMPARE(readFile(file).left(6), QByteArray("secret"));
}

QTEST_GUILESS_MAIN(TestPermissions)
#include "tst_permissions.moc"
