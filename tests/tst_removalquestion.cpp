// The question before a removal: where overwriting can't reach, what would stop the removal
// halfway, a mount point at the top, and Yes held back for the user's own folders.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <sys/mount.h>
#include <sys/statfs.h>
#include <unistd.h>

using namespace purgex;

class TestRemovalQuestion : public QObject
{
    Q_OBJECT

private slots:
    void warnsWhereOverwritingCannotReach_data();
    void warnsWhereOverwritingCannotReach();
    void namesWhatWouldStopTheRemoval_data();
    void namesWhatWouldStopTheRemoval();
    void keepsAMountPointAtTheTop();
    void holdsBackYesForTheUsersOwnFolders_data();
    void holdsBackYesForTheUsersOwnFolders();
    void namesOneFolderAsAWhole_data();
    void namesOneFolderAsAWhole();
};

void TestRemovalQuestion::warnsWhereOverwritingCannotReach_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("btrfs") << "btrfs"
                           << "On a copy-on-write or log-structured file system (btrfs), overwriting cannot guarantee";
    // The merged view's writes go to a copy in the upper layer.
    QTest::newRow("overlay") << "overlay"
                             << "On an overlay file system (overlay), overwriting reaches only its top layer: the "
                                "lower layers keep their copies.";
}

void TestRemovalQuestion::warnsWhereOverwritingCannotReach()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    int status;
    QList<SeenBox> seen;
    {
        std::unique_ptr<LoopMount> loop;
        QString top;
        if (kind == QLatin1String("btrfs")) {
            loop = std::make_unique<LoopMount>(dir.path(), QStringLiteral("mkfs.btrfs"));
            if (loop->mountPoint().isEmpty())
                QSKIP(qPrintable(loop->reason()));
            top = loop->mountPoint();
        } else {
            if (::geteuid() != 0)
                QSKIP("mounting needs root");
            for (const char *folder : {"lower", "upper", "work", "merged"})
                QDir(dir.path()).mkdir(QLatin1String(folder));
            const QByteArray options = "lowerdir=" + QFile::encodeName(dir.filePath(QStringLiteral("lower")))
                                       + ",upperdir=" + QFile::encodeName(dir.filePath(QStringLiteral("upper")))
                                       + ",workdir=" + QFile::encodeName(dir.filePath(QStringLiteral("work")));
            top = dir.filePath(QStringLiteral("merged"));
            if (::mount("overlay", QFile::encodeName(top).constData(), "overlay", 0, options.constData()) != 0)
                QSKIP("this machine does not let us mount an overlay");
        }
        writeFile(top + QStringLiteral("/g"));
        BoxAnswerer answerer(QStringLiteral("no"));
        status = runRemoval({QFile::encodeName(top + QStringLiteral("/g"))}, QStringLiteral("hint"));
        seen = answerer.seen;
        if (!loop)
            ::umount2(QFile::encodeName(top).constData(), MNT_DETACH);
    }
    QCOMPARE(status, 0);
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first().informative.startsWith(warning), qPrintable(seen.first().informative));
    // The question itself is as it always is.
    QVERIFY(seen.first().text.startsWith(QStringLiteral("Are you shure to delete file ")));
}

void TestRemovalQuestion::namesWhatWouldStopTheRemoval_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");   // how the line about the file begins
    QTest::addColumn<QString>("reason"); // the failure's reason; empty: the line itself
    QTest::newRow("a sparse file") << "sparse" << "t.img is a sparse file: overwriting it needs " << "";
    // Copy-on-write storage writes every block anew: a reflinked copy needs its full size.
    QTest::newRow("a reflinked copy on a full btrfs")
        << "reflink" << "t.img is on copy-on-write storage: overwriting it needs " << "";
    QTest::newRow("an immutable file") << "immutable" << "1 file(s) can't be removed: they are immutable or append-only."
                                       << "Not enough permissions";
}

void TestRemovalQuestion::namesWhatWouldStopTheRemoval()
{
    // Found before anything is touched, said again when the removal gets there: a file
    // whose overwrite needs more room than its file system has.
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    QString folder = dir.path();
    std::unique_ptr<LoopMount> btrfs;
    MountGuard tmpfs;
    if (kind == QLatin1String("reflink")) {
        btrfs = std::make_unique<LoopMount>(dir.path(), QStringLiteral("mkfs.btrfs"));
        if (btrfs->mountPoint().isEmpty())
            QSKIP(qPrintable(btrfs->reason()));
        folder = btrfs->mountPoint();
    } else if (kind == QLatin1String("immutable")) {
        // On a file system of its own, which takes file attributes and lets them go.
        folder = dir.filePath(QStringLiteral("mnt"));
        QDir().mkdir(folder);
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("mounting needs root");
        tmpfs.target = QFile::encodeName(folder);
    }
    const QString t = folder + QStringLiteral("/t");
    QDir().mkdir(t);
    writeFile(t + QStringLiteral("/a"));
    const QString image = t + QStringLiteral("/t.img");
    if (kind == QLatin1String("sparse")) {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        struct statfs fileSystem;
        QCOMPARE(::statfs(QFile::encodeName(dir.path()).constData(), &fileSystem), 0);
        if (!file.resize(qint64(fileSystem.f_bfree) * qint64(fileSystem.f_bsize) + (qint64(1) << 30)))
            QSKIP("this file system does not take a file that large");
    } else if (kind == QLatin1String("immutable")) {
        writeFile(image);
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), image}) != 0)
            QSKIP("chattr is missing, or this kernel's tmpfs takes no file attributes");
    } else {
        // 40 MB, copied by reference, then the disk filled but for a few megabytes: enough
        // for the small file, not for the copy.
        writeFile(folder + QStringLiteral("/original"), QByteArray(40 << 20, 'x'));
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--reflink=always"), folder + QStringLiteral("/original"),
                                                          image}),
                 0);
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat /dev/zero > '%1/filler' 2> /dev/null; "
                                                                                      "truncate -s -4M '%1/filler'; sync")
                                                                           .arg(folder)});
    }

    // The folder's two entries, not the folder alone: its question would hold Yes back, and
    // the free space it names could change meanwhile.
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval(encoded({t + QStringLiteral("/a"), image}), QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const QStringList lines = answerer.seen.first().informative.split(QLatin1Char('\n'));
    const auto said = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(line); });
    QVERIFY2(said != lines.cend() && (!reason.isEmpty() || said->endsWith(QStringLiteral(" are free."))),
             qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(answerer.seen.at(1).text,
             QStringLiteral("Can't remove file %1<br> %2").arg(image, reason.isEmpty() ? said->toHtmlEscaped() : reason));
    QVERIFY(!stub.files().contains(image));
    QVERIFY(QFileInfo::exists(image));
}

void TestRemovalQuestion::keepsAMountPointAtTheTop()
{
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    // Its name, in both boxes' informative lines, is shown as it reads.
    const QString t = dir.filePath(QStringLiteral("<i>t"));
    QDir().mkdir(t);
    if (::mount("tmpfs", QFile::encodeName(t).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("this machine does not let us mount");
    writeFile(t + QStringLiteral("/f"));

    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runRemoval({QFile::encodeName(t)}, QStringLiteral("hint"));
    const QStringList left = treeEntries(t);
    ::umount2(QFile::encodeName(t).constData(), MNT_DETACH);

    QCOMPARE(status, 0);
    QCOMPARE(left, QStringList());
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().informative,
             QStringLiteral("%1 is the top of a mounted file system (tmpfs): what it holds is removed, the mount point "
                            "itself stays.").arg(t));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.at(1).informative, QStringLiteral("1 file(s) removed, 4 bytes overwritten.\n"
                                                             "%1 stays: a file system is mounted on it.").arg(t));
    // The top of a mount is named, and Yes waited before it could be pressed.
    QCOMPARE(answerer.seen.first().yesHeldBack, QStringLiteral("&Yes (1)"));
    QCOMPARE(answerer.seen.first().yesText, QStringLiteral("&Yes"));
    QCOMPARE(answerer.seen.first().informativeFormat, Qt::PlainText);
    QCOMPARE(answerer.seen.at(1).informativeFormat, Qt::PlainText);
}

void TestRemovalQuestion::holdsBackYesForTheUsersOwnFolders_data()
{
    // The temporary folder holds home/{Desktop,Bilder,Music,plain,.config/user-dirs.dirs} and
    // a link to home; Pictures are in Bilder, and Music is set to the home folder itself.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line"); // the question's informative text; %1: the temporary folder
    QTest::addColumn<bool>("heldBack");
    QTest::addColumn<QString>("gone"); // what must be gone afterwards

    QTest::newRow("the home folder") << QStringList{"home"} << "no" << "This is your home folder." << true << "";
    QTest::newRow("a folder that holds it") << QStringList{""} << "no" << "This folder holds your home folder." << true
                                            << "";
    QTest::newRow("a user folder under another name")
        << QStringList{"home/Bilder"} << "yes" << "This is your Pictures folder." << true << "home/Bilder";
    // Only the link goes.
    QTest::newRow("a link to the home folder") << QStringList{"link"} << "yes" << "" << false << "link";
    // Not named as the user's; held back only as one folder alone is.
    QTest::newRow("a folder named like one that is not set") << QStringList{"home/Music"} << "yes" << "" << true
                                                             << "home/Music";
    QTest::newRow("the desktop among two") << QStringList{"home/plain", "home/Desktop"} << "no"
                                           << "%1/home/Desktop is your Desktop folder." << true << "";
    // The same folders seen through a bind mount of the temporary folder at "bound" (root only).
    QTest::newRow("the home folder through a bind mount") << QStringList{"bound/home"} << "no"
                                                          << "This is your home folder." << true << "";
    QTest::newRow("a user folder through a bind mount") << QStringList{"bound/home/Bilder"} << "no"
                                                        << "This is your Pictures folder." << true << "";
}

void TestRemovalQuestion::holdsBackYesForTheUsersOwnFolders()
{
    QFETCH(QStringList, given);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    QFETCH(bool, heldBack);
    QFETCH(QString, gone);

    QTemporaryDir base;
    const QString dir = QDir(base.path()).canonicalPath();
    ShredStub stub(dir + QStringLiteral("/log"));
    const QString home = dir + QStringLiteral("/home");
    for (const char *folder : {"Desktop", "Bilder", "Music", "plain", ".config"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    writeFile(home + QStringLiteral("/Bilder/photo.jpg"));
    writeFile(home + QStringLiteral("/.config/user-dirs.dirs"), "# from xdg-user-dirs-update\n"
                                                                "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                                                                "XDG_MUSIC_DIR=\"$HOME/\"\n");
    QCOMPARE(::symlink("home", QFile::encodeName(dir + QStringLiteral("/link")).constData()), 0);
    MountGuard bound;
    if (given.first().startsWith(QLatin1String("bound/"))) {
        const QByteArray target = QFile::encodeName(dir + QStringLiteral("/bound"));
        QDir().mkdir(dir + QStringLiteral("/bound"));
        if (::geteuid() != 0 || ::mount(QFile::encodeName(dir).constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
            QSKIP("bind mounts need root");
        bound.target = target;
    }
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_CONFIG_HOME");

    QStringList paths;
    for (const QString &name : given)
        paths.append(dir + QLatin1Char('/') + name);
    BoxAnswerer answerer(answer);
    const int status = runRemoval(encoded(paths), QStringLiteral("hint"));
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    QCOMPARE(status, 0);
    QVERIFY(!answerer.seen.isEmpty());
    const SeenBox question = answerer.seen.first();
    QCOMPARE(question.informative, line.arg(dir));
    // Held back with a countdown, then given back as it was; No stays the default.
    QCOMPARE(question.yesHeldBack.startsWith(QStringLiteral("&Yes (")), heldBack);
    QCOMPARE(question.yesText, QStringLiteral("&Yes"));
    QVERIFY(question.noIsDefault);
    if (!gone.isEmpty())
        QVERIFY(!QFileInfo::exists(dir + QLatin1Char('/') + gone) && !QFileInfo(dir + QLatin1Char('/') + gone).isSymLink());
    for (const char *kept : {"home/Desktop", "home/plain", "home/.config/user-dirs.dirs"})
        QVERIFY2(QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(kept)), kept);
}

void TestRemovalQuestion::namesOneFolderAsAWhole_data()
{
    // The temporary folder holds t/{a,sub/b} and c.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("text"); // the question's; %1: the temporary folder
    QTest::addColumn<bool>("heldBack");

    // Dolphin, PCManFM-Qt and Thunar offer one folder's entry on its background too.
    QTest::newRow("one folder") << QStringList{"t"}
                                << "Are you sure you want to delete the folder %1/t itself, with everything in it?\n"
                                   "2 file(s) in 2 folder(s), 8 bytes"
                                << true;
    QTest::newRow("one file") << QStringList{"c"} << "Are you shure to delete file %1/c\n1 file(s), 4 bytes" << false;
    QTest::newRow("a folder and a file") << QStringList{"t", "c"}
                                         << "Are you sure you want to delete these 2 items?\nt\nc\n"
                                            "3 file(s) in 2 folder(s), 12 bytes"
                                         << false;
}

void TestRemovalQuestion::namesOneFolderAsAWhole()
{
    QFETCH(QStringList, given);
    QFETCH(QString, text);
    QFETCH(bool, heldBack);

    QTemporaryDir base;
    const QString dir = QDir(base.path()).canonicalPath();
    QDir().mkpath(dir + QStringLiteral("/t/sub"));
    writeFile(dir + QStringLiteral("/t/a"));
    writeFile(dir + QStringLiteral("/t/sub/b"));
    writeFile(dir + QStringLiteral("/c"));
    ShredStub stub(base.path() + QStringLiteral("-log"));
    QStringList paths;
    for (const QString &name : given)
        paths.append(dir + QLatin1Char('/') + name);

    BoxAnswerer answerer(QStringLiteral("no"));
    QCOMPARE(runRemoval(encoded(paths), QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QString(text).replace(QStringLiteral("%1"), dir));
    // Held back with a countdown, then given back; No stays the default.
    QCOMPARE(answerer.seen.first().yesHeldBack.startsWith(QStringLiteral("&Yes (")), heldBack);
    QCOMPARE(answerer.seen.first().yesText, QStringLiteral("&Yes"));
    QVERIFY(answerer.seen.first().noIsDefault);
    QVERIFY(stub.calls().isEmpty());
    QCOMPARE(treeEntries(dir).size(), 5);
}

QTEST_MAIN(TestRemovalQuestion)
#include "tst_removalquestion.moc"
