// What of the desktop's copies of a removed file stays, and is said: a copy that can't be
// overwritten, a list that is damaged, what can't be reached or changed, a copy with other names,
// a cache that does not answer. A copy that stays never stops the removal.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "desktop/fileuri.h"
#include "desktopsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

QString lines(const QStringList &said)
{
    return said.join(QLatin1Char('\n'));
}

} // namespace

class TestCopiesLeft : public QObject
{
    Q_OBJECT

private slots:
    void saysWhatOfTheDesktopStays_data();
    void saysWhatOfTheDesktopStays();
    void saysWhatIsOutOfReach_data();
    void saysWhatIsOutOfReach();
    void removesEveryChosenFileWhenACopyStays_data();
    void removesEveryChosenFileWhenACopyStays();
    void countsCopiesWithOtherNamesApart();
    void asksWhileTheCacheIsSilent();
};

void TestCopiesLeft::saysWhatOfTheDesktopStays_data()
{
    QTest::addColumn<bool>("damagedList");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");

    // The thumbnail's overwrite fails: it stays, and the outcome says so; the file goes all the same.
    QTest::newRow("a thumbnail that can't be overwritten") << false << 1
                                                           << "Not everything was removed: some of it was left as it is.";
    // A list GTK would not write is not ours to rewrite: it stays, and both boxes say so.
    QTest::newRow("a damaged list") << true << 0 << "Moving off successful";
}

void TestCopiesLeft::saysWhatOfTheDesktopStays()
{
    QFETCH(bool, damagedList);
    QFETCH(int, status);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QByteArray base = QFile::encodeName(dir.path());
    const CacheAndDataHomes homes(base + "/cache", base + "/data");
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("cache/thumbnails/large"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
    const QByteArray file = base + "/picture.png";
    QVERIFY(writeRawFile(file));
    const QByteArray thumbnail = base + "/cache/thumbnails/large/" + thumbnailName(file);
    QVERIFY(writeRawFile(thumbnail, "PNG"));
    const QByteArray list = base + "/data/recently-used.xbel";
    const QByteArray damaged = "<xbel><bookmark href=\"" + fileUri(file) + "\">";
    if (damagedList)
        QVERIFY(writeRawFile(list, damaged));
    else
        stub.set("SHRED_STUB_FAIL", "/thumbnails/");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), status);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(file)));
    QVERIFY2(answerer.seen.last().text.startsWith(outcome), qPrintable(answerer.seen.last().text));
    if (status != 0)
        QVERIFY2(answerer.seen.last().informative.contains(
                     QStringLiteral("%1 shows or names a removed file, and could not be removed.").arg(QFile::decodeName(thumbnail))),
                 qPrintable(answerer.seen.last().informative));
    const QString said = QStringLiteral("The list of recent files %1 is damaged").arg(QFile::decodeName(list));
    QCOMPARE(answerer.seen.first().informative.contains(said), damagedList);
    QCOMPARE(answerer.seen.last().informative.contains(said), damagedList);
    QCOMPARE(QFileInfo::exists(QFile::decodeName(thumbnail)), !damagedList);
    if (damagedList)
        QCOMPARE(readFile(QFile::decodeName(list)), damaged);
}

void TestCopiesLeft::saysWhatIsOutOfReach_data()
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
void TestCopiesLeft::saysWhatIsOutOfReach()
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

void TestCopiesLeft::removesEveryChosenFileWhenACopyStays_data()
{
    QTest::addColumn<bool>("lockedFolder"); // else shred fails on the thumbnail
    QTest::addColumn<QString>("asked");     // in the question, where it is known beforehand

    QTest::newRow("its overwrite fails") << false << QString();
    QTest::newRow("its folder immutable")
        << true << "1 thumbnail(s) or record(s) of recent files can't be removed: you may not change the folders that "
                   "hold them.";
}

// A thumbnail that can't be removed is said and left; every chosen file goes all the same.
void TestCopiesLeft::removesEveryChosenFileWhenACopyStays()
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
void TestCopiesLeft::countsCopiesWithOtherNamesApart()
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
void TestCopiesLeft::asksWhileTheCacheIsSilent()
{
    if (!inOwnMountNamespace()) {
        int status;
        QByteArray output;
        if (!runInOwnMountNamespace(QStringLiteral("asksWhileTheCacheIsSilent"), &status, &output))
            QSKIP("needs root and unshare, for a mount namespace of its own");
        QVERIFY2(status == 0, output.constData());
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

QTEST_MAIN(TestCopiesLeft)
#include "tst_copiesleft.moc"
