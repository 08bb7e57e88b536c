// What the desktop keeps of a removed file, in whole removals: thumbnails in GNOME's and KDE's
// spellings, KDE's records in every form KDE writes, GTK's list; what names a file that exists
// stays, what can't be reached is said, and a copy that stays never stops the removal.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "desktop/fileuri.h"
#include "removal/removalflow.h"
#include "testsupport.h"
#include "trash/trashflow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

bool exists(const QByteArray &path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0;
}

// The name KIO gives a thumbnail: the MD5 of the canonical path's URI as QUrl encodes it.
QByteArray kioThumbnailName(const QByteArray &path)
{
    const QString canonical = QFileInfo(QFile::decodeName(path)).canonicalFilePath();
    const QByteArray uri = QUrl::fromLocalFile(canonical).toEncoded(QUrl::RemovePassword | QUrl::FullyEncoded);
    return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
}

// A home of the test's own, with the desktop's copies of files made in it where GNOME and KDE
// make them: thumbnails in ~/.cache/thumbnails, KDE's records in ~/.local/share/RecentDocuments,
// GTK's list in ~/.local/share/recently-used.xbel.
struct DesktopHome
{
    DesktopHome()
        : stub(dir.filePath(QStringLiteral("log")))
        , root(QFile::encodeName(dir.path()))
        , home(root + "/home")
        , cache(home + "/.cache")
        , data(home + "/.local/share")
        , homeOverride(QFile::decodeName(home))
    {
        for (const QByteArray &folder : {cache + "/thumbnails/normal", cache + "/thumbnails/large", data + "/RecentDocuments"})
            QDir().mkpath(QFile::decodeName(folder));
    }

    // A file at the absolute `path`, its folders made.
    QByteArray file(const QByteArray &path, const QByteArray &contents = "data") const
    {
        QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
        writeRawFile(path, contents);
        return path;
    }

    QByteArray thumbnailOf(const QByteArray &path, const char *size = "normal") const
    {
        return file(cache + "/thumbnails/" + size + '/' + thumbnailName(path), "PNG of " + path);
    }

    // A record as KIO writes it: `url` is its URL entry as it stands in the file.
    QByteArray kdeRecord(const QByteArray &name, const QByteArray &url) const
    {
        return file(data + "/RecentDocuments/" + name + ".desktop",
                    "[Desktop Entry]\nIcon=text-plain\nName=" + name + "\nType=Link\nURL[$e]=" + url
                        + "\nX-KDE-LastOpenedWith=org.kde.kate\n");
    }

    QByteArray listPath() const { return data + "/recently-used.xbel"; }

    // GTK's list, naming `paths`.
    void list(const QByteArrayList &paths) const
    {
        QByteArray xbel = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
                          "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n>";
        for (const QByteArray &path : paths)
            xbel += "\n  <bookmark href=\"" + fileUri(path) + "\" added=\"2027-01-02T09:12:01Z\">\n    <info/>\n  </bookmark>";
        file(listPath(), xbel + "\n</xbel>\n");
    }

    bool listed(const QByteArray &path) const
    {
        return readFile(QFile::decodeName(listPath())).contains("href=\"" + fileUri(path) + '"');
    }

    QTemporaryDir dir;
    ShredStub stub;
    const QByteArray root;
    const QByteArray home;
    const QByteArray cache;
    const QByteArray data;
    HomeOverride homeOverride;
};

QString lines(const QStringList &said)
{
    return said.join(QLatin1Char('\n'));
}

} // namespace

class TestDesktopCopies : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatShowsAFileOutsideTheTrash_data();
    void keepsWhatShowsAFileOutsideTheTrash();
    void readsKdesRecordsInEveryForm_data();
    void readsKdesRecordsInEveryForm();
    void findsThumbnailsAsKioNamesThem_data();
    void findsThumbnailsAsKioNamesThem();
    void takesCopiesMadeWhileAsked();
    void saysWhatIsOutOfReach_data();
    void saysWhatIsOutOfReach();
    void removesEveryChosenFileWhenACopyStays_data();
    void removesEveryChosenFileWhenACopyStays();
    void countsCopiesWithOtherNamesApart();
    void asksWhileTheCacheIsSilent();
};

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

void TestDesktopCopies::saysWhatIsOutOfReach_data()
{
    QTest::addColumn<QByteArray>("linked"); // under the home, made a link to a folder or file elsewhere
    QTest::addColumn<int>("listSize");     // GTK's list made this large (0: left as it is)
    QTest::addColumn<bool>("othersList");  // GTK's list another user's
    QTest::addColumn<QString>("said");     // in the question and the outcome
    QTest::addColumn<int>("status");

    // Not followed, and not passed over in silence: it may hold thumbnails of the file.
    QTest::newRow("the thumbnail folder a link") << QByteArray(".cache/thumbnails") << 0 << false
                                                 << "The thumbnail folder %1/.cache/thumbnails is a link" << 1;
    QTest::newRow("a folder of one size a link") << QByteArray(".cache/thumbnails/large") << 0 << false
                                                 << "The thumbnail folder %1/.cache/thumbnails/large is a link" << 1;
    QTest::newRow("KDE's records a link") << QByteArray(".local/share/RecentDocuments") << 0 << false
                                          << "The folder of recent documents %1/.local/share/RecentDocuments is a link"
                                          << 1;
    // GTK's list: read where it can be, so that what stays in it is known.
    QTest::newRow("the list a link") << QByteArray(".local/share/recently-used.xbel") << 0 << false
                                     << "The list of recent files %1/.local/share/recently-used.xbel is a link" << 1;
    QTest::newRow("the list too large") << QByteArray() << 65 * 1024 * 1024 << false
                                        << "The list of recent files %1/.local/share/recently-used.xbel is larger than"
                                        << 0;
    QTest::newRow("the list another user's")
        << QByteArray() << 0 << true << "The list of recent files %1/.local/share/recently-used.xbel belongs to another user"
        << 1;
}

// What could not be looked at, or can't be changed, is named in the question and in the
// outcome, with its reason; the outcome is no plain success while it may show the file, or is
// known to name it.
void TestDesktopCopies::saysWhatIsOutOfReach()
{
    QFETCH(QByteArray, linked);
    QFETCH(int, listSize);
    QFETCH(bool, othersList);
    QFETCH(QString, said);
    QFETCH(int, status);
    if (othersList && ::geteuid() != 0)
        QSKIP("needs root, to give the list to another user");

    DesktopHome h;
    const QByteArray file = h.file(h.home + "/Pictures/holiday.png");
    h.list({file});
    if (listSize > 0)
        QVERIFY(::truncate(h.listPath().constData(), listSize) == 0);
    if (othersList)
        QVERIFY(::chown(h.listPath().constData(), 65534, 65534) == 0);
    QByteArray kept;
    if (!linked.isEmpty()) {
        const QByteArray path = h.home + '/' + linked;
        const QByteArray elsewhere = h.root + "/dotfiles/" + linked.mid(linked.lastIndexOf('/') + 1);
        QDir().mkpath(QFileInfo(QFile::decodeName(elsewhere)).path());
        QVERIFY(QFile::rename(QFile::decodeName(path), QFile::decodeName(elsewhere)));
        QVERIFY(::symlink(elsewhere.constData(), path.constData()) == 0);
        if (linked.endsWith("thumbnails"))
            kept = h.file(elsewhere + "/normal/" + thumbnailName(file));
        else if (linked.endsWith("large"))
            kept = h.file(elsewhere + '/' + thumbnailName(file));
        else if (linked.endsWith("RecentDocuments"))
            kept = h.file(elsewhere + "/holiday.png.desktop",
                          "[Desktop Entry]\nType=Link\nURL[$e]=file:$HOME/Pictures/holiday.png\n");
        else
            kept = elsewhere;
    }
    const QByteArray list = readFile(QFile::decodeName(h.listPath()));

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), status);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(!exists(file));
    const QString line = said.arg(QFile::decodeName(h.home));
    QVERIFY2(answerer.seen.first().informative.contains(line), qPrintable(answerer.seen.first().informative));
    QVERIFY2(answerer.seen.last().informative.contains(line), qPrintable(answerer.seen.last().informative));
    QCOMPARE(answerer.seen.last().text, status == 0 ? QStringLiteral("Moving off successful")
                                                    : QStringLiteral("Not everything was removed: some of it was left as it is."));
    if (!kept.isEmpty())
        QVERIFY2(exists(kept), kept.constData());
    // A list left as it is keeps every byte.
    if (said.contains(QLatin1String("The list of recent files")))
        QCOMPARE(readFile(QFile::decodeName(h.listPath())), list);
    else
        QVERIFY(!h.listed(file));
}

void TestDesktopCopies::removesEveryChosenFileWhenACopyStays_data()
{
    QTest::addColumn<bool>("lockedFolder"); // else shred fails on the thumbnail
    QTest::addColumn<QString>("asked");     // in the question, where it is known beforehand

    QTest::newRow("its overwrite fails") << false << QString();
    QTest::newRow("its folder immutable")
        << true << "1 thumbnail(s) or record(s) of recent files can't be removed: you may not change the folders that "
                   "hold them.";
}

// A thumbnail that can't be removed is said and left; every chosen file goes all the same.
void TestDesktopCopies::removesEveryChosenFileWhenACopyStays()
{
    QFETCH(bool, lockedFolder);
    QFETCH(QString, asked);

    DesktopHome h;
    const QByteArray first = h.file(h.home + "/Pictures/a.png");
    const QByteArray second = h.file(h.home + "/Pictures/b.png");
    const QByteArray stays = h.thumbnailOf(first);
    const QByteArray goes = h.thumbnailOf(second, "large");
    // Made immutable as root alone may; as it was again however the test ends.
    struct Unlock
    {
        QByteArray folder;
        ~Unlock()
        {
            if (!folder.isEmpty())
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), QFile::decodeName(folder)});
        }
    } unlock;
    if (lockedFolder) {
        const QByteArray folder = h.cache + "/thumbnails/normal";
        if (::geteuid() != 0 || QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), QFile::decodeName(folder)}) != 0)
            QSKIP("needs root, and a file system that keeps the immutable flag");
        unlock.folder = folder;
    } else {
        h.stub.set("SHRED_STUB_FAIL", thumbnailName(first));
    }

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({first, second}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().informative.contains(QStringLiteral("can't be removed")), !asked.isEmpty());
    if (!asked.isEmpty())
        QVERIFY2(answerer.seen.first().informative.contains(asked), qPrintable(answerer.seen.first().informative));
    QVERIFY(!exists(first));
    QVERIFY(!exists(second));
    QVERIFY(!exists(goes));
    QVERIFY(exists(stays));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("Not everything was removed: some of it was left as it is."));
    QVERIFY2(answerer.seen.last().informative.startsWith(QStringLiteral("2 file(s) removed, 8 bytes overwritten.\n")),
             qPrintable(answerer.seen.last().informative));
    QVERIFY2(answerer.seen.last().informative.contains(
                 QStringLiteral("%1 shows or names a removed file, and could not be removed").arg(QFile::decodeName(stays))),
             qPrintable(answerer.seen.last().informative));
}

// A thumbnail with a second name: its contents stay under that name, which is said of the
// thumbnail, not of the chosen file, which was overwritten.
void TestDesktopCopies::countsCopiesWithOtherNamesApart()
{
    DesktopHome h;
    const QByteArray file = h.file(h.home + "/Pictures/a.png");
    const QByteArray thumbnail = h.thumbnailOf(file);
    QVERIFY(::link(thumbnail.constData(), (h.home + "/backup.png").constData()) == 0);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const QString outcome = lines({answerer.seen.last().text, answerer.seen.last().informative});
    QVERIFY2(!outcome.contains(QStringLiteral("other names; their contents were not overwritten")), qPrintable(outcome));
    QVERIFY2(outcome.startsWith(QStringLiteral("Not everything was removed: some of it was left as it is.\n"
                                               "1 file(s) removed, 4 bytes overwritten.\n")),
             qPrintable(outcome));
    QVERIFY2(outcome.contains(QStringLiteral("%1 shows or names a removed file, and has other names: its contents stay "
                                             "under them.")
                                  .arg(QFile::decodeName(thumbnail))),
             qPrintable(outcome));
    QVERIFY(!exists(thumbnail));
    QCOMPARE(readFile(QFile::decodeName(h.home + "/backup.png")), "PNG of " + file);
}

// The cache on a file system that does not answer (its FUSE program stopped): the question
// comes up all the same, and names the folder that could not be looked at. In a mount
// namespace of its own: the test runs itself again inside `unshare -m`, where nothing else
// running sees the silent mount.
void TestDesktopCopies::asksWhileTheCacheIsSilent()
{
    if (qEnvironmentVariableIsEmpty("TST_DESKTOPCOPIES_IN_NAMESPACE")) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QProcess self;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TST_DESKTOPCOPIES_IN_NAMESPACE"), QStringLiteral("1"));
        self.setProcessEnvironment(environment);
        self.setProcessChannelMode(QProcess::MergedChannels);
        self.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("--propagation"),
                                               QStringLiteral("private"), QCoreApplication::applicationFilePath(),
                                               QStringLiteral("asksWhileTheCacheIsSilent")});
        QVERIFY(self.waitForFinished(120000));
        QVERIFY2(self.exitCode() == 0, self.readAll().constData());
        return;
    }
    DesktopHome h;
    const QByteArray file = h.file(h.home + "/Pictures/holiday.png");
    // The toolkit looks at fonts once, and keeps what it found: here, before the cache goes
    // silent, as purgex keeps its own look away from a silent cache before it starts.
    QVERIFY(!QFontInfo(QApplication::font()).family().isEmpty());
    const QString backing = h.dir.filePath(QStringLiteral("backing"));
    const QByteArray silent = h.root + "/silent";
    QVERIFY(QDir().mkpath(backing + QStringLiteral("/thumbnails/normal")) && QDir().mkpath(QFile::decodeName(silent)));
    QuirkMount mount(backing, QFile::decodeName(silent));
    QVERIFY(mount.isMounted());
    // This process is the namespace's own: nothing after it sees the variable.
    qputenv("XDG_CACHE_HOME", silent);
    mount.stop();

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(!exists(file));
    const QString said = QStringLiteral("The cache folder %1 did not answer").arg(QFile::decodeName(silent));
    QVERIFY2(answerer.seen.first().informative.contains(said), qPrintable(answerer.seen.first().informative));
    QVERIFY2(answerer.seen.last().informative.contains(said), qPrintable(answerer.seen.last().informative));
}

QTEST_MAIN(TestDesktopCopies)
#include "tst_desktopcopies.moc"
