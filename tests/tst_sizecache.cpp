// A trash folder's size cache: kept in step with what a removal took, and one too large to read
// (SizeCache); a damaged one in a removal, overwritten where it holds data, or left and said
// (TrashCaches).
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "testsupport.h"
#include "trash/sizecache.h"
#include "trash/trashfolders.h"
#include "trashsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

QByteArray readRaw(const QByteArray &path)
{
    return readFile(QFile::decodeName(path));
}

} // namespace

class TestSizeCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSizeCacheInStep_data();
    void keepsTheSizeCacheInStep();
    void damagedSizeCache_data();
    void damagedSizeCache();
    void cancelHoldsInADamagedSizeCache();
};

void TestSizeCache::keepsTheSizeCacheInStep_data()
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

void TestSizeCache::keepsTheSizeCacheInStep()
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

void TestSizeCache::damagedSizeCache_data()
{
    QTest::addColumn<QByteArray>("volume"); // a tmpfs of its own on the home, when not empty
    QTest::addColumn<qint64>("data");       // bytes written at its start
    QTest::addColumn<qint64>("size");       // its length, holes after the data
    QTest::addColumn<QString>("asked");     // %1: the cache's path
    QTest::addColumn<QString>("said");

    const QString removed = QStringLiteral("%1 was damaged (no plain file, or too large to read) and was removed.");
    // Too large to read, as no file manager writes it: never read, its data overwritten and
    // its holes left alone, however little room there is.
    QTest::newRow("too large, all holes") << QByteArray() << qint64(0) << qint64(64 << 20)
                                          << "The size cache %1 is damaged: it will be removed, and the 0 bytes it "
                                             "holds overwritten."
                                          << removed;
    QTest::newRow("3 GB of holes on a small volume")
        << QByteArray("size=8m") << qint64(1 << 20) << (qint64(3) << 30)
        << "The size cache %1 is damaged: it will be removed, and the 1.0 MB it holds overwritten." << removed;
    // More than a cache's worth of data is not taken on.
    QTest::newRow("holding too much") << QByteArray("size=100m") << qint64(65 << 20) << qint64(65 << 20)
                                      << "The size cache %1 is damaged and holds more than 67.1 MB: it will be left "
                                         "as it is."
                                      << "%1 is damaged (too large to read) and was left as it is.";
}

void TestSizeCache::damagedSizeCache()
{
    QFETCH(QByteArray, volume);
    QFETCH(qint64, data);
    QFETCH(qint64, size);
    QFETCH(QString, asked);
    QFETCH(QString, said);

    TrashHome t;
    if (!volume.isEmpty() && !t.mountTmpfs(volume.constData()))
        QSKIP("mounting needs root");
    t.fill();
    const QByteArray cache = t.trash + "/directorysizes";
    QVERIFY(writeRawFile(cache, QByteArray(int(data), 'x')));
    QVERIFY(::truncate(cache.constData(), size) == 0);
    // Still open after the removal: what became of its data.
    QFile kept(QFile::decodeName(cache));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    struct stat before;
    QVERIFY(::fstat(kept.handle(), &before) == 0);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({"trash:///a%20b"}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    const QString path = QFile::decodeName(cache);
    QVERIFY2(answerer.seen.at(0).informative.contains(asked.arg(path)), qPrintable(answerer.seen.at(0).informative));
    QVERIFY2(answerer.seen.at(1).informative.contains(said.arg(path)), qPrintable(answerer.seen.at(1).informative));
    QVERIFY(!namesIn(t.trash + "/files").contains("a b"));
    QVERIFY(!namesIn(t.trash + "/info").contains("a b.trashinfo"));
    const bool stays = said.endsWith(QLatin1String("left as it is."));
    QCOMPARE(QFileInfo::exists(path), stays);
    struct stat after;
    QVERIFY(::fstat(kept.handle(), &after) == 0);
    QCOMPARE(after.st_size, before.st_size);
    QVERIFY(after.st_blocks <= before.st_blocks);
    const QByteArray start = kept.read(qMin<qint64>(data, 1 << 20));
    QCOMPARE(start, QByteArray(start.size(), stays ? 'x' : '\0'));
    for (const QString &file : t.stub.files())
        QVERIFY2(!file.endsWith(QLatin1String("directorysizes")), qPrintable(file));
}

// A cancel holds while a damaged size cache is being overwritten: it is left, and said.
void TestSizeCache::cancelHoldsInADamagedSizeCache()
{
    TrashHome t;
    if (!t.mountTmpfs("size=100m"))
        QSKIP("mounting needs root");
    t.fill();
    const QByteArray cache = t.trash + "/directorysizes";
    QVERIFY(writeRawFile(cache, QByteArray(60 << 20, 'x')));

    BoxAnswerer answerer(QStringLiteral("yes"));
    bool pressed = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<ShredDialog *>(QApplication::activeModalWidget());
        if (!pressed && dialog && dialog->worker()->progress().name == "directorysizes") {
            QTest::keyClick(dialog, Qt::Key_Escape);
            pressed = true;
        }
    });
    look.start(2);
    QCOMPARE(runRemoval({"trash:///a%20b"}, QStringLiteral("hint")), 1);
    QVERIFY(pressed);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.at(1).text.startsWith(QStringLiteral("Stopped: 1 file(s) removed")),
             qPrintable(answerer.seen.at(1).text));
    QVERIFY2(answerer.seen.at(1).informative.contains(
                 QStringLiteral("%1 is damaged (too large to read) and was left as it is.").arg(QFile::decodeName(cache))),
             qPrintable(answerer.seen.at(1).informative));
    QCOMPARE(QFileInfo(QFile::decodeName(cache)).size(), qint64(60 << 20));
}

QTEST_MAIN(TestSizeCache)
#include "tst_sizecache.moc"
