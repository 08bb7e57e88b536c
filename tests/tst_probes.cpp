// Folders and the tops of mounted file systems looked at by child processes of ours
// (FolderProbe, TopProbes): what answers, what does not exist, and a file system that does not
// answer, which keeps only its child waiting; the trash folders taken through them.
#include "fs/folderprobe.h"
#include "testsupport.h"
#include "trash/topprobes.h"
#include "trash/trashfolders.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

class TestProbes : public QObject
{
    Q_OBJECT

private slots:
    void leavesAFileSystemThatDoesNotAnswer();
    void takesVolumesThatAnsweredDuringASlowListing();
};

// A FUSE program stopped for good: its mount never answers. The trash folders are listed all
// the same, the home trash among them, and that mount is named. In a mount namespace of the
// test's own, so that nothing else running sees the dead mount.
void TestProbes::leavesAFileSystemThatDoesNotAnswer()
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        QSKIP("needs root and unshare, for a mount namespace of its own");
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString dead = dir.filePath(QStringLiteral("dead"));
    for (const QString &folder :
         {home + QStringLiteral("/.local/share/Trash/files"), dir.filePath(QStringLiteral("backing")), dead})
        QVERIFY(QDir().mkpath(folder));
    writeFile(dir.filePath(QStringLiteral("generation")), "1");

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("D"), dir.path());
    environment.insert(QStringLiteral("QUIRKFS"), QStringLiteral(STUBS_DIR "/quirkfs.py"));
    environment.insert(QStringLiteral("SHREDRUN"), QStringLiteral(SHREDRUN));
    run.setProcessEnvironment(environment);
    // Should the listing wait on the mount after all, the file system's program is killed after
    // a while, which ends the wait.
    run.start(QStringLiteral("unshare"),
              {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("sh"),
               QStringLiteral("-c"),
               QStringLiteral("\"$QUIRKFS\" \"$D/backing\" \"$D/dead\" \"$D/generation\" & fs=$!\n"
                              "for i in $(seq 200); do grep -q \" $D/dead \" /proc/self/mountinfo && break; sleep 0.05; done\n"
                              "kill -STOP $fs\n"
                              "(sleep 60; kill -KILL $fs) &\n"
                              "\"$SHREDRUN\" --trash; status=$?\n"
                              "kill -KILL $fs\n"
                              "exit $status\n")});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 0);
    QStringList ours;
    for (const QString &line : QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.contains(dir.path()))
            ours.append(line);
    }
    QCOMPARE(ours, QStringList({QStringLiteral("trash: %1/.local/share/Trash").arg(home),
                                QStringLiteral("left: The file system on %1 did not answer: a trash folder of yours "
                                               "there, if any, was left as it is.")
                                    .arg(dead)}));
}

// A home trash slow to list (a cold disk, a large Trash): a volume whose file system answered
// meanwhile is taken, however long the listing took.
void TestProbes::takesVolumesThatAnsweredDuringASlowListing()
{
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QTemporaryDir dir;
    const QString backing = dir.filePath(QStringLiteral("backing"));
    const QString home = dir.filePath(QStringLiteral("home"));
    for (const QString &folder : {backing + QStringLiteral("/Trash/files"), backing + QStringLiteral("/Trash/info"), home})
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeRawFile(QFile::encodeName(backing) + "/Trash/files/at home"));
    QuirkMount slow(backing, home, QString(), {QStringLiteral("--slow-listing=0.6")});
    if (!slow.isMounted())
        QSKIP("the stand-in FUSE file system can't be mounted here (python3-fusepy needed)");

    const QByteArray volume = QFile::encodeName(dir.filePath(QStringLiteral("volume")));
    QVERIFY(QDir().mkpath(QFile::decodeName(volume)));
    MountGuard guard;
    QVERIFY(::mount("tmpfs", volume.constData(), "tmpfs", 0, "size=1m,mode=0755") == 0);
    guard.target = volume;
    const QByteArray trash = volume + "/.Trash-" + QByteArray::number(::getuid());
    QVERIFY(::mkdir(trash.constData(), 0700) == 0 && ::mkdir((trash + "/files").constData(), 0700) == 0);
    QVERIFY(writeRawFile(trash + "/files/on the volume"));

    const TrashFolders folders(QFile::encodeName(home) + "/Trash", {volume}, ::getuid());
    QStringList names;
    for (const RemovalTarget &item : folders.contents().items)
        names.append(QFile::decodeName(item.entry.name));
    QCOMPARE(folders.leftText().join(QLatin1Char('\n')), QString());
    QCOMPARE(names, (QStringList{QStringLiteral("at home"), QStringLiteral("on the volume")}));
}

QTEST_GUILESS_MAIN(TestProbes)
#include "tst_probes.moc"
