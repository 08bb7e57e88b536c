// What a trash URI names, in every form file managers hand over: GNOME Files' and Nemo's
// trash:///NAME, KIO's trash:/0-NAME, GVfs's form for a volume's trash; never what is outside
// the user's trash folders, nor anything through a link.
#include "testsupport.h"
#include "trash/trashfolders.h"
#include "trashsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace purgex;

namespace {

// A volume's trash item as GVfs names it (as `gio list -u trash:///` prints it): its whole path
// with "\" for "/", each part percent-encoded, the whole percent-encoded again.
QByteArray gvfsUri(const QByteArray &path)
{
    QList<QByteArray> parts = path.mid(1).split('/');
    for (QByteArray &part : parts)
        part = part.toPercentEncoding();
    return "trash:///" + ('\\' + parts.join('\\')).toPercentEncoding();
}

} // namespace

class TestTrashUris : public QObject
{
    Q_OBJECT

private slots:
    void resolvesTrashUris_data();
    void resolvesTrashUris();
};

void TestTrashUris::resolvesTrashUris_data()
{
    // "VOL/NAME": the volume's trash item NAME in GVfs's form, and what follows a "|" after it;
    // "VOLINFO/NAME": the same for the volume's "info"
    QTest::addColumn<QByteArray>("uri");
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
    QTest::newRow("KIO's form, through a link inside an item") << QByteArray("trash:/0-dir/lnk/secret") << QByteArray()
                                                               << false;
    QTest::newRow("inside a volume item") << QByteArray("VOL/vdir|/in%20file")
                                          << QByteArray("vol/.Trash-U/files/vdir/in file") << false;
    QTest::newRow("through a link inside a volume item") << QByteArray("VOL/vdir|/lnk/secret") << QByteArray() << false;
    // Nothing of that name in the Trash: nothing else is taken for it.
    QTest::newRow("a name not in the Trash") << QByteArray("trash:///nowhere") << QByteArray() << false;
    QTest::newRow("KIO's form, a name not in the Trash") << QByteArray("trash:/0-nowhere") << QByteArray() << false;
    QTest::newRow("a volume item not there") << QByteArray("VOL/nowhere") << QByteArray() << false;
    // Only "files" holds items: a path in the volume's "info" names none, whatever "files" holds.
    QTest::newRow("in a volume's info") << QByteArray("VOLINFO/my file") << QByteArray() << false;
}

void TestTrashUris::resolvesTrashUris()
{
    QFETCH(QByteArray, uri);
    QFETCH(QByteArray, path);
    QFETCH(bool, withRecord);

    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const uid_t uid = ::getuid();
    const QByteArray volumeTrash = base + "/vol/.Trash-" + QByteArray::number(uid);
    QVERIFY(buildLayout(dir.path(),
                        {"dir home", "dir home/files", "dir home/info", "dir home/files/dir", "dir home/files/dir/sub",
                         "dir vol", "dir vol/.Trash-U", "dir vol/.Trash-U/files", "dir vol/.Trash-U/info",
                         "dir vol/.Trash-U/files/vdir", "file vol/.Trash-U/info/vdir.trashinfo", "dir vol/nothing",
                         "dir vol/nothing/files", "dir secrets", "file secrets/secret", "link home/files/lnk secrets",
                         "link home/files/dir/lnk secrets", "link vol/.Trash-U/files/vdir/lnk secrets"},
                        uid));
    for (const QByteArray &name : {QByteArray("a b"), QByteArray("a\\b"), QByteArray("\\lead"), QByteArray("dir"),
                                   QByteArray("a"), QByteArray("lnk")}) {
        if (name != "dir" && name != "lnk")
            QVERIFY(writeRawFile(base + "/home/files/" + name));
        QVERIFY(writeRawFile(base + "/home/info/" + name + ".trashinfo"));
    }
    QVERIFY(writeRawFile(base + "/home/files/dir/sub/in file"));
    QVERIFY(writeRawFile(volumeTrash + "/files/vdir/in file"));
    for (const QByteArray &name : {QByteArray("my file"), QByteArray("new\nline"), QByteArray("\xff")}) {
        QVERIFY(writeRawFile(volumeTrash + "/files/" + name));
        QVERIFY(writeRawFile(volumeTrash + "/info/" + name + ".trashinfo"));
    }
    if (uri.startsWith("VOL/"))
        uri = gvfsUri(volumeTrash + "/files/" + uri.mid(4).split('|').first()) + uri.mid(4).split('|').value(1);
    else if (uri.startsWith("VOLINFO/"))
        uri = gvfsUri(volumeTrash + "/info/" + uri.mid(8));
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

QTEST_GUILESS_MAIN(TestTrashUris)
#include "tst_trashuris.moc"
