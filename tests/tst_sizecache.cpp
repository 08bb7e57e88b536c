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

#include <fcntl.h>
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
    void measuresWhatADamagedCacheHolds_data();
    void measuresWhatADamagedCacheHolds();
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
    // A name ends at no NUL: "kept folder" is another item.
    QTest::newRow("a NUL in a name") << QByteArray("4096 1700000000000 kept%20folder\n1 1700000000000 kept%20folder%00x\n")
                                     << QByteArrayList() << false << int(SizeCache::Upkeep::Rewritten)
                                     << QByteArray("4096 1700000000000 kept%20folder\n");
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

void TestSizeCache::measuresWhatADamagedCacheHolds_data()
{
    QTest::addColumn<QByteArray>("cache");     // "FILE", "LINK" (to a large file), "FOLDER", "FIFO"; empty: none
    QTest::addColumn<QList<qint64>>("pieces"); // where its data is: offset, length, offset, length...
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("overLimit");
    QTest::addColumn<qint64>("data"); // -1: not looked at

    const qint64 mib = 1 << 20;
    const qint64 limit = SizeCache::maxSize;
    QTest::newRow("none") << QByteArray() << QList<qint64>() << qint64(0) << false << false << qint64(0);
    QTest::newRow("as large as a cache may be") << QByteArray("FILE") << QList<qint64>{0, mib} << limit << false << false
                                                << qint64(0);
    // Too large to read: what it holds is what is overwritten, never its holes.
    QTest::newRow("larger, all holes") << QByteArray("FILE") << QList<qint64>() << limit + 1 << true << false << qint64(0);
    QTest::newRow("larger, all data") << QByteArray("FILE") << QList<qint64>{0, 17 * mib} << 17 * mib << true << false
                                      << 17 * mib;
    QTest::newRow("data at both ends, a hole between")
        << QByteArray("FILE") << QList<qint64>{0, mib, 40 * mib, mib} << 41 * mib << true << false << 2 * mib;
    // More than a cache's worth of data is not taken on: it stays.
    QTest::newRow("more data than is ever overwritten")
        << QByteArray("FILE") << QList<qint64>{0, SizeCache::maxOverwritten + mib} << SizeCache::maxOverwritten + mib << true
        << true << qint64(-1);
    // Only a regular file by that name is the cache, never what a link leads to.
    QTest::newRow("a link to a large file") << QByteArray("LINK") << QList<qint64>{0, 17 * mib} << 17 * mib << false << false
                                            << qint64(0);
    QTest::newRow("a folder") << QByteArray("FOLDER") << QList<qint64>() << qint64(0) << false << false << qint64(0);
    QTest::newRow("a named pipe") << QByteArray("FIFO") << QList<qint64>() << qint64(0) << false << false << qint64(0);
}

// A cache too large to read is looked at through the trash folder's handle before the question:
// whether it is one, and what of it is data on the disk.
void TestSizeCache::measuresWhatADamagedCacheHolds()
{
    QFETCH(QByteArray, cache);
    QFETCH(QList<qint64>, pieces);
    QFETCH(qint64, size);
    QFETCH(bool, damaged);
    QFETCH(bool, overLimit);
    QFETCH(qint64, data);

    QTemporaryDir dir;
    const QByteArray trash = QFile::encodeName(dir.filePath(QStringLiteral("Trash")));
    for (const char *folder : {"", "/files", "/elsewhere"})
        QVERIFY(::mkdir((trash + folder).constData(), 0700) == 0);
    const QByteArray file = trash + "/directorysizes";
    const QByteArray written = cache == "LINK" ? trash + "/elsewhere/large" : file;
    if (cache == "FILE" || cache == "LINK") {
        const int fd = ::open(written.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const QByteArray block(1 << 20, 'x');
        bool ok = true;
        for (int i = 0; i + 1 < pieces.size(); i += 2) {
            for (qint64 at = 0; ok && at < pieces.at(i + 1); at += block.size())
                ok = ::pwrite(fd, block.constData(), size_t(block.size()), off_t(pieces.at(i) + at)) == block.size();
        }
        ok = ok && ::ftruncate(fd, off_t(size)) == 0;
        ::close(fd);
        QVERIFY(ok);
    }
    if (cache == "LINK")
        QVERIFY(::symlink("elsewhere/large", file.constData()) == 0);
    else if (cache == "FOLDER")
        QVERIFY(::mkdir(file.constData(), 0700) == 0);
    else if (cache == "FIFO")
        QVERIFY(::mkfifo(file.constData(), 0600) == 0);
    const TrashFolders folders(trash, {}, ::getuid());
    const TrashFolders::Folder &held = folders.held().front();

    const SizeCache::Damage damage = SizeCache(held.trash, held.files).damage();
    QCOMPARE(damage.damaged, damaged);
    QCOMPARE(damage.overLimit, overLimit);
    if (data >= 0)
        QCOMPARE(damage.data, data);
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
