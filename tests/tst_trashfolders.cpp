// The user's trash folders: which count, what they hold, and the size cache kept in step.
#include "testsupport.h"
#include "trash/sizecache.h"
#include "trash/trashfolders.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

// Builds `layout` under `base`: "dir PATH [MODE [OWNER]]", "file PATH", "link PATH TARGET"; "U"
// in a path stands for `uid`.
bool build(const QString &base, const QStringList &layout, uid_t uid)
{
    for (const QString &step : layout) {
        QStringList words = step.split(QLatin1Char(' '));
        // Only in the part given: the test's folder may hold a "-U" of its own.
        const QByteArray path = QFile::encodeName(base) + '/'
                                + QFile::encodeName(words.at(1))
                                      .replace("/U", "/" + QByteArray::number(uid))
                                      .replace("-U", "-" + QByteArray::number(uid));
        if (words.at(0) == QLatin1String("dir")) {
            if (::mkdir(path.constData(), 0700) != 0)
                return false;
            if (words.size() > 3 && ::chown(path.constData(), words.at(3).toUInt(), gid_t(-1)) != 0)
                return false;
            if (words.size() > 2 && ::chmod(path.constData(), mode_t(words.at(2).toUInt(nullptr, 8))) != 0)
                return false;
        } else if (words.at(0) == QLatin1String("file")) {
            writeRawFile(path);
        } else if (::symlink(QFile::encodeName(base + QLatin1Char('/') + words.at(2)).constData(), path.constData()) != 0) {
            return false;
        }
    }
    return true;
}

QByteArray readRaw(const QByteArray &path)
{
    return readFile(QFile::decodeName(path));
}

} // namespace

class TestTrashFolders : public QObject
{
    Q_OBJECT

private slots:
    void findsFolders_data();
    void findsFolders();
    void findsTheTrashOfAMountedVolume();
    void listsItemsWithTheirRecords();
    void keepsTheSizeCacheInStep_data();
    void keepsTheSizeCacheInStep();
    void resolvesTrashUris_data();
    void resolvesTrashUris();
    void leavesAFileSystemThatDoesNotAnswer();
    void takesVolumesThatAnsweredDuringASlowListing();
    void readsWhereItemsCameFrom_data();
    void readsWhereItemsCameFrom();
};

void TestTrashFolders::findsFolders_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("homeTrash"); // relative to the test's folder; "relative:" as given
    QTest::addColumn<QStringList>("topDirs");
    QTest::addColumn<bool>("otherUser"); // asked for a user who owns none of it
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("left"); // the user's trash folders that are not taken

    const QStringList volume{QStringLiteral("vol")};
    QTest::newRow("home trash") << QStringList{"dir home", "dir home/Trash"} << "home/Trash" << QStringList() << false
                                << QStringList{"home/Trash"} << QStringList();
    QTest::newRow("relative XDG_DATA_HOME ignored") << QStringList{"dir home", "dir home/Trash"} << "relative:home/Trash"
                                                    << QStringList() << false << QStringList() << QStringList();
    QTest::newRow("home trash is a link") << QStringList{"dir home", "dir real", "link home/Trash real"} << "home/Trash"
                                          << QStringList() << false << QStringList() << QStringList{"home/Trash"};
    QTest::newRow("home trash is a file") << QStringList{"dir home", "file home/Trash"} << "home/Trash" << QStringList()
                                          << false << QStringList() << QStringList();
    QTest::newRow("volume's .Trash-$uid") << QStringList{"dir vol", "dir vol/.Trash-U"} << "" << volume << false
                                          << QStringList{"vol/.Trash-U"} << QStringList();
    QTest::newRow("shared .Trash with the sticky bit")
        << QStringList{"dir vol", "dir vol/.Trash 1777", "dir vol/.Trash/U"} << "" << volume << false
        << QStringList{"vol/.Trash/U"} << QStringList();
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
    QTest::newRow("one volume mounted twice") << QStringList{"dir vol", "dir vol/.Trash-U"} << ""
                                              << QStringList{"vol", "vol/"} << false << QStringList{"vol/.Trash-U"}
                                              << QStringList();
    // Where another user may rename what is on the volume's top (or in its ".Trash"), a folder of
    // ours that holds a "files" could have been put in place of the trash folder: left.
    QTest::newRow("top others may write") << QStringList{"dir vol 0777", "dir vol/.Trash-U"} << "" << volume << false
                                          << QStringList() << QStringList{"vol/.Trash-U"};
    QTest::newRow("top its group may write") << QStringList{"dir vol 0770", "dir vol/.Trash-U"} << "" << volume
                                             << false << QStringList() << QStringList{"vol/.Trash-U"};
    QTest::newRow("sticky top of another user")
        << QStringList{"dir vol 1777 65534", "dir vol/.Trash-U"} << "" << volume << false << QStringList()
        << QStringList{"vol/.Trash-U"};
    QTest::newRow("top of another user") << QStringList{"dir vol 0755 65534", "dir vol/.Trash-U"} << "" << volume
                                         << false << QStringList() << QStringList{"vol/.Trash-U"};
    QTest::newRow("sticky top of root") << QStringList{"dir vol 1777 0", "dir vol/.Trash-U"} << "" << volume << false
                                        << QStringList{"vol/.Trash-U"} << QStringList();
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
    const uid_t uid = otherUser ? ::getuid() + 1000 : ::getuid();
    if (::geteuid() != 0 && layout.filter(QRegularExpression(QStringLiteral("^dir \\S+ \\d+ \\d+$"))).size() > 0)
        QSKIP("giving a folder to another user needs root");
    QVERIFY(build(dir.path(), layout, uid));
    QByteArray home;
    if (homeTrash.startsWith(QLatin1String("relative:")))
        home = QFile::encodeName(homeTrash.mid(9));
    else if (!homeTrash.isEmpty())
        home = QFile::encodeName(dir.filePath(homeTrash));
    QList<QByteArray> tops;
    for (const QString &top : topDirs)
        tops.append(QFile::encodeName(dir.filePath(top)));

    auto paths = [&](QStringList relative) {
        QList<QByteArray> absolute;
        for (QString &path : relative)
            absolute.append(QFile::encodeName(dir.filePath(path.replace(QLatin1String("U"), QString::number(uid)))));
        return absolute;
    };
    const TrashFolders trash(home, tops, uid);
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
    MountGuard guard;
    QVERIFY(::mount("tmpfs", volume.constData(), "tmpfs", 0, "size=1m") == 0);
    guard.target = volume;
    const QByteArray trash = volume + "/.Trash-" + QByteArray::number(::getuid());
    QVERIFY(::mkdir(trash.constData(), 0700) == 0);

    qputenv("XDG_DATA_HOME", "relative/share");
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    const QList<QByteArray> found = TrashFolders::ofCurrentUser().folders();
    QVERIFY2(found.contains(trash), found.join(' ').constData());
}

void TestTrashFolders::listsItemsWithTheirRecords()
{
    QTemporaryDir dir;
    const QByteArray trash = QFile::encodeName(dir.filePath(QStringLiteral("Trash")));
    for (const char *folder : {"", "/files", "/info", "/expunged", "/files/tree", "/files/tree/inner"})
        QVERIFY(::mkdir((trash + folder).constData(), 0700) == 0);
    // Names as the file manager gave them: any bytes but "/".
    const QList<QByteArray> names{"a b", "new\nline", "tree", "\xff\xfe"};
    for (const QByteArray &name : names) {
        if (name != "tree")
            QVERIFY(writeRawFile(trash + "/files/" + name));
        QVERIFY(writeRawFile(trash + "/info/" + name + ".trashinfo", "[Trash Info]\nPath=/x\n"));
    }
    QVERIFY(writeRawFile(trash + "/files/no record"));
    QVERIFY(writeRawFile(trash + "/files/tree/inner/leaf"));
    QVERIFY(writeRawFile(trash + "/info/gone.trashinfo"));
    QVERIFY(writeRawFile(trash + "/info/not a record"));
    QVERIFY(writeRawFile(trash + "/expunged/old"));

    const TrashFolders folders(trash, {}, ::getuid());
    const TrashFolders::Contents contents = folders.contents();
    QList<QByteArray> listed;
    for (const RemovalTarget &item : contents.items)
        listed.append(item.path() + " -> " + item.companion.path());
    QCOMPARE(listed, (QList<QByteArray>{trash + "/files/a b -> " + trash + "/info/a b.trashinfo",
                                        trash + "/files/new\nline -> " + trash + "/info/new\nline.trashinfo",
                                        trash + "/files/no record -> ",
                                        trash + "/files/tree -> " + trash + "/info/tree.trashinfo",
                                        trash + "/files/\xff\xfe -> " + trash + "/info/\xff\xfe.trashinfo",
                                        trash + "/expunged/old -> "}));
    QList<QByteArray> stray;
    for (const RemovalTarget &record : contents.strayRecords)
        stray.append(record.path() + " unless " + record.onlyWhileAbsent.path());
    QCOMPARE(stray, QList<QByteArray>{trash + "/info/gone.trashinfo unless " + trash + "/files/gone"});

    // "files" or "info" that is a link is not followed: no item is listed through it, and no
    // record is looked up there.
    QTemporaryDir other;
    const QByteArray linked = QFile::encodeName(other.filePath(QStringLiteral("Trash")));
    QVERIFY(::mkdir(linked.constData(), 0700) == 0);
    QVERIFY(::symlink((trash + "/files").constData(), (linked + "/files").constData()) == 0);
    QVERIFY(::symlink((trash + "/info").constData(), (linked + "/info").constData()) == 0);
    QVERIFY(TrashFolders(linked, {}, ::getuid()).contents().items.empty());
    QVERIFY(::unlink((linked + "/files").constData()) == 0);
    QVERIFY(::mkdir((linked + "/files").constData(), 0700) == 0);
    QVERIFY(writeRawFile(linked + "/files/a b"));
    const TrashFolders::Contents throughLink = TrashFolders(linked, {}, ::getuid()).contents();
    QCOMPARE(int(throughLink.items.size()), 1);
    QVERIFY(throughLink.items.front().companion.isNull());
    QVERIFY(throughLink.strayRecords.empty());

    // QTemporaryDir can't remove a name that is not valid in the locale's encoding.
    ::unlink((trash + "/files/\xff\xfe").constData());
    ::unlink((trash + "/info/\xff\xfe.trashinfo").constData());
}

void TestTrashFolders::keepsTheSizeCacheInStep_data()
{
    QTest::addColumn<QByteArray>("cache"); // its lines; "LINK", "FIFO", "FOLDER", "SPARSE": no file
    QTest::addColumn<QByteArrayList>("touched");
    QTest::addColumn<bool>("rewriteEmptied");
    QTest::addColumn<int>("upkeep");
    QTest::addColumn<QByteArray>("left"); // "-": no file

    const QByteArray lines("4096 1700000000000 kept%20folder\n8192 1700000000000 gone\n1 1700000000000 ..%2Fescape\n");
    QTest::newRow("gone and hostile names out") << lines << QByteArrayList() << false << int(SizeCache::Upkeep::Rewritten)
                                               << QByteArray("4096 1700000000000 kept%20folder\n");
    // A folder that the removal reached and that stays is only partly there.
    QTest::newRow("a folder reached") << lines << QByteArrayList{"kept folder"} << false
                                      << int(SizeCache::Upkeep::Emptied) << lines;
    QTest::newRow("a folder reached, after a stop") << lines << QByteArrayList{"kept folder"} << true
                                                    << int(SizeCache::Upkeep::Rewritten) << QByteArray("");
    QTest::newRow("nothing to drop") << QByteArray("4096 1700000000000 kept%20folder\n") << QByteArrayList() << false
                                     << int(SizeCache::Upkeep::Unchanged) << QByteArray("4096 1700000000000 kept%20folder\n");
    QTest::newRow("a link") << QByteArray("LINK") << QByteArrayList() << false << int(SizeCache::Upkeep::Unlinked)
                            << QByteArray("-");
    QTest::newRow("a named pipe") << QByteArray("FIFO") << QByteArrayList() << false << int(SizeCache::Upkeep::Unlinked)
                                  << QByteArray("-");
    QTest::newRow("a folder") << QByteArray("FOLDER") << QByteArrayList() << false << int(SizeCache::Upkeep::Unchanged)
                              << QByteArray("-");
    // Never read: a sparse file of 3 GB.
    QTest::newRow("too large") << QByteArray("SPARSE") << QByteArrayList() << false << int(SizeCache::Upkeep::TooLarge)
                               << QByteArray("SPARSE");
}

void TestTrashFolders::keepsTheSizeCacheInStep()
{
    QFETCH(QByteArray, cache);
    QFETCH(QByteArrayList, touched);
    QFETCH(bool, rewriteEmptied);
    QFETCH(int, upkeep);
    QFETCH(QByteArray, left);

    QTemporaryDir dir;
    const QByteArray trash = QFile::encodeName(dir.filePath(QStringLiteral("Trash")));
    for (const char *folder : {"", "/files", "/files/kept folder", "/elsewhere"})
        QVERIFY(::mkdir((trash + folder).constData(), 0700) == 0);
    const QByteArray file = trash + "/directorysizes";
    if (cache == "LINK") {
        QVERIFY(writeRawFile(trash + "/elsewhere/target", "4096 1 kept%20folder\n"));
        QVERIFY(::symlink("elsewhere/target", file.constData()) == 0);
    } else if (cache == "FIFO") {
        QVERIFY(::mkfifo(file.constData(), 0600) == 0);
    } else if (cache == "FOLDER") {
        QVERIFY(::mkdir(file.constData(), 0700) == 0);
    } else if (cache == "SPARSE") {
        QVERIFY(writeRawFile(file, ""));
        QVERIFY(::truncate(file.constData(), 3LL * 1024 * 1024 * 1024) == 0);
    } else {
        QVERIFY(writeRawFile(file, cache));
    }
    const TrashFolders folders(trash, {}, ::getuid());
    const TrashFolders::Folder &held = folders.held().front();
    QSet<QByteArray> names(touched.cbegin(), touched.cend());
    QCOMPARE(int(SizeCache(held.trash, held.files).keepInStep(names, rewriteEmptied)), upkeep);

    struct stat status;
    if (left == "-")
        QVERIFY(::lstat(file.constData(), &status) != 0 || S_ISDIR(status.st_mode));
    else if (left == "SPARSE")
        QVERIFY(::stat(file.constData(), &status) == 0 && status.st_size == 3LL * 1024 * 1024 * 1024);
    else
        QCOMPARE(readRaw(file), left);
    // What a link led to is never touched.
    if (cache == "LINK")
        QCOMPARE(readRaw(trash + "/elsewhere/target"), QByteArray("4096 1 kept%20folder\n"));
}

// A volume's trash item as GVfs names it (as `gio list -u trash:///` prints it): its whole path
// with "\" for "/", each part percent-encoded, the whole percent-encoded again.
QByteArray gvfsUri(const QByteArray &path)
{
    QList<QByteArray> parts = path.mid(1).split('/');
    for (QByteArray &part : parts)
        part = part.toPercentEncoding();
    return "trash:///" + ('\\' + parts.join('\\')).toPercentEncoding();
}

void TestTrashFolders::resolvesTrashUris_data()
{
    QTest::addColumn<QByteArray>("uri");   // "VOL": the volume's trash folder, in GVfs's form
    QTest::addColumn<QByteArray>("path");  // under the test's folder; empty: refused
    QTest::addColumn<bool>("withRecord");

    QTest::newRow("home item") << QByteArray("trash:///a%20b") << QByteArray("home/files/a b") << true;
    QTest::newRow("home item, as KIO writes it") << QByteArray("trash:/0-a%20b") << QByteArray("home/files/a b") << true;
    QTest::newRow("inside a home item, as KIO writes it")
        << QByteArray("trash:/0-dir/sub/in%20file") << QByteArray("home/files/dir/sub/in file") << false;
    // KIO numbers a volume's trash folder by its own list, which is not ours to guess.
    QTest::newRow("KIO's number of another trash") << QByteArray("trash:/1-a%20b") << QByteArray() << false;
    QTest::newRow("KIO's form without a number") << QByteArray("trash:/a%20b") << QByteArray() << false;
    QTest::newRow("home item, a trailing slash") << QByteArray("trash:///a%20b/") << QByteArray("home/files/a b") << true;
    QTest::newRow("inside a home item") << QByteArray("trash:///dir/sub/in%20file") << QByteArray("home/files/dir/sub/in file")
                                        << false;
    QTest::newRow("home name with a backslash") << QByteArray("trash:///a%5Cb") << QByteArray("home/files/a\\b") << true;
    QTest::newRow("home name that begins with a backslash, marked")
        << QByteArray("trash:///%60%5Clead") << QByteArray("home/files/\\lead") << true;
    QTest::newRow("volume item") << QByteArray("VOL/my file") << QByteArray("vol/.Trash-U/files/my file") << true;
    QTest::newRow("volume item, a line feed in its name") << QByteArray("VOL/new\nline")
                                                          << QByteArray("vol/.Trash-U/files/new\nline") << true;
    QTest::newRow("volume item, invalid UTF-8") << QByteArray("VOL/\xff") << QByteArray("vol/.Trash-U/files/\xff") << true;
    QTest::newRow("the trash itself") << QByteArray("trash:///") << QByteArray() << false;
    QTest::newRow("dot-dot") << QByteArray("trash:///..") << QByteArray() << false;
    QTest::newRow("dot-dot, encoded") << QByteArray("trash:///%2E%2E") << QByteArray() << false;
    QTest::newRow("out of an item") << QByteArray("trash:///dir/../../../etc") << QByteArray() << false;
    QTest::newRow("a slash, encoded") << QByteArray("trash:///dir%2F..%2F..") << QByteArray() << false;
    QTest::newRow("another host") << QByteArray("trash://host/a%20b") << QByteArray() << false;
    QTest::newRow("not a trash URI") << QByteArray("file:///etc/passwd") << QByteArray() << false;
    QTest::newRow("a volume path that is no trash of ours") << QByteArray("NOTRASH/x") << QByteArray() << false;
    // A name ends at no NUL: "a" is another item.
    QTest::newRow("a NUL in the name") << QByteArray("trash:///a%00other") << QByteArray() << false;
    QTest::newRow("a NUL inside an item") << QByteArray("trash:///dir/sub%00/in%20file") << QByteArray() << false;
    // Nothing is reached through a link: not through a trashed one, nor one inside a folder.
    QTest::newRow("through a trashed link") << QByteArray("trash:///lnk/secret") << QByteArray() << false;
    QTest::newRow("through a link inside an item") << QByteArray("trash:///dir/lnk/secret") << QByteArray() << false;
    QTest::newRow("a trashed link itself") << QByteArray("trash:///lnk") << QByteArray("home/files/lnk") << true;
}

void TestTrashFolders::resolvesTrashUris()
{
    QFETCH(QByteArray, uri);
    QFETCH(QByteArray, path);
    QFETCH(bool, withRecord);

    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const uid_t uid = ::getuid();
    const QByteArray volumeTrash = base + "/vol/.Trash-" + QByteArray::number(uid);
    QVERIFY(build(dir.path(), {"dir home", "dir home/files", "dir home/info", "dir home/files/dir", "dir home/files/dir/sub",
                               "dir vol", "dir vol/.Trash-U", "dir vol/.Trash-U/files", "dir vol/.Trash-U/info",
                               "dir vol/nothing", "dir vol/nothing/files", "dir secrets", "file secrets/secret",
                               "link home/files/lnk secrets", "link home/files/dir/lnk secrets"},
                  uid));
    for (const QByteArray &name : {QByteArray("a b"), QByteArray("a\\b"), QByteArray("\\lead"), QByteArray("dir"),
                                   QByteArray("a"), QByteArray("lnk")}) {
        if (name != "dir" && name != "lnk")
            QVERIFY(writeRawFile(base + "/home/files/" + name));
        QVERIFY(writeRawFile(base + "/home/info/" + name + ".trashinfo"));
    }
    QVERIFY(writeRawFile(base + "/home/files/dir/sub/in file"));
    for (const QByteArray &name : {QByteArray("my file"), QByteArray("new\nline"), QByteArray("\xff")}) {
        QVERIFY(writeRawFile(volumeTrash + "/files/" + name));
        QVERIFY(writeRawFile(volumeTrash + "/info/" + name + ".trashinfo"));
    }
    if (uri.startsWith("VOL/"))
        uri = gvfsUri(volumeTrash + "/files/" + uri.mid(4));
    else if (uri.startsWith("NOTRASH/"))
        uri = gvfsUri(base + "/vol/nothing/files/" + uri.mid(8));

    const TrashFolders folders(base + "/home", {base + "/vol"}, uid);
    const RemovalTarget item = folders.targetOf(uri);
    const QByteArray wanted = path.isEmpty() ? QByteArray()
                                             : base + '/' + path.replace("-U", "-" + QByteArray::number(uid));
    QCOMPARE(item.path(), wanted);
    const QByteArray record = item.path().left(item.path().lastIndexOf("/files/")) + "/info/"
                              + item.path().mid(item.path().lastIndexOf('/') + 1) + ".trashinfo";
    QCOMPARE(item.companion.path(), withRecord ? record : QByteArray());

    for (const char *name : {"/home/files/a\\b", "/home/info/a\\b.trashinfo", "/vol/.Trash-U/files/\xff",
                             "/vol/.Trash-U/info/\xff.trashinfo"})
        ::unlink((base + QByteArray(name).replace("-U", "-" + QByteArray::number(uid))).constData());
}

// A FUSE program stopped for good: its mount never answers. The trash folders are listed all
// the same, the home trash among them, and that mount is named. In a mount namespace of the
// test's own, so that nothing else running sees the dead mount.
void TestTrashFolders::leavesAFileSystemThatDoesNotAnswer()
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
void TestTrashFolders::takesVolumesThatAnsweredDuringASlowListing()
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

void TestTrashFolders::readsWhereItemsCameFrom_data()
{
    QTest::addColumn<bool>("onAVolume");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected"); // %1: the volume's top; empty: no usable record

    QTest::newRow("home, absolute") << false << QByteArray("[Trash Info]\nPath=/home/ann/a%20b%C3%A9.txt\n")
                                    << QByteArray("/home/ann/a b\xc3\xa9.txt");
    QTest::newRow("home, relative") << false << QByteArray("[Trash Info]\nPath=docs/a.txt\n") << QByteArray();
    QTest::newRow("volume, relative") << true << QByteArray("[Trash Info]\nPath=docs/a%20b.txt\nDeletionDate=x\n")
                                      << QByteArray("%1/docs/a b.txt");
    QTest::newRow("volume, absolute") << true << QByteArray("[Trash Info]\nPath=/media/ann/a.txt\n")
                                      << QByteArray("/media/ann/a.txt");
    QTest::newRow("a NUL in the path") << false << QByteArray("[Trash Info]\nPath=/home/ann/a%00b\n") << QByteArray();
    QTest::newRow("in another group") << false << QByteArray("[Other]\nPath=/home/ann/a\n") << QByteArray();
    QTest::newRow("only the root") << false << QByteArray("[Trash Info]\nPath=/home/..\n") << QByteArray();
}

// Where an item was before it was trashed, as its record says: a volume's records name paths
// from its top.
void TestTrashFolders::readsWhereItemsCameFrom()
{
    QFETCH(bool, onAVolume);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.filePath(QStringLiteral("volume")));
    const QByteArray trash = onAVolume ? top + "/.Trash-" + QByteArray::number(::getuid())
                                       : QFile::encodeName(dir.filePath(QStringLiteral("Trash")));
    for (const char *folder : {"/files", "/info"})
        QVERIFY(QDir().mkpath(QFile::decodeName(trash + folder)));
    QVERIFY(::chmod(top.constData(), 0700) == 0 || !onAVolume);
    QVERIFY(writeRawFile(trash + "/files/item"));
    QVERIFY(writeRawFile(trash + "/info/item.trashinfo", record));

    const TrashFolders folders(onAVolume ? QByteArray() : trash, onAVolume ? QList<QByteArray>{top} : QList<QByteArray>{},
                               ::getuid());
    const TrashFolders::Contents contents = folders.contents();
    QCOMPARE(int(contents.items.size()), 1);
    QCOMPARE(contents.items.front().originalPath(), expected.replace("%1", top));
}

QTEST_GUILESS_MAIN(TestTrashFolders)
#include "tst_trashfolders.moc"
