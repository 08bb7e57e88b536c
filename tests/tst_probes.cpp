// Folders and the tops of mounted file systems looked at by child processes of ours
// (FolderProbe, TopProbes): what answers, what does not exist, and a file system that does not
// answer, which keeps only its child waiting; the trash folders taken through them.
#include "fs/folderprobe.h"
#include "testsupport.h"
#include "trash/topprobes.h"
#include "trash/trashfolders.h"
#include "trashsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

// Whether every child process of ours has ended (and is still to be waited for): what a probe
// had to say is there to be read. False while there is none.
bool childrenEnded()
{
    const QByteArray self = QByteArray::number(::getpid());
    int children = 0;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QByteArray stat = readFile(it.filePath() + QStringLiteral("/stat"));
        // pid (comm) state ppid ...: comm may hold blanks, so read after its last ')'.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self) {
            ++children;
            if (fields.at(0) != "Z")
                return false;
        }
    }
    return children > 0;
}

// Whether `held` holds what `path` names now.
bool holds(const HeldFolderPointer &held, const QByteArray &path)
{
    struct stat status;
    return held && ::stat(path.constData(), &status) == 0 && held->status().stx_ino == status.st_ino
           && held->path() == path;
}

// A mount of the stand-in FUSE file system on `folder` that no longer answers, in a mount
// namespace of the test's own; the probes' time to answer is short then.
struct Silence
{
    explicit Silence(const QString &folder)
        : backing(folder + QStringLiteral(".backing"))
    {
        QDir().mkpath(backing);
        QDir().mkpath(folder);
        mount = std::make_unique<QuirkMount>(backing, folder);
        if (mount->isMounted())
            mount->stop();
    }

    QString backing;
    std::unique_ptr<QuirkMount> mount;
};

} // namespace

class TestProbes : public QObject
{
    Q_OBJECT

private slots:
    void opensFolders_data();
    void opensFolders();
    void looksAtTops_data();
    void looksAtTops();
    void leavesAFileSystemThatDoesNotAnswer();
    void takesVolumesThatAnsweredDuringASlowListing();
};

void TestProbes::opensFolders_data()
{
    QTest::addColumn<QByteArray>("path"); // in the test's folder, which holds a folder "folder" and a file "file"
    QTest::addColumn<QByteArray>("when"); // "late": asked only after its child has ended; "silent": on a file
                                          // system that does not answer
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("error");

    QTest::newRow("a folder") << QByteArray("folder") << QByteArray() << true << true << 0;
    QTest::newRow("a folder, through a link") << QByteArray("link") << QByteArray() << true << true << 0;
    QTest::newRow("nothing there") << QByteArray("missing") << QByteArray() << true << false << int(ENOENT);
    QTest::newRow("a file") << QByteArray("file") << QByteArray() << true << false << int(ENOTDIR);
    // Nothing is looked up for a path that ends at no NUL.
    QTest::newRow("a NUL in the path") << QByteArray("folder\0/x", 10) << QByteArray() << false << false << 0;
    // What answered is taken however late it is asked for.
    QTest::newRow("asked for late") << QByteArray("folder") << QByteArray("late") << true << true << 0;
    QTest::newRow("a file system that does not answer") << QByteArray("silent") << QByteArray("silent") << false << false
                                                        << 0;
}

// A folder opened by a child process of ours: what it found, or that it did not answer, which
// keeps nothing of ours waiting.
void TestProbes::opensFolders()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, when);
    QFETCH(bool, answered);
    QFETCH(bool, held);
    QFETCH(int, error);
    if (when == "silent" && !inOwnMountNamespace()) {
        int status;
        QByteArray output;
        if (!runInOwnMountNamespace(QStringLiteral("opensFolders:") + QLatin1String(QTest::currentDataTag()), &status,
                                    &output))
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QVERIFY2(status == 0, output.constData());
        return;
    }

    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    QVERIFY(::mkdir((base + "/folder").constData(), 0700) == 0 && writeRawFile(base + "/file")
            && ::symlink("folder", (base + "/link").constData()) == 0);
    std::unique_ptr<Silence> silence;
    if (when == "silent") {
        silence = std::make_unique<Silence>(dir.filePath(QStringLiteral("silent")));
        if (!silence->mount->isMounted())
            QSKIP("the stand-in FUSE file system can't be mounted here (python3-fusepy needed)");
    }
    const QByteArray absolute = base + '/' + path;

    FolderProbe probe({absolute});
    if (when == "late")
        QTRY_VERIFY(childrenEnded());
    const std::vector<FolderProbe::Folder> folders = probe.collect(when == "late" ? 0 : when == "silent" ? 300 : 60000);
    QCOMPARE(int(folders.size()), 1);
    const FolderProbe::Folder &folder = folders.front();
    QCOMPARE(folder.path, absolute);
    QCOMPARE(folder.answered, answered);
    QCOMPARE(bool(folder.held), held);
    if (held)
        QVERIFY(holds(folder.held, absolute));
    QCOMPARE(folder.error, error);
}

void TestProbes::looksAtTops_data()
{
    QTest::addColumn<QStringList>("layout"); // below the test's folder, as buildLayout() makes it; the top is "vol"
    QTest::addColumn<QByteArray>("when");    // as for opensFolders
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("held"); // of the top, ".Trash", ".Trash/$uid" and ".Trash-$uid"

    const QStringList both{"dir vol", "dir vol/.Trash 1777", "dir vol/.Trash/U", "dir vol/.Trash-U"};
    const QStringList all{"vol", "vol/.Trash", "vol/.Trash/U", "vol/.Trash-U"};
    QTest::newRow("both trash folders") << both << QByteArray() << true << all;
    QTest::newRow("only .Trash-$uid") << QStringList{"dir vol", "dir vol/.Trash-U"} << QByteArray() << true
                                      << QStringList{"vol", "vol/.Trash-U"};
    QTest::newRow("only .Trash/$uid") << QStringList{"dir vol", "dir vol/.Trash 1777", "dir vol/.Trash/U"} << QByteArray()
                                      << true << QStringList{"vol", "vol/.Trash", "vol/.Trash/U"};
    QTest::newRow("none of the user's") << QStringList{"dir vol", "dir vol/.Trash 1777"} << QByteArray() << true
                                        << QStringList{"vol", "vol/.Trash"};
    // Never through a link.
    QTest::newRow(".Trash a link") << QStringList{"dir vol", "dir shared 1777", "dir shared/U", "link vol/.Trash shared"}
                                   << QByteArray() << true << QStringList{"vol"};
    QTest::newRow(".Trash-$uid a link") << QStringList{"dir vol", "dir own", "link vol/.Trash-U own"} << QByteArray() << true
                                        << QStringList{"vol"};
    QTest::newRow("a top that is not there") << QStringList() << QByteArray() << true << QStringList();
    QTest::newRow("asked for late") << both << QByteArray("late") << true << all;
    QTest::newRow("a file system that does not answer") << QStringList() << QByteArray("silent") << false << QStringList();
}

// The tops of mounted file systems looked at by child processes of ours, for the user's trash
// folders on them.
void TestProbes::looksAtTops()
{
    QFETCH(QStringList, layout);
    QFETCH(QByteArray, when);
    QFETCH(bool, answered);
    QFETCH(QStringList, held);
    if (when == "silent" && !inOwnMountNamespace()) {
        int status;
        QByteArray output;
        if (!runInOwnMountNamespace(QStringLiteral("looksAtTops:") + QLatin1String(QTest::currentDataTag()), &status,
                                    &output))
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QVERIFY2(status == 0, output.constData());
        return;
    }

    QTemporaryDir dir;
    const uid_t uid = ::getuid();
    QVERIFY(buildLayout(dir.path(), layout, uid));
    std::unique_ptr<Silence> silence;
    if (when == "silent") {
        silence = std::make_unique<Silence>(dir.filePath(QStringLiteral("vol")));
        if (!silence->mount->isMounted())
            QSKIP("the stand-in FUSE file system can't be mounted here (python3-fusepy needed)");
    }
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray top = base + "/vol";

    TopProbes probes({top}, uid);
    if (when == "late")
        QTRY_VERIFY(childrenEnded());
    const std::vector<TopProbes::Top> tops = probes.collect(when == "late" ? 0 : when == "silent" ? 300 : 60000);
    QCOMPARE(int(tops.size()), 1);
    const TopProbes::Top &found = tops.front();
    QCOMPARE(found.path, top);
    QCOMPARE(found.answered, answered);
    const QByteArray user = QByteArray::number(uid);
    const QList<QPair<HeldFolderPointer, QByteArray>> each{{found.top, "vol"},
                                                           {found.shared, "vol/.Trash"},
                                                           {found.sharedOwn, "vol/.Trash/" + user},
                                                           {found.own, "vol/.Trash-" + user}};
    QStringList holding;
    for (const auto &[folder, path] : each) {
        if (!folder)
            continue;
        QVERIFY2(holds(folder, base + '/' + path), path.constData());
        holding.append(QString::fromLatin1(path).replace(QLatin1Char('/') + QString::fromLatin1(user), QStringLiteral("/U"))
                           .replace(QLatin1Char('-') + QString::fromLatin1(user), QStringLiteral("-U")));
    }
    QCOMPARE(holding, held);
}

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
