// What the trash folders hold: every item with its record, the records of no item, and where
// each item came from, as its record says.
#include "testsupport.h"
#include "trash/trashfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

// Builds small trash folders on disk and checks what TrashFolders::contents() makes of them. One
// test compares the listed items, their records and the records left over, first for a plain trash
// and then for one whose folders are links. The other runs once for every row of its data
// function, writes that row's record beside a single item and compares the original path read from
// it. Both work in temporary folders of their own and share no state, so they can run in any
// order.
class TestTrashListing : public QObject
{
    Q_OBJECT

private slots:
    void listsItemsWithTheirRecords();
    // Qt Test pairs this with the slot of the same name without "_data"; renaming one alone breaks
    // the pairing.
    void readsWhereItemsCameFrom_data();
    void readsWhereItemsCameFrom();
};

void TestTrashListing::listsItemsWithTheirRecords()
{
    QTemporaryDir dir;
    const QByteArray trash = QFile::encodeName(dir.filePath(QStringLiteral("Trash")));
    // Parents come before children, as mkdir makes one level at a time; the empty string makes the
    // trash folder itself.
    for (const char *folder : {"", "/files", "/info", "/expunged", "/files/tree", "/files/tree/inner"})
        QVERIFY(::mkdir((trash + folder).constData(), 0700) == 0);
    // Names as the file manager gave them: any bytes but "/".
    const QList<QByteArray> names{"a b", "new\nline", "tree", "\xff\xfe"};
    for (const QByteArray &name : names) {
        // "tree" is already a folder, made above, and only needs its record.
        if (name != "tree")
            QVERIFY(writeRawFile(trash + "/files/" + name));
        QVERIFY(writeRawFile(trash + "/info/" + name + ".trashinfo", "[Trash Info]\nPath=/x\n"));
    }
    QVERIFY(writeRawFile(trash + "/files/no record"));
    // Lies two levels down in "tree", and must not be listed as an item of its own.
    QVERIFY(writeRawFile(trash + "/files/tree/inner/leaf"));
    QVERIFY(writeRawFile(trash + "/info/gone.trashinfo"));
    // Without the ".trashinfo" ending it must appear neither with an item nor among the stray
    // records.
    QVERIFY(writeRawFile(trash + "/info/not a record"));
    QVERIFY(writeRawFile(trash + "/expunged/old"));

    const TrashFolders folders(trash, {}, ::getuid());
    const TrashFolders::Contents contents = folders.contents();
    QList<QByteArray> listed;
    for (const RemovalTarget &item : contents.items)
        listed.append(item.path() + " -> " + item.companion.path());
    // The order counts too: names in "files" by their bytes, so "new\nline" precedes "no record"
    // ('e' before 'o') and "\xff\xfe" comes last, then what "expunged" holds. An item without a
    // record has a companion with an empty path.
    QCOMPARE(listed, (QList<QByteArray>{trash + "/files/a b -> " + trash + "/info/a b.trashinfo",
                                        trash + "/files/new\nline -> " + trash + "/info/new\nline.trashinfo",
                                        trash + "/files/no record -> ",
                                        trash + "/files/tree -> " + trash + "/info/tree.trashinfo",
                                        trash + "/files/\xff\xfe -> " + trash + "/info/\xff\xfe.trashinfo",
                                        trash + "/expunged/old -> "}));
    QList<QByteArray> stray;
    for (const RemovalTarget &record : contents.strayRecords)
        stray.append(record.path() + " unless " + record.onlyWhileAbsent.path());
    // A stray record carries the path its item would have, the record's name without ".trashinfo",
    // as the one that must be absent.
    QCOMPARE(stray, QList<QByteArray>{trash + "/info/gone.trashinfo unless " + trash + "/files/gone"});

    // "files" or "info" that is a link is not followed: no item is listed through it, and no
    // record is looked up there.
    QTemporaryDir other;
    const QByteArray linked = QFile::encodeName(other.filePath(QStringLiteral("Trash")));
    QVERIFY(::mkdir(linked.constData(), 0700) == 0);
    QVERIFY(::symlink((trash + "/files").constData(), (linked + "/files").constData()) == 0);
    QVERIFY(::symlink((trash + "/info").constData(), (linked + "/info").constData()) == 0);
    QVERIFY(TrashFolders(linked, {}, ::getuid()).contents().items.empty());
    // Now "files" is a real folder and only "info" is still a link. The linked folder does hold "a
    // b.trashinfo" and "gone.trashinfo", so a null companion and no stray records show that it was
    // not read.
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

void TestTrashListing::readsWhereItemsCameFrom_data()
{
    QTest::addColumn<bool>("onAVolume");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected"); // %1: the volume's top; empty: no usable record

    // Percent-encoding is undone byte by byte: %20 becomes a space, %C3%A9 the two bytes C3 A9.
    QTest::newRow("home, absolute") << false << QByteArray("[Trash Info]\nPath=/home/ann/a%20b%C3%A9.txt\n")
                                    << QByteArray("/home/ann/a b\xc3\xa9.txt");
    // A home trash has no top to resolve a relative path from, so such a record gives no path.
    QTest::newRow("home, relative") << false << QByteArray("[Trash Info]\nPath=docs/a.txt\n") << QByteArray();
    QTest::newRow("volume, relative") << true << QByteArray("[Trash Info]\nPath=docs/a%20b.txt\nDeletionDate=x\n")
                                      << QByteArray("%1/docs/a b.txt");
    QTest::newRow("volume, absolute") << true << QByteArray("[Trash Info]\nPath=/media/ann/a.txt\n")
                                      << QByteArray("/media/ann/a.txt");
    QTest::newRow("a NUL in the path") << false << QByteArray("[Trash Info]\nPath=/home/ann/a%00b\n") << QByteArray();
    QTest::newRow("in another group") << false << QByteArray("[Other]\nPath=/home/ann/a\n") << QByteArray();
    // "/home/.." comes down to "/", which leaves no name for an item.
    QTest::newRow("only the root") << false << QByteArray("[Trash Info]\nPath=/home/..\n") << QByteArray();
}

// Where an item was before it was trashed, as its record says: a volume's records name paths
// from its top.
void TestTrashListing::readsWhereItemsCameFrom()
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
    // Takes write access to the volume's top from others, whatever the umask left. For a home
    // trash the top doesn't exist and chmod fails, which the second condition lets pass.
    QVERIFY(::chmod(top.constData(), 0700) == 0 || !onAVolume);
    QVERIFY(writeRawFile(trash + "/files/item"));
    QVERIFY(writeRawFile(trash + "/info/item.trashinfo", record));

    // Just one of the two places is given: the home trash, or the volume's top, under which
    // ".Trash-" and the user's number has to be found.
    const TrashFolders folders(onAVolume ? QByteArray() : trash, onAVolume ? QList<QByteArray>{top} : QList<QByteArray>{},
                               ::getuid());
    const TrashFolders::Contents contents = folders.contents();
    // The item is listed even when its record is unusable. The check also ends the test before
    // front() could be called on an empty list.
    QCOMPARE(int(contents.items.size()), 1);
    // With a top of "/tmp/t/volume", "%1/docs/a b.txt" becomes "/tmp/t/volume/docs/a b.txt"; rows
    // without "%1" are compared unchanged.
    QCOMPARE(contents.items.front().originalPath(), expected.replace("%1", top));
}

QTEST_GUILESS_MAIN(TestTrashListing)
#include "tst_trashlisting.moc"
