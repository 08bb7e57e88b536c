// Trash items named as the user knows them, by their records: in the question, the progress
// window and the failure; names that change the writing direction, and deep original folders.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "desktop/fileuri.h"
#include "removal/shredthread.h"
#include "testsupport.h"
#include "trash/trashflow.h"
#include "trash/trashfolders.h"
#include "trashsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace purgex;

namespace {

// Two items of one name from two folders, an item with a folder tree, one without a record, one
// whose record names no place, and the thumbnails the desktop made of some of them, where they
// were and in the Trash.
struct NamedTrash : TrashHome
{
    NamedTrash()
    {
        trash = QFile::encodeName(home) + "/.local/share/Trash";
        thumbnails = QFile::encodeName(home) + "/.cache/thumbnails/normal/";
        for (const char *folder : {"/files/proj", "/info"})
            QDir().mkpath(QFile::decodeName(trash + folder));
        QDir().mkpath(QFile::decodeName(thumbnails));
        for (const char *name : {"secret plan.txt", "secret plan.2.txt", "orphan", "unsaid", "proj/notes.txt"})
            writeRawFile(trash + "/files/" + name);
        writeRawFile(trash + "/info/unsaid.trashinfo", "[Trash Info]\nDeletionDate=2026-12-30T10:02:00\n");
        writeRawFile(trash + "/info/secret plan.txt.trashinfo",
                     "[Trash Info]\nPath=/home/someone/Documents/secret%20plan.txt\nDeletionDate=2026-12-30T10:00:00\n");
        writeRawFile(trash + "/info/secret plan.2.txt.trashinfo",
                     "[Trash Info]\nPath=/home/someone/Downloads/secret%20plan.txt\nDeletionDate=2026-12-30T10:01:00\n");
        writeRawFile(trash + "/info/proj.trashinfo", "[Trash Info]\nPath=/home/someone/Documents/proj\n");
        for (const QByteArray &path : {QByteArray("/home/someone/Documents/secret plan.txt"),
                                       QByteArray("/home/someone/Downloads/secret plan.txt"),
                                       trash + "/files/secret plan.2.txt",
                                       QByteArray("/home/someone/Documents/proj/notes.txt")})
            writeRawFile(thumbnails + thumbnailName(path), "PNG");
    }

    bool hasThumbnail(const QByteArray &path) const
    {
        return QFileInfo::exists(QFile::decodeName(thumbnails + thumbnailName(path)));
    }

    QByteArray thumbnails;
};

} // namespace

class TestTrashNames : public QObject
{
    Q_OBJECT

private slots:
    void namesItemsAsTheUserKnowsThem_data();
    void namesItemsAsTheUserKnowsThem();
    void showsItemsByTheirNamesWhileRemoving();
    void showsNamesAsWritten_data();
    void showsNamesAsWritten();
    void shortensADeepOriginalFolder();
};

void TestTrashNames::namesItemsAsTheUserKnowsThem_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QByteArrayList>("thumbnailsGone"); // of these paths

    QTest::newRow("the second of one name") << QByteArray("trash:///secret%20plan.2.txt")
                                            << "secret plan.txt from /home/someone/Downloads"
                                            << QByteArrayList{"/home/someone/Downloads/secret plan.txt",
                                                              "%1/files/secret plan.2.txt"};
    QTest::newRow("inside an item") << QByteArray("trash:///proj/notes.txt")
                                    << "notes.txt from /home/someone/Documents/proj"
                                    << QByteArrayList{"/home/someone/Documents/proj/notes.txt"};
    QTest::newRow("without a record") << QByteArray("trash:///orphan")
                                      << "orphan in the Trash, with no record of where it came from" << QByteArrayList{};
    QTest::newRow("a record that names no place") << QByteArray("trash:///unsaid") << "unsaid in the Trash"
                                                  << QByteArrayList{};
}

// An item is named by its record: the name and folder it had, not the name the Trash gave it.
// What the desktop made of it goes, under both its names.
void TestTrashNames::namesItemsAsTheUserKnowsThem()
{
    QFETCH(QByteArray, uri);
    QFETCH(QString, named);
    QFETCH(QByteArrayList, thumbnailsGone);

    NamedTrash t;
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({uri}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    const QStringList question = answerer.seen.first().text.split(QLatin1Char('\n'));
    QCOMPARE(question.first(), QStringLiteral("Are you shure to delete file ") + named);
    QCOMPARE(question.last(), thumbnailsGone.isEmpty() ? QStringLiteral("1 file(s), 4 bytes")
                                                       : QStringLiteral("and its %1 thumbnail(s)").arg(thumbnailsGone.size()));
    for (QByteArray path : thumbnailsGone)
        QVERIFY2(!t.hasThumbnail(path.replace("%1", t.trash)), path.constData());
    // The other item of the same name keeps what shows it.
    QVERIFY(t.hasThumbnail("/home/someone/Documents/secret plan.txt"));
}

// The progress window shows an item by its name before the Trash; the question about the whole
// Trash lists every item as the user knows it.
void TestTrashNames::showsItemsByTheirNamesWhileRemoving()
{
    NamedTrash t;
    {
        BoxAnswerer answerer(QStringLiteral("no"));
        QCOMPARE(runEmptyTrash(), 0);
        QCOMPARE(answerer.seen.size(), 1);
        QStringList details = answerer.seen.first().details.split(QLatin1Char('\n'));
        details.sort();
        QCOMPARE(details, (QStringList{QStringLiteral("orphan in the Trash, with no record of where it came from"),
                                       QStringLiteral("proj from /home/someone/Documents"),
                                       QStringLiteral("secret plan.txt from /home/someone/Documents"),
                                       QStringLiteral("secret plan.txt from /home/someone/Downloads"),
                                       QStringLiteral("unsaid in the Trash")}));
    }
    const TrashFolders trash = TrashFolders::ofCurrentUser();
    const RemovalTargets targets{trash.targetOf("trash:///secret%20plan.2.txt")};
    t.stub.set("SHRED_STUB_SLEEP", "1");
    ShredThread worker(targets, {});
    worker.start();
    QTRY_COMPARE(worker.progress().name, QByteArray("secret plan.txt"));
    QVERIFY(worker.wait(10000));
    QCOMPARE(worker.state(), int(Ok));
}

void TestTrashNames::showsNamesAsWritten_data()
{
    QTest::addColumn<bool>("trashed");      // a Trash item, else a file chosen by its path
    QTest::addColumn<QByteArray>("path");   // the record's, percent-encoded; or the file's name
    QTest::addColumn<QString>("shown");     // %1: the temporary folder

    // Unmarked, the override turns the rest around: "catmorf exe.gnp ?sdaolnwoD/nna/emoh/".
    QTest::newRow("an override in an item's name") << true << QByteArray("/home/ann/Downloads/cat%E2%80%AEgnp.exe")
                                                   << QStringLiteral("cat\uFFFDgnp.exe from /home/ann/Downloads");
    QTest::newRow("an embedding left open in its folder")
        << true << QByteArray("/home/ann/%E2%80%ABnotes/a.txt") << QStringLiteral("a.txt from /home/ann/\uFFFDnotes");
    QTest::newRow("an isolate and marks") << true << QByteArray("/home/ann/%E2%81%A7x%E2%80%8F%D8%9C%E2%80%8E/b.txt")
                                          << QStringLiteral("b.txt from /home/ann/\uFFFDx\uFFFD\uFFFD\uFFFD");
    QTest::newRow("an override in a file's name") << false << QByteArray("cat\xe2\x80\xaegnp.exe")
                                                  << QStringLiteral("%1/cat\uFFFDgnp.exe");
    QTest::newRow("Hebrew, as it is") << true << QByteArray("/home/ann/%D7%A9%D7%9C%D7%95%D7%9D.txt")
                                      << QStringLiteral("\u05E9\u05DC\u05D5\u05DD.txt from /home/ann");
}

// A name that holds the characters that change the writing direction shows them as marks of
// their own: nothing of the sentence around it, nor of its folder, is turned around.
void TestTrashNames::showsNamesAsWritten()
{
    QFETCH(bool, trashed);
    QFETCH(QByteArray, path);
    QFETCH(QString, shown);

    TrashHome t;
    QByteArray chosen = QFile::encodeName(t.dir.path()) + '/' + path;
    if (trashed) {
        t.trash = QFile::encodeName(t.home) + "/.local/share/Trash";
        for (const char *folder : {"/files", "/info"})
            QDir().mkpath(QFile::decodeName(t.trash + folder));
        QVERIFY(writeRawFile(t.trash + "/files/item"));
        QVERIFY(writeRawFile(t.trash + "/info/item.trashinfo", "[Trash Info]\nPath=" + path + "\n"));
        chosen = "trash:///item";
    } else {
        QVERIFY(writeRawFile(chosen));
    }
    BoxAnswerer answerer(QStringLiteral("no"));
    QCOMPARE(runRemoval({chosen}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text.split(QLatin1Char('\n')).first(),
             QStringLiteral("Are you shure to delete file ") + shown.replace(QStringLiteral("%1"), t.dir.path()));
}

// An item from a folder deep down: the question and the failure name it and its folder
// shortened, as any long path, and fit on the screen.
void TestTrashNames::shortensADeepOriginalFolder()
{
    TrashHome t;
    t.trash = QFile::encodeName(t.home) + "/.local/share/Trash";
    for (const char *folder : {"/files", "/info"})
        QDir().mkpath(QFile::decodeName(t.trash + folder));
    QByteArray deep = "/home/ann";
    for (int level = 0; level < 300; ++level)
        deep += "/folder";
    QVERIFY(writeRawFile(t.trash + "/files/doomed"));
    QVERIFY(writeRawFile(t.trash + "/info/doomed.trashinfo", "[Trash Info]\nPath=" + deep + "/leaf.txt\n"));
    t.stub.set("SHRED_STUB_FAIL", "doomed");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({"trash:///doomed"}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const SeenBox question = answerer.seen.first();
    const SeenBox failure = answerer.seen.at(1);
    QVERIFY2(question.text.startsWith(QStringLiteral("Are you shure to delete file leaf.txt from /home/ann/")),
             qPrintable(question.text));
    QVERIFY2(failure.text.startsWith(QStringLiteral("Can't remove file leaf.txt from /home/ann/")), qPrintable(failure.text));
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const SeenBox &box : {question, failure}) {
        const QString first = box.text.split(QLatin1Char('\n')).first();
        QVERIFY2(first.endsWith(QStringLiteral("/folder")) && first.contains(QChar(0x2026)), qPrintable(first));
        QVERIFY2(box.width <= screen, qPrintable(QStringLiteral("%1 wide on a screen of %2").arg(box.width).arg(screen)));
    }
    // Where it is now, whole, in the details.
    QCOMPARE(failure.details, QFile::decodeName(t.trash + "/files/doomed"));
}

QTEST_MAIN(TestTrashNames)
#include "tst_trashnames.moc"
