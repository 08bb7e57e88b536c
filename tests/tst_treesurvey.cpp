// The survey before the question (TreeSurvey), run as the user who will answer: what it counts,
// and what it finds would stop the removal halfway.
#include "removal/shredthread.h"
#include "testsupport.h"
#include "usersupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace purgex;

class TestTreeSurvey : public QObject
{
    Q_OBJECT

private slots:
    void surveyFindsWhatWouldStopTheRemoval_data();
    void surveyFindsWhatWouldStopTheRemoval();
    void leavesWhatItsFolderKeeps_data();
    void leavesWhatItsFolderKeeps();
};

void TestTreeSurvey::surveyFindsWhatWouldStopTheRemoval_data()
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

void TestTreeSurvey::surveyFindsWhatWouldStopTheRemoval()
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

void TestTreeSurvey::leavesWhatItsFolderKeeps_data()
{
    QTest::addColumn<bool>("folder"); // the user's folder rather than a file

    QTest::newRow("the user's file") << false;
    QTest::newRow("the user's folder") << true;
}

// The user's own file (or folder) in a folder that only root may change: its name can't be
// taken away, so nothing of it is written. The question says so; the removal stops there.
void TestTreeSurvey::leavesWhatItsFolderKeeps()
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

QTEST_GUILESS_MAIN(TestTreeSurvey)
#include "tst_treesurvey.moc"
