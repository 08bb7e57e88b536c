// What the desktop keeps of a removed file, and goes with it in whole removals: thumbnails in
// every size, in GNOME's and KDE's spellings, KDE's records in every form KDE writes, GTK's list;
// what names a file that exists stays.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "desktop/fileuri.h"
#include "desktopsupport.h"
#include "testsupport.h"
#include "trash/trashflow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

// The name KIO gives a thumbnail: the MD5 of the canonical path's URI as QUrl encodes it.
QByteArray kioThumbnailName(const QByteArray &path)
{
    const QString canonical = QFileInfo(QFile::decodeName(path)).canonicalFilePath();
    const QByteArray uri = QUrl::fromLocalFile(canonical).toEncoded(QUrl::RemovePassword | QUrl::FullyEncoded);
    return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
}

} // namespace

class TestDesktopCopies : public QObject
{
    Q_OBJECT

private slots:
    void removesWhatTheDesktopKeepsOfIt();
    void keepsWhatShowsAFileOutsideTheTrash_data();
    void keepsWhatShowsAFileOutsideTheTrash();
    void readsKdesRecordsInEveryForm_data();
    void readsKdesRecordsInEveryForm();
    void findsThumbnailsAsKioNamesThem_data();
    void findsThumbnailsAsKioNamesThem();
    void takesCopiesMadeWhileAsked();
};

// The desktop's own copies and records of what goes: thumbnails in every size and of failed
// thumbnailers, KDE's records and GTK's list of recent files. Only what names a removed file
// goes, overwritten; a link as a link; another user's file and everything else stay.
void TestDesktopCopies::removesWhatTheDesktopKeepsOfIt()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray cache = base + "/cache";
    const QByteArray data = base + "/data";
    const CacheAndDataHomes homes(cache, data);

    const QByteArray tree = base + "/pictures";
    for (const QByteArray &folder : {tree + "/sub", cache + "/thumbnails/normal", cache + "/thumbnails/large",
                                     cache + "/thumbnails/x-large", cache + "/thumbnails/fail/gnome-thumbnail-factory",
                                     data + "/RecentDocuments"})
        QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    const QByteArray picture = tree + "/holiday #1.png";
    const QByteArray note = tree + "/sub/note.txt";
    const QByteArray broken = tree + "/broken.png";
    const QByteArray kept = base + "/kept.png";
    for (const QByteArray &file : {picture, note, broken, kept})
        QVERIFY(writeRawFile(file));
    const QByteArray thumbnails = cache + "/thumbnails/";
    const QByteArrayList going = {thumbnails + "large/" + thumbnailName(picture),
                                  thumbnails + "normal/" + thumbnailName(note),
                                  thumbnails + "fail/gnome-thumbnail-factory/" + thumbnailName(broken)};
    for (const QByteArray &file : going)
        QVERIFY(writeRawFile(file, "PNG of it"));
    const QByteArray keptThumbnail = thumbnails + "large/" + thumbnailName(kept);
    QVERIFY(writeRawFile(keptThumbnail, "PNG of another"));
    // A link goes as a link: what it leads to stays.
    const QByteArray linkTarget = base + "/led-to";
    QVERIFY(writeRawFile(linkTarget, "not a thumbnail"));
    const QByteArray link = thumbnails + "x-large/" + thumbnailName(picture);
    QVERIFY(::symlink(linkTarget.constData(), link.constData()) == 0);
    // Another user's file in the user's cache is not the user's to remove.
    const QByteArray othersThumbnail = thumbnails + "normal/" + thumbnailName(broken);
    if (::geteuid() == 0) {
        QVERIFY(writeRawFile(othersThumbnail, "PNG of someone's"));
        QVERIFY(::chown(othersThumbnail.constData(), 65534, 65534) == 0);
    }
    QVERIFY(writeRawFile(data + "/RecentDocuments/note.txt.desktop",
                         "[Desktop Entry]\nName=note.txt\nType=Link\nURL[$e]=" + fileUri(note) + "\n"));
    QVERIFY(writeRawFile(data + "/RecentDocuments/kept.png.desktop",
                         "[Desktop Entry]\nName=kept.png\nType=Link\nURL[$e]=" + fileUri(kept) + "\n"));
    // GTK's records: of two files that go, of one that went from the folder before, of one
    // that stays.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
                            "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n>";
    auto record = [](const QByteArray &path) {
        return "\n  <bookmark href=\"" + fileUri(path) + "\" added=\"2026-12-30T09:12:01Z\">\n    <info/>\n  </bookmark>";
    };
    const QByteArray list = data + "/recently-used.xbel";
    QVERIFY(writeRawFile(list, head + record(picture) + record(kept) + record(tree + "/gone before.txt") + record(note)
                                   + "\n</xbel>\n"));
    QVERIFY(::chmod(list.constData(), 0640) == 0);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({tree}, QStringLiteral("hint")), 0);

    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Are you sure you want to delete the folder %1 itself, with everything in it?\n3 file(s) in 2 folder(s), 12 bytes\n"
                            "and its 4 thumbnail(s) and 4 record(s) of recent files")
                 .arg(QFile::decodeName(tree)));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.last().informative,
             QStringLiteral("3 file(s) removed, 12 bytes overwritten.\n"
                            "Also removed: 4 thumbnail(s) and 4 record(s) of recent files."));
    for (const QByteArray &file : going + QByteArrayList{link, data + "/RecentDocuments/note.txt.desktop"})
        QVERIFY2(!QFileInfo(QFile::decodeName(file)).isSymLink() && !QFileInfo::exists(QFile::decodeName(file)),
                 file.constData());
    for (const QByteArray &file : {keptThumbnail, kept, data + "/RecentDocuments/kept.png.desktop"})
        QVERIFY2(QFileInfo::exists(QFile::decodeName(file)), file.constData());
    QCOMPARE(readFile(QFile::decodeName(linkTarget)), QByteArray("not a thumbnail"));
    if (::geteuid() == 0)
        QCOMPARE(readFile(QFile::decodeName(othersThumbnail)), QByteArray("PNG of someone's"));
    // Each went through shred, and the old list too, once the new one had its name.
    const QList<QByteArray> shredded = stub.rawFiles();
    for (const QByteArray &file : going + QByteArrayList{data + "/RecentDocuments/note.txt.desktop"})
        QVERIFY2(shredded.contains(file), file.constData());
    QVERIFY(shredded.contains(list + " (deleted)"));
    QCOMPARE(readFile(QFile::decodeName(list)), head + record(kept) + "\n</xbel>\n");
    QCOMPARE(QFileInfo(QFile::decodeName(list)).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
}

void TestDesktopCopies::keepsWhatShowsAFileOutsideTheTrash_data()
{
    QTest::addColumn<QByteArray>("place");  // where the item was, under the home; empty: the home itself
    QTest::addColumn<bool>("placeTaken");   // a new chart.png stands where the item's was

    QTest::newRow("a new folder where the item was") << QByteArray("Projects/report") << true;
    QTest::newRow("nothing where the item was") << QByteArray("Projects/report") << false;
    // What a forged record on a stick says, or one of the home trash.
    QTest::newRow("a record that names the home") << QByteArray() << true;
}

// A trashed folder whose place was taken, or a record that names a folder that lives on:
// what shows or names a file that is there now stays, and is not counted; only what shows the
// item's own, gone, files goes with it.
void TestDesktopCopies::keepsWhatShowsAFileOutsideTheTrash()
{
    QFETCH(QByteArray, place);
    QFETCH(bool, placeTaken);

    DesktopHome h;
    const QByteArray trash = h.data + "/Trash";
    h.file(trash + "/files/report/chart.png");
    const QByteArray original = place.isEmpty() ? h.home : h.home + '/' + place;
    h.file(trash + "/info/report.trashinfo",
           "[Trash Info]\nPath=" + original.toPercentEncoding("/") + "\nDeletionDate=2027-01-02T10:00:00\n");
    const QByteArray chart = original + "/chart.png";
    if (placeTaken)
        h.file(chart, "the new chart");
    const QByteArray notes = h.file(h.home + "/Documents/notes.txt", "the user's notes");
    const QByteArrayList chartCopies{h.thumbnailOf(chart), h.kdeRecord("chart.png", fileUri(chart))};
    const QByteArrayList notesCopies{h.thumbnailOf(notes, "large"), h.kdeRecord("notes.txt", fileUri(notes))};
    h.list({chart, notes});

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runEmptyTrash(), 0);
    QCOMPARE(answerer.seen.size(), 2);
    const QStringList question = answerer.seen.first().text.split(QLatin1Char('\n'));
    QCOMPARE(question.last(), placeTaken ? QStringLiteral("1 file(s) in 1 folder(s), 4 bytes")
                                         : QStringLiteral("and its 1 thumbnail(s) and 2 record(s) of recent files"));
    QVERIFY(!exists(trash + "/files/report"));
    for (const QByteArray &copy : chartCopies)
        QVERIFY2(exists(copy) == placeTaken, copy.constData());
    QCOMPARE(h.listed(chart), placeTaken);
    for (const QByteArray &copy : notesCopies)
        QVERIFY2(exists(copy), copy.constData());
    QVERIFY(h.listed(notes));
    QCOMPARE(readFile(QFile::decodeName(notes)), QByteArray("the user's notes"));
}

void TestDesktopCopies::readsKdesRecordsInEveryForm_data()
{
    QTest::addColumn<QByteArray>("name"); // of the file in ~/Documents
    QTest::addColumn<QByteArray>("url");  // as KIO writes it; %1 is the folder outside the home

    // KIO puts "$HOME" for the home and drops the "//" that a relative path can't have.
    QTest::newRow("KIO's file: with $HOME") << QByteArray("notes.txt") << QByteArray("file:$HOME/Documents/notes.txt");
    QTest::newRow("a space and a percent sign")
        << QByteArray("my 100% notes.txt") << QByteArray("file:$HOME/Documents/my 100%25 notes.txt");
    QTest::newRow("brackets, a semicolon, a hash sign")
        << QByteArray("x [y]; z#1.txt") << QByteArray("file:$HOME/Documents/x [y]; z%231.txt");
    // Its dollar signs doubled for the desktop file, and again for the path.
    QTest::newRow("a dollar sign") << QByteArray("a$b.txt") << QByteArray("file:$HOME/Documents/a$$$$b.txt");
    QTest::newRow("UTF-8") << QByteArray("\xc3\x9c" "bersicht.txt") << QByteArray("file:$HOME/Documents/\xc3\x9c" "bersicht.txt");
    QTest::newRow("KDE 4's path with $HOME") << QByteArray("notes.txt") << QByteArray("$HOME/Documents/notes.txt");
    QTest::newRow("${HOME}") << QByteArray("notes.txt") << QByteArray("file:${HOME}/Documents/notes.txt");
    QTest::newRow("a whole URI") << QByteArray("notes.txt") << QByteArray("file://%1/Documents/notes.txt");
}

// A KDE record of the removed file goes with it, however KDE wrote the address.
void TestDesktopCopies::readsKdesRecordsInEveryForm()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, url);

    DesktopHome h;
    const QByteArray folder = url.contains("%1") ? h.root + "/outside" : h.home;
    const QByteArray file = h.file(folder + "/Documents/" + name);
    const QByteArray record = h.kdeRecord(name, url.replace("%1", folder));
    const QByteArray other = h.kdeRecord("other.txt", "file:$HOME/Documents/other.txt");
    h.file(h.home + "/Documents/other.txt");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.first().text.endsWith(QStringLiteral("\nand its 1 record(s) of recent files")),
             qPrintable(answerer.seen.first().text));
    QVERIFY(!exists(file));
    QVERIFY(!exists(record));
    QVERIFY(exists(other));
    QCOMPARE(answerer.seen.last().informative,
             QStringLiteral("1 file(s) removed, 4 bytes overwritten.\nAlso removed: 1 record(s) of recent files."));
}

void TestDesktopCopies::findsThumbnailsAsKioNamesThem_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("throughLink"); // chosen through a link to its folder

    QTest::newRow("brackets") << QByteArray("photo [1].png") << false;
    QTest::newRow("a semicolon") << QByteArray("a;b.png") << false;
    QTest::newRow("a folder through a link") << QByteArray("holiday [2].png") << true;
}

// Dolphin's thumbnails are named by KIO's spelling of the canonical path, which leaves "[",
// "]" and ";" as they are where GLib escapes them: both are looked for.
void TestDesktopCopies::findsThumbnailsAsKioNamesThem()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, throughLink);

    DesktopHome h;
    const QByteArray file = h.file(h.home + "/Pictures/" + name);
    QVERIFY(kioThumbnailName(file) != thumbnailName(file));
    const QByteArray byKio = h.file(h.cache + "/thumbnails/large/" + kioThumbnailName(file), "PNG by Dolphin");
    const QByteArray byGnome = h.thumbnailOf(file);
    QByteArray chosen = file;
    if (throughLink) {
        QVERIFY(::symlink("Pictures", (h.home + "/pics").constData()) == 0);
        chosen = h.home + "/pics/" + name;
    }

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({chosen}, QStringLiteral("hint")), 0);
    QVERIFY2(answerer.seen.first().text.endsWith(QStringLiteral("\nand its 2 thumbnail(s)")),
             qPrintable(answerer.seen.first().text));
    QVERIFY(!exists(file));
    QVERIFY(!exists(byKio));
    QVERIFY(!exists(byGnome));
}

// A thumbnailer that finishes, or an application that records the file, while the question
// is up: what they made goes too, looked up again when the file goes.
void TestDesktopCopies::takesCopiesMadeWhileAsked()
{
    DesktopHome h;
    const QByteArray file = h.file(h.home + "/Pictures/new.png");
    QByteArrayList made;
    BoxAnswerer answerer(QStringLiteral("yes"));
    answerer.whileAsked = [&] {
        made = {h.thumbnailOf(file, "large"), h.kdeRecord("new.png", "file:$HOME/Pictures/new.png")};
        h.list({file});
    };
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), 0);
    QCOMPARE(made.size(), 2);
    for (const QByteArray &copy : made)
        QVERIFY2(!exists(copy), copy.constData());
    QVERIFY(!h.listed(file));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.last().informative,
             QStringLiteral("1 file(s) removed, 4 bytes overwritten.\n"
                            "Also removed: 1 thumbnail(s) and 2 record(s) of recent files."));
}

QTEST_MAIN(TestDesktopCopies)
#include "tst_desktopcopies.moc"
