// Which of the user's trash folders count: the home trash and those on the tops of mounted file
// systems, never through a link, never where another user may rename what is there.
#include "testsupport.h"
#include "trash/trashfolders.h"
#include "trashsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

// Builds small folder trees in a temporary directory and checks which trash folders TrashFolders
// picks from them for a given user. The table-driven test passes home trash, volume tops and uid
// straight to the constructor, so that no real mount is involved. It compares both results, the
// folders taken and those reported as left. The last test goes through ofCurrentUser() instead,
// with a tmpfs mounted for it and the environment pointed away from the real home.
class TestTrashFolders : public QObject
{
    Q_OBJECT

private slots:
    void findsFolders_data();
    void findsFolders();
    void findsTheTrashOfAMountedVolume();
};

void TestTrashFolders::findsFolders_data()
{
    // Each entry is a kind and a path, then for a "dir" an optional octal mode and an optional
    // owner's uid, or for a "link" its target: "dir vol 1777 65534" is a sticky folder owned by
    // uid 65534. Parents come before what is in them.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("homeTrash"); // relative to the test's folder; "relative:" as given
    QTest::addColumn<QStringList>("topDirs");
    QTest::addColumn<bool>("otherUser"); // asked for a user who owns none of it
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("left"); // the user's trash folders that are not taken

    // The usual single top. Rows that use it pass an empty homeTrash, so that whatever is found
    // can only come from the volume.
    const QStringList volume{QStringLiteral("vol")};
    QTest::newRow("home trash") << QStringList{"dir home", "dir home/Trash"} << "home/Trash" << QStringList() << false
                                << QStringList{"home/Trash"} << QStringList();
    QTest::newRow("relative XDG_DATA_HOME ignored") << QStringList{"dir home", "dir home/Trash"} << "relative:home/Trash"
                                                    << QStringList() << false << QStringList() << QStringList();
    // A link in place of the home trash is expected in "left", while a plain file there, in the
    // next row, is neither taken nor reported.
    QTest::newRow("home trash is a link") << QStringList{"dir home", "dir real", "link home/Trash real"} << "home/Trash"
                                          << QStringList() << false << QStringList() << QStringList{"home/Trash"};
    QTest::newRow("home trash is a file") << QStringList{"dir home", "file home/Trash"} << "home/Trash" << QStringList()
                                          << false << QStringList() << QStringList();
    QTest::newRow("volume's .Trash-$uid") << QStringList{"dir vol", "dir vol/.Trash-U"} << "" << volume << false
                                          << QStringList{"vol/.Trash-U"} << QStringList();
    QTest::newRow("shared .Trash with the sticky bit")
        << QStringList{"dir vol", "dir vol/.Trash 1777", "dir vol/.Trash/U"} << "" << volume << false
        << QStringList{"vol/.Trash/U"} << QStringList();
    // Mode 0777 differs from the row above only in the sticky bit, and that alone rules out the
    // folder inside. It is not reported as left either.
    QTest::newRow("shared .Trash without the sticky bit")
        << QStringList{"dir vol", "dir vol/.Trash 0777", "dir vol/.Trash/U"} << "" << volume << false << QStringList()
        << QStringList();
    QTest::newRow("shared .Trash is a link")
        << QStringList{"dir vol", "dir sticky 1777", "dir sticky/U", "link vol/.Trash sticky"} << "" << volume << false
        << QStringList() << QStringList();
    QTest::newRow("user's folder in .Trash is a link")
        << QStringList{"dir vol", "dir vol/.Trash 1777", "dir mine", "link vol/.Trash/U mine"} << "" << volume << false
        << QStringList() << QStringList();
    QTest::newRow(".Trash-$uid is a link") << QStringList{"dir vol", "dir elsewhere", "link vol/.Trash-U elsewhere"} << ""
                                           << volume << false << QStringList() << QStringList();
    QTest::newRow("another user's .Trash-$uid and .Trash/$uid")
        << QStringList{"dir vol", "dir vol/.Trash 1777", "dir vol/.Trash/U", "dir vol/.Trash-U"} << "" << volume << true
        << QStringList() << QStringList();
    QTest::newRow("both on one volume, and home")
        << QStringList{"dir home", "dir home/Trash", "dir vol", "dir vol/.Trash 1777", "dir vol/.Trash/U",
                       "dir vol/.Trash-U"}
        << "home/Trash" << volume << false << QStringList{"home/Trash", "vol/.Trash/U", "vol/.Trash-U"} << QStringList();
    // The same directory spelled "vol" and "vol/": it must be listed once, or its items would be
    // counted twice.
    QTest::newRow("one volume mounted twice") << QStringList{"dir vol", "dir vol/.Trash-U"} << ""
                                              << QStringList{"vol", "vol/"} << false << QStringList{"vol/.Trash-U"}
                                              << QStringList();
    // Where another user may rename what is on the volume's top (or in its ".Trash"), a folder of
    // ours that holds a "files" could have been put in place of the trash folder: left.
    QTest::newRow("top others may write") << QStringList{"dir vol 0777", "dir vol/.Trash-U"} << "" << volume << false
                                          << QStringList() << QStringList{"vol/.Trash-U"};
    QTest::newRow("top its group may write") << QStringList{"dir vol 0770", "dir vol/.Trash-U"} << "" << volume
                                             << false << QStringList() << QStringList{"vol/.Trash-U"};
    // The sticky bit doesn't stop the directory's owner from renaming entries in it, so the owner
    // matters even with mode 1777. Root as the owner is accepted, two rows below.
    QTest::newRow("sticky top of another user")
        << QStringList{"dir vol 1777 65534", "dir vol/.Trash-U"} << "" << volume << false << QStringList()
        << QStringList{"vol/.Trash-U"};
    // Mode 0755 keeps others from writing, but the owner, uid 65534, still can.
    QTest::newRow("top of another user") << QStringList{"dir vol 0755 65534", "dir vol/.Trash-U"} << "" << volume
                                         << false << QStringList() << QStringList{"vol/.Trash-U"};
    QTest::newRow("sticky top of root") << QStringList{"dir vol 1777 0", "dir vol/.Trash-U"} << "" << volume << false
                                        << QStringList{"vol/.Trash-U"} << QStringList();
    // The ".Trash" itself is in order here. The top above it is not, since anyone who may write
    // there could rename ".Trash" as a whole.
    QTest::newRow("shared .Trash on a top others may write")
        << QStringList{"dir vol 0777", "dir vol/.Trash 1777", "dir vol/.Trash/U"} << "" << volume << false
        << QStringList() << QStringList{"vol/.Trash/U"};
    QTest::newRow("shared .Trash of another user")
        << QStringList{"dir vol", "dir vol/.Trash 1777 65534", "dir vol/.Trash/U"} << "" << volume << false
        << QStringList() << QStringList{"vol/.Trash/U"};
    // Nothing of the user's there: nothing to say.
    QTest::newRow("top others may write, no trash of ours") << QStringList{"dir vol 0777"} << "" << volume << false
                                                            << QStringList() << QStringList();
}

void TestTrashFolders::findsFolders()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, homeTrash);
    QFETCH(QStringList, topDirs);
    QFETCH(bool, otherUser);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, left);

    QTemporaryDir dir;
    // The offset gives a uid other than the one running the test. The same uid goes into the
    // folder names, so in that row the names match and only the ownership can rule the folders
    // out.
    const uid_t uid = otherUser ? ::getuid() + 1000 : ::getuid();
    // Matches only entries with both a mode and an owner, such as "dir vol 1777 0"; "dir vol 0777"
    // doesn't match and runs without root.
    if (::geteuid() != 0 && layout.filter(QRegularExpression(QStringLiteral("^dir \\S+ \\d+ \\d+$"))).size() > 0)
        QSKIP("giving a folder to another user needs root");
    QVERIFY(buildLayout(dir.path(), layout, uid));
    QByteArray home;
    // The prefix is 9 characters long, so "relative:home/Trash" is passed on as "home/Trash",
    // without the temporary folder in front.
    if (homeTrash.startsWith(QLatin1String("relative:")))
        home = QFile::encodeName(homeTrash.mid(9));
    else if (!homeTrash.isEmpty())
        home = QFile::encodeName(dir.filePath(homeTrash));
    QList<QByteArray> tops;
    for (const QString &top : topDirs)
        tops.append(QFile::encodeName(dir.filePath(top)));

    // Takes its list by value, as replace() changes the strings in place. Each capital U becomes
    // the uid before the temporary folder is put in front, so a U in that folder's random name is
    // left alone: with uid 1000, "vol/.Trash/U" ends in "vol/.Trash/1000".
    auto paths = [&](QStringList relative) {
        QList<QByteArray> absolute;
        for (QString &path : relative)
            absolute.append(QFile::encodeName(dir.filePath(path.replace(QLatin1String("U"), QString::number(uid)))));
        return absolute;
    };
    const TrashFolders trash(home, tops, uid);
    // The order counts too: the home trash first, then on a volume ".Trash/U" before ".Trash-U".
    QCOMPARE(trash.folders(), paths(expected));
    QList<QByteArray> leftPaths;
    for (const TrashFolders::LeftFolder &folder : trash.left())
        leftPaths.append(folder.path);
    QCOMPARE(leftPaths, paths(left));
}

// The real lookup, on the file systems mounted now: a tmpfs with a trash folder of ours.
void TestTrashFolders::findsTheTrashOfAMountedVolume()
{
    if (::geteuid() != 0)
        QSKIP("mounting a tmpfs needs root");
    QTemporaryDir dir;
    const QByteArray volume = QFile::encodeName(dir.filePath(QStringLiteral("a volume")));
    QVERIFY(QDir().mkpath(QFile::decodeName(volume)));
    // Declared after dir and so destroyed before it: the mount has to be gone before the temporary
    // folder around it is deleted. The target is set only once the mount has succeeded.
    MountGuard guard;
    QVERIFY(::mount("tmpfs", volume.constData(), "tmpfs", 0, "size=1m") == 0);
    guard.target = volume;
    const QByteArray trash = volume + "/.Trash-" + QByteArray::number(::getuid());
    QVERIFY(::mkdir(trash.constData(), 0700) == 0);

    // A relative XDG_DATA_HOME is to be ignored, and the HOME set next is a folder that is never
    // created, so the lookup doesn't depend on the home trash of whoever runs the test.
    qputenv("XDG_DATA_HOME", "relative/share");
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    const QList<QByteArray> found = TrashFolders::ofCurrentUser().folders();
    // Only checks that the folder is among those found, because other file systems mounted on the
    // machine may have trash folders of their own.
    QVERIFY2(found.contains(trash), found.join(' ').constData());
}

QTEST_GUILESS_MAIN(TestTrashFolders)
#include "tst_trashfolders.moc"
