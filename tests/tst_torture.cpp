// The worker with the real shred on a tree made to hurt: every kind of entry, awkward
// names, deep nesting, links leading out of the tree; and a folder it may not write.
#include "removal/shredthread.h"
#include "removal/treesurvey.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

class TestTorture : public QObject
{
    Q_OBJECT

private slots:
    void removesEverythingAndNothingElse();
    void stopsAtUnwritableFolder_data();
    void stopsAtUnwritableFolder();
    void removesTheUsersReadOnlyFiles();
    void leavesARefusedReadOnlyFileAsItWas_data();
    void leavesARefusedReadOnlyFileAsItWas();
    void surveyFindsWhatWouldStopTheRemoval_data();
    void surveyFindsWhatWouldStopTheRemoval();
    void leavesWhatItsFolderKeeps_data();
    void leavesWhatItsFolderKeeps();
    void leavesMountsAlone_data();
    void leavesMountsAlone();
    void emptiesAMountPointAtTheTop_data();
    void emptiesAMountPointAtTheTop();
    void refusesTheRoot();
    void getsByOnFewDescriptors();

private:
    static QList<int> childProcesses();
    // What the survey counts for `path`, to hold against what the removal then did.
    static TreeSurvey::Findings countOf(const QByteArray &path);
    static void compareCount(const TreeSurvey::Findings &counted, const ShredThread &worker);
    // The command that runs shredrun, as an ordinary user when the tests run as root and that
    // can be had (else as ourselves: `uid` 0 then tells the caller to skip). Sets the user's ids.
    static QStringList asOrdinaryUser(uid_t *uid, gid_t *gid);
    // Lets that user into `folder` (mode 0755), as into any folder on the way to a home.
    static void letOthersIn(const QString &folder);
};

QList<int> TestTorture::childProcesses()
{
    QList<int> children;
    const QByteArray self = QByteArray::number(::getpid());
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QByteArray stat = readFile(it.filePath() + QStringLiteral("/stat"));
        // pid (comm) state ppid ...: comm may hold blanks, so read after its last ')'.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self)
            children.append(it.fileName().toInt());
    }
    return children;
}

void TestTorture::removesEverythingAndNothingElse()
{
    QTemporaryDir base;
    QDir dir(base.path());
    const QString t = base.filePath(QStringLiteral("t"));
    const QByteArray tb = QFile::encodeName(t);
    dir.mkpath(QStringLiteral("t/.hiddendir"));
    const QMap<QString, QByteArray> outside = makeOutsideTargets(base.path());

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
    QCOMPARE(::symlink("loopB", tb + "/loopA"), 0);
    QCOMPARE(::symlink("loopA", tb + "/loopB"), 0);
    // Two names of one file, both inside: overwritten at the second.
    writeFile(t + QStringLiteral("/twin-a"), "twins");
    QCOMPARE(::link(tb + "/twin-a", tb + "/.hiddendir/twin-b"), 0);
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
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(base.filePath(it.key())), it.value());
    QCOMPARE(childProcesses(), QList<int>());
}

TreeSurvey::Findings TestTorture::countOf(const QByteArray &path)
{
    TreeSurvey survey(QList<QByteArray>{path});
    survey.start();
    survey.wait();
    return survey.findings();
}

void TestTorture::compareCount(const TreeSurvey::Findings &counted, const ShredThread &worker)
{
    QVERIFY(counted.complete);
    QCOMPARE(counted.files, worker.outcome().filesRemoved);
    QCOMPARE(counted.bytes, worker.outcome().bytesRemoved);
    QCOMPARE(counted.work, worker.progress().work);
}

QStringList TestTorture::asOrdinaryUser(uid_t *uid, gid_t *gid)
{
    *uid = ::geteuid();
    *gid = ::getegid();
    const QString shredRun = QStringLiteral(SHREDRUN);
    if (*uid != 0)
        return {shredRun};
    // Root may write anything: run the worker as an ordinary user.
    const passwd *nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (!nobody || setpriv.isEmpty())
        return {shredRun};
    *uid = nobody->pw_uid;
    *gid = nobody->pw_gid;
    return {setpriv, QStringLiteral("--reuid=%1").arg(*uid), QStringLiteral("--regid=%1").arg(*gid),
            QStringLiteral("--clear-groups"), shredRun};
}

void TestTorture::letOthersIn(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

void TestTorture::stopsAtUnwritableFolder_data()
{
    QTest::addColumn<QString>("inside");   // what the unwritable folder holds
    QTest::addColumn<QString>("expected"); // %1: the tree

    QTest::newRow("read-only file") << "file" << "Can't remove file %1/locked/f<br> Not enough permissions";
    QTest::newRow("unwritable folder") << "folder" << "Can't remove folder %1/locked/f<br> Not enough permissions";
    QTest::newRow("dangling link") << "link" << "Can't remove file %1/locked/f<br> Not enough permissions";
    // A folder that may not be listed is still called a folder.
    QTest::newRow("unlistable folder") << "unlistable" << "Can't remove folder %1/locked<br> Not enough permissions";
}

void TestTorture::stopsAtUnwritableFolder()
{
    QFETCH(QString, inside);
    QFETCH(QString, expected);

    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    if (uid == 0)
        QSKIP("running as root without a user 'nobody' or setpriv to drop to");

    QTemporaryDir base;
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
    for (const QString &entry : treeEntries(t) + QStringList{QString()})
        QCOMPARE(::lchown(QFile::encodeName(t + QLatin1Char('/') + entry).constData(), uid, gid), 0);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (inside != QLatin1String("link"))
        QVERIFY(QFile::setPermissions(t + QStringLiteral("/locked/f"), readOnly));
    QVERIFY(QFile::setPermissions(t + QStringLiteral("/locked"),
                                  inside == QLatin1String("unlistable") ? QFile::WriteOwner | QFile::ExeOwner : readOnly));

    QProcess run;
    run.start(command.first(), command.mid(1) + QStringList{t});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    QFile::setPermissions(t + QStringLiteral("/locked"), readOnly | QFile::WriteOwner);

    QCOMPARE(output.value(0), QString::number(Failed));
    QCOMPARE(output.value(1), expected.arg(t));
    QCOMPARE(treeEntries(t), QStringList({"locked", "locked/f", "z"}));
    QCOMPARE(readFile(t + QStringLiteral("/z")), QByteArray("after the failure"));
    if (inside == QLatin1String("file") || inside == QLatin1String("unlistable"))
        QCOMPARE(readFile(t + QStringLiteral("/locked/f")), QByteArray("protected"));
}

void TestTorture::removesTheUsersReadOnlyFiles()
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
    QCOMPARE(output.value(1), QString());
    QCOMPARE(output.value(0), QString::number(Ok));
    QVERIFY(!QFileInfo::exists(t));
}

void TestTorture::leavesARefusedReadOnlyFileAsItWas_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("expected"); // the failure; %1: the file
    QTest::newRow("no room for a sparse file")
        << "room" << "Can't remove file %1<br> big.img is a sparse file: overwriting it needs 10.5 MB, and 1.0 MB are free.";
    QTest::newRow("shred fails") << "shred" << "Can't remove file %1";
}

void TestTorture::leavesARefusedReadOnlyFileAsItWas()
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
    MountGuard guard;
    if (why == QLatin1String("room")) {
        if (::mount("tmpfs", QFile::encodeName(t).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("this machine does not let us mount");
        guard.target = QFile::encodeName(t);
    }
    const QString file = t + QStringLiteral("/big.img");
    writeFile(file, "secret");
    QVERIFY(QFile::resize(file, 10 << 20));
    const QString log = base.filePath(QStringLiteral("log"));
    writeFile(log, QByteArray());
    ShredStub stub(log);
    QFile::setPermissions(log, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    stub.set("SHRED_STUB_FAIL", "big");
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

void TestTorture::surveyFindsWhatWouldStopTheRemoval_data()
{
    // Counted as the user who will answer, of files, folders, bytes, unwritable files, locked
    // folders, other file systems, files without room, immutable or append-only files, chosen
    // entries in a folder that may not be changed.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("expected");
    // Another user's file, a folder of theirs with a file in it, and the user's own
    // read-only file, which the removal can take: 3 files in 2 folders (the top among them).
    QTest::newRow("another user's") << "theirs" << "3 2 9 2 1 0 0 0 0";
    // What it holds can't be looked at, but its entries can be counted: at least that.
    QTest::newRow("a folder that can be listed but not entered") << "unenterable" << "3 2 0 0 1 0 0 0 0 at least";
    QTest::newRow("immutable and append-only files") << "protected" << "3 1 9 0 0 0 0 2 0";
    // Nothing in it can be unlinked, though it may be written.
    QTest::newRow("an append-only folder") << "protected-folder" << "1 2 1 0 1 0 0 0 0";
}

void TestTorture::surveyFindsWhatWouldStopTheRemoval()
{
    QFETCH(QString, tree);
    QFETCH(QString, expected);
    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    if (uid == 0 || ::geteuid() != 0)
        QSKIP("needs root, a user 'nobody' and setpriv, to own files as two users");

    QTemporaryDir base;
    QCOMPARE(::chown(QFile::encodeName(base.path()).constData(), uid, gid), 0);
    const QString t = base.filePath(QStringLiteral("t"));
    QDir().mkpath(t);
    // File attributes on a file system of our own, which takes them and lets them go.
    MountGuard guard;
    if (tree.startsWith(QLatin1String("protected"))) {
        if (::mount("tmpfs", QFile::encodeName(t).constData(), "tmpfs", 0, "size=1m,mode=755") != 0)
            QSKIP("this machine does not let us mount");
        guard.target = QFile::encodeName(t);
    }
    QStringList chattr;
    if (tree == QLatin1String("theirs")) {
        QDir().mkpath(t + QStringLiteral("/theirs"));
        writeFile(t + QStringLiteral("/own-read-only"), "12345");
        writeFile(t + QStringLiteral("/their-file"), "123");
        writeFile(t + QStringLiteral("/theirs/f"), "1");
        for (const QString &entry : {QString(), QStringLiteral("/own-read-only")})
            QCOMPARE(::lchown(QFile::encodeName(t + entry).constData(), uid, gid), 0);
        QVERIFY(QFile::setPermissions(t + QStringLiteral("/own-read-only"), QFile::ReadOwner));
    } else if (tree == QLatin1String("unenterable")) {
        QDir().mkpath(t + QStringLiteral("/d"));
        for (const char *name : {"d/a", "d/b", "d/c"})
            writeFile(t + QLatin1Char('/') + QLatin1String(name), "123");
        for (const QString &entry : treeEntries(t) + QStringList{QString()})
            QCOMPARE(::lchown(QFile::encodeName(t + QLatin1Char('/') + entry).constData(), uid, gid), 0);
        QVERIFY(QFile::setPermissions(t + QStringLiteral("/d"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                                    | QFile::ReadOther));
    } else if (tree == QLatin1String("protected")) {
        for (const char *name : {"immutable", "append-only", "plain"})
            writeFile(t + QLatin1Char('/') + QLatin1String(name), "123");
        chattr = QStringList{QStringLiteral("+i"), t + QStringLiteral("/immutable")};
        chattr += QStringList{QStringLiteral("+a"), t + QStringLiteral("/append-only")};
    } else {
        QDir().mkpath(t + QStringLiteral("/locked"));
        writeFile(t + QStringLiteral("/locked/f"), "1");
        chattr = QStringList{QStringLiteral("+a"), t + QStringLiteral("/locked")};
    }
    if (tree.startsWith(QLatin1String("protected"))) {
        for (const QString &entry : treeEntries(t) + QStringList{QString()})
            QCOMPARE(::lchown(QFile::encodeName(t + QLatin1Char('/') + entry).constData(), uid, gid), 0);
    }
    for (int i = 0; i < chattr.size(); i += 2) {
        if (QProcess::execute(QStringLiteral("chattr"), chattr.mid(i, 2)) != 0)
            QSKIP("chattr is missing, or this kernel's tmpfs takes no file attributes");
    }
    const QStringList before = treeEntries(t);

    QProcess run;
    run.start(command.first(), command.mid(1) + QStringList{QStringLiteral("--survey"), t});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed(), expected);
    QCOMPARE(treeEntries(t), before);
}

void TestTorture::leavesWhatItsFolderKeeps_data()
{
    QTest::addColumn<bool>("folder"); // the user's folder rather than a file

    QTest::newRow("the user's file") << false;
    QTest::newRow("the user's folder") << true;
}

// The user's own file (or folder) in a folder that only root may change: its name can't be
// taken away, so nothing of it is written. The question says so; the removal stops there.
void TestTorture::leavesWhatItsFolderKeeps()
{
    QFETCH(bool, folder);
    uid_t uid;
    gid_t gid;
    const QStringList command = asOrdinaryUser(&uid, &gid);
    if (uid == 0)
        QSKIP("running as root without a user 'nobody' or setpriv to drop to");

    QTemporaryDir base;
    letOthersIn(base.path());
    const QString root = base.filePath(QStringLiteral("root's"));
    QDir().mkdir(root);
    letOthersIn(root);
    const QString mine = root + QStringLiteral("/mine");
    const QString file = folder ? mine + QStringLiteral("/f") : mine;
    if (folder)
        QDir().mkdir(mine);
    writeFile(file, "seventeen bytes!!");
    for (const QString &entry : QSet<QString>{mine, file})
        QCOMPARE(::chown(QFile::encodeName(entry).constData(), uid, gid), 0);

    QProcess survey;
    survey.start(command.first(), command.mid(1) + QStringList{QStringLiteral("--survey"), mine});
    QVERIFY(survey.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(survey.readAllStandardOutput()).trimmed(),
             folder ? QStringLiteral("1 1 17 0 0 0 0 0 1") : QStringLiteral("1 0 17 0 0 0 0 0 1"));

    QProcess run;
    run.start(command.first(), command.mid(1) + QStringList{mine});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(output.value(0), QString::number(Failed));
    QCOMPARE(output.value(1), (folder ? QStringLiteral("Can't remove folder %1<br> Not enough permissions")
                                      : QStringLiteral("Can't remove file %1<br> Not enough permissions"))
                                  .arg(mine));
    QCOMPARE(readFile(file), QByteArray("seventeen bytes!!"));
}

void TestTorture::leavesMountsAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected"); // %1: the tree

    QTest::newRow("tmpfs") << "tmpfs" << "Can't remove folder %1/m";
    // The same file system as the tree: only the mount tells it apart.
    QTest::newRow("bind mount of an outside folder") << "bind-folder" << "Can't remove folder %1/m";
    QTest::newRow("bind mount of an outside file") << "bind-file" << "Can't remove file %1/m";
}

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
    MountGuard guard;
    int result;
    if (kind == QLatin1String("tmpfs")) {
        QDir().mkdir(t + QStringLiteral("/m"));
        result = ::mount("tmpfs", m.constData(), "tmpfs", 0, "size=1m");
        if (result == 0)
            writeFile(t + QStringLiteral("/m/mounted"), "on the other file system");
    } else if (kind == QLatin1String("bind-folder")) {
        QDir().mkdir(t + QStringLiteral("/m"));
        result = ::mount(QFile::encodeName(base.filePath(QStringLiteral("outside/dir"))).constData(), m.constData(),
                         nullptr, MS_BIND, nullptr);
    } else {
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

void TestTorture::emptiesAMountPointAtTheTop()
{
    // The user chose what is mounted there: it goes, and the mount point, which can't, stays.
    QFETCH(QString, kind);
    if (::geteuid() != 0)
        QSKIP("mounting needs root");

    QTemporaryDir base;
    const QString t = base.filePath(QStringLiteral("t"));
    const QByteArray tb = QFile::encodeName(t);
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
        if (result == 0) {
            QDir().mkpath(t + QStringLiteral("/sub"));
            writeFile(t + QStringLiteral("/sub/f"), "mounted");
        }
    }
    if (result != 0)
        QSKIP(qPrintable(QStringLiteral("this machine does not let us mount: ") + QString::fromLocal8Bit(strerror(errno))));
    MountGuard guard;
    guard.target = tb;

    const TreeSurvey::Findings counted = countOf(tb);
    ShredThread worker({tb});
    worker.start();
    QVERIFY(worker.wait(60000));
    QCOMPARE(worker.errorString(), QString());
    QCOMPARE(worker.state(), int(Ok));
    compareCount(counted, worker);
    QCOMPARE(worker.outcome().mountPointsKept, QList<QByteArray>{tb});
    QVERIFY(QFileInfo::exists(t));
    if (kind == QLatin1String("bind-file")) {
        // Overwritten, shred's last pass being zeros.
        const QByteArray overwritten = readFile(t);
        QVERIFY(!overwritten.isEmpty());
        QCOMPARE(overwritten.count('\0'), overwritten.size());
    } else {
        QCOMPARE(treeEntries(t), QStringList());
    }
    guard.target.clear();
    ::umount2(tb.constData(), MNT_DETACH);
    QCOMPARE(readFile(base.filePath(QStringLiteral("beside"))), QByteArray("beside the mount point"));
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
    if (uid == 0)
        QSKIP("running as root without a user 'nobody' or setpriv to drop to");
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "/");

    for (const QString &root : {QStringLiteral("/"), QStringLiteral("/usr/.."), QStringLiteral("//.")}) {
        QProcess run;
        run.start(command.first(), command.mid(1) + QStringList{root});
        QVERIFY(run.waitForFinished(60000));
        const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(output.value(0), QString::number(Failed));
        QCOMPARE(output.value(1), QStringLiteral("Can't remove folder /"));
    }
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
    run.start(prlimit, {QStringLiteral("--nofile=24"), QStringLiteral(SHREDRUN), tree});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(output.value(1), QString());
    QCOMPARE(output.value(0), QString::number(Ok));
    QVERIFY(!QFile::exists(tree));
    QCOMPARE(stub.calls().size(), 1);
}

QTEST_GUILESS_MAIN(TestTorture)
#include "tst_torture.moc"
