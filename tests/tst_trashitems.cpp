// Trash items chosen by URI in whole removals, as file managers hand them over: each with its
// record, nothing else of the Trash, and nothing that no URI may reach.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "testsupport.h"
#include "trashsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

using namespace purgex;

class TestTrashItems : public QObject
{
    Q_OBJECT

private slots:
    void removesTrashItemsByUri();
    void refusesWhatNoUriMayReach_data();
    void refusesWhatNoUriMayReach();
    void takesARecordChosenWithItsItem();
};

// Trash items named by URI, as GNOME Files and Nemo hand them over, mixed with a path: one
// question; each item goes with its record, nothing else of the trash is touched. A URI that
// names nothing in the user's trash is refused like a missing path.
void TestTrashItems::removesTrashItemsByUri()
{
    TrashHome t;
    t.fill();
    const QByteArray &trash = t.trash;
    const QString plain = t.dir.filePath(QStringLiteral("plain"));
    writeFile(plain);

    {
        BoxAnswerer answerer(QStringLiteral("yes"));
        QCOMPARE(runRemoval({"trash:///nowhere", QFile::encodeName(plain)},
                            QStringLiteral("hint")),
                 1);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().informative, QStringLiteral("trash:///nowhere"));
    }
    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runRemoval({"trash:///a%20b", "trash:/0-tree", QFile::encodeName(plain)},
                                  QStringLiteral("hint"));
    QCOMPARE(status, 0);
    QVERIFY(answerer.seen.first().text.startsWith(QStringLiteral("Are you sure you want to delete these 3 items?")));
    QCOMPARE(namesIn(trash + "/files"), (QByteArrayList{"new\nline", "zz last"}));
    QCOMPARE(namesIn(trash + "/info"), (QByteArrayList{"gone.trashinfo", "new\nline.trashinfo", "zz last.trashinfo"}));
    QVERIFY(!QFileInfo::exists(plain));
    // The size of the folder that went is no longer kept, and that was all the cache held.
    QVERIFY(!QFileInfo::exists(QFile::decodeName(trash + "/directorysizes")));
    // The two items' files (one in the tree), their records, the plain file, the cache; the
    // outcome counts what was chosen, as the question did, not the records.
    QCOMPARE(t.stub.files().size(), 6);
    QCOMPARE(answerer.seen.last().informative, QStringLiteral("3 file(s) removed, 12 bytes overwritten."));
}

void TestTrashItems::refusesWhatNoUriMayReach_data()
{
    QTest::addColumn<QByteArray>("uri");

    // Through a trashed link to a folder, or a link inside a trashed folder.
    QTest::newRow("through a trashed link") << QByteArray("trash:///lnk/secret");
    QTest::newRow("through a link inside an item") << QByteArray("trash:///tree/lnk/secret");
    // A name ends at no NUL: "a b" is another item.
    QTest::newRow("a NUL in the name") << QByteArray("trash:///a%20b%00other");
    // KIO's form names the trash folder by KIO's own number: only 0, the home trash, is known.
    QTest::newRow("KIO's form without a number") << QByteArray("trash:/a%20b");
    QTest::newRow("KIO's number of another trash") << QByteArray("trash:/1-a%20b");
}

void TestTrashItems::refusesWhatNoUriMayReach()
{
    QFETCH(QByteArray, uri);

    TrashHome t;
    t.fill();
    const QByteArray &trash = t.trash;
    const QString &outside = t.outside;
    makeVictims(outside);
    QVERIFY(::symlink(QFile::encodeName(outside + QStringLiteral("/victim")).constData(), (trash + "/files/lnk").constData())
            == 0);
    QVERIFY(::symlink(QFile::encodeName(outside + QStringLiteral("/victim")).constData(),
                      (trash + "/files/tree/lnk").constData())
            == 0);
    writeFile(outside + QStringLiteral("/victim/secret"), "secret");

    BoxAnswerer answerer(QStringLiteral("yes"));
    {
        const NoTerminal menu;
        QCOMPARE(runRemoval({uri}, QStringLiteral("hint")), 1);
    }
    // Only the box that says it is not there.
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.endsWith(QLatin1String(" does not exist.")), qPrintable(answerer.seen.first().text));
    QVERIFY(t.stub.calls().isEmpty());
    checkVictims(outside);
    QCOMPARE(readFile(outside + QStringLiteral("/victim/secret")), QByteArray("secret"));
    QCOMPARE(namesIn(trash + "/files"), (QByteArrayList{"a b", "lnk", "new\nline", "tree", "zz last"}));
}

// An item by its URI and its own record by path, chosen together: the record goes with its item,
// once.
void TestTrashItems::takesARecordChosenWithItsItem()
{
    TrashHome t;
    t.fill();
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({t.trash + "/info/a b.trashinfo", "trash:///a%20b"}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QVERIFY(!namesIn(t.trash + "/files").contains("a b"));
    QVERIFY(!namesIn(t.trash + "/info").contains("a b.trashinfo"));
}

QTEST_MAIN(TestTrashItems)
#include "tst_trashitems.moc"
