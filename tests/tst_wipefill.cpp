// The fill of a file system's free space (FreeSpaceWiper) on loop-mounted images of real file
// systems, as root, and what it reaches: what was removed the ordinary way is no longer readable
// afterwards (in blocks, in inodes, in btrfs's metadata), the space is free again and nothing is
// left.
#include "boxanswerer.h"
#include "testsupport.h"
#include "wipe/filesystemfacts.h"
#include "wipe/freespacewiper.h"
#include "wipe/wipeflow.h"
#include "wipesupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace purgex;

class TestWipeFill : public QObject
{
    Q_OBJECT

private slots:
    void overwritesWhatWasRemoved_data();
    void overwritesWhatWasRemoved();
    void announcesWhatBtrfsLetsBeWritten();
    void takesTheFreeInodesOfInlineData_data();
    void takesTheFreeInodesOfInlineData();
    void reachesSmallFilesInBtrfsMetadata();
};

void TestWipeFill::overwritesWhatWasRemoved_data()
{
    QTest::addColumn<QString>("kind");
    // Whether none of the removed files can be read afterwards; elsewhere no more than after
    // sfill as root.
    QTest::addColumn<bool>("none");
    // Whether it still calls some space free when no write gets any more (ext4's reserved
    // clusters, btrfs's reserve for its metadata).
    QTest::addColumn<bool>("keepsSome");
    // What the question calls it: what the volume is, not only how it is mounted.
    QTest::addColumn<QString>("shownType");

    QTest::newRow("ext4") << "ext4" << false << true << "ext4";
    // It keeps the first blocks of each allocation group, and a reserve, out of its count of
    // free blocks: what no write reaches is named all the same.
    QTest::newRow("xfs") << "xfs" << false << true << "xfs";
    // FUSE, as removable media are mounted where the kernel has no exFAT.
    QTest::newRow("exFAT through FUSE") << "exfat-fuse" << true << false << "exfat (fuseblk)";
    // Compressed: zeros would be stored as nothing.
    QTest::newRow("btrfs, compress-force=zstd") << "btrfs" << true << true << "btrfs";
}

void TestWipeFill::overwritesWhatWasRemoved()
{
    QFETCH(QString, kind);
    QFETCH(bool, none);
    QFETCH(bool, keepsSome);
    QFETCH(QString, shownType);

    QTemporaryDir dir;
    Volume volume(dir.path(), kind);
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    struct statvfs fileSystem;
    QCOMPARE(::statvfs(QFile::encodeName(volume.mountPoint()).constData(), &fileSystem), 0);
    writeAndRemoveMarkedFiles(volume.mountPoint(), qint64(fileSystem.f_bavail) * qint64(fileSystem.f_frsize));
    const QStringList before = QDir(volume.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const qint64 freeBefore = freeBlocks(volume.mountPoint());
    volume.unmount();
    // The test can fail: the removed files are there to be read.
    QCOMPARE(readableFiles(volume.image()), markedFiles);

    // What purgex's fill leaves, and where some may stay, what sfill (secure-delete, one pass of
    // random data) leaves as root, each on a copy of the image. Nothing is trimmed: on a loop
    // device that would punch holes into the image where a fill left something. (sfill overruns
    // its heap on a long path: it is given a short one.)
    qint64 sfillBlocks = 0;
    int sfillLeft = 0;
    if (!none) {
        const QString sfillCopy = dir.filePath(QStringLiteral("sfill"));
        QVERIFY(QDir().mkpath(sfillCopy));
        Volume plain(sfillCopy, kind, volume.image());
        QVERIFY2(plain.reason().isEmpty(), qPrintable(plain.reason()));
        QProcess sfill;
        sfill.setWorkingDirectory(sfillCopy);
        sfill.start(QStringLiteral("sfill"), {QStringLiteral("-f"), QStringLiteral("-l"), QStringLiteral("-l"), kind});
        if (!sfill.waitForFinished(300000) || sfill.exitStatus() != QProcess::NormalExit)
            QSKIP("sfill is missing (secure-delete)");
        plain.unmount();
        sfillBlocks = markedBlocks(plain.image());
        sfillLeft = readableFiles(plain.image());
    }
    const QString oursCopy = dir.filePath(QStringLiteral("purgex"));
    QVERIFY(QDir().mkpath(oursCopy));
    Volume ours(oursCopy, kind, volume.image());
    QVERIFY2(ours.reason().isEmpty(), qPrintable(ours.reason()));
    // What the file system says it keeps for itself, before the fill.
    const qint64 ownReserve = FileSystemFacts::of(QFile::encodeName(ours.mountPoint())).ownReserve;
    qint64 keptFree = 0;
    {
        // Its folder held no longer once it has filled: the copy can go.
        const std::unique_ptr<FreeSpaceWiper> fill = fillWithoutTrim(ours.mountPoint());
        QCOMPARE(fill->state(), int(Ok));
        keptFree = fill->keptFree();
    }
    ours.unmount();
    const qint64 blocks = markedBlocks(ours.image());
    qInfo("%d of %d removed files readable afterwards, %lld blocks, %lld bytes named as kept (the file system's own: "
          "%lld)%s", readableFiles(ours.image()), markedFiles, blocks, keptFree, ownReserve,
          none ? "" : qPrintable(QStringLiteral("; %1 files, %2 blocks after sfill").arg(sfillLeft).arg(sfillBlocks)));
    // Which blocks stay unwritten where a file system keeps some out of every fill's reach is
    // the file system's choice (sfill's many files give it folders' blocks to write there):
    // purgex leaves no more than sfill beyond what it names as kept.
    QVERIFY2(none ? blocks == 0 : blocks * 4096 <= sfillBlocks * 4096 + keptFree,
             qPrintable(QStringLiteral("%1 blocks readable, %2 after sfill, %3 bytes named as kept")
                            .arg(blocks).arg(sfillBlocks).arg(keptFree)));
    // And what it names is what the file system keeps, not what the fill left out: it went on
    // to the end. Of XFS's only its reserve and what it sets aside in each group can be told
    // beforehand, not what it keeps for its trees (more where it has more of them).
    const qint64 slack = kind == QLatin1String("xfs") ? ownReserve / 2 : ownReserve / 8;
    if (!none)
        QVERIFY2(keptFree <= ownReserve + slack + (1 << 20),
                 qPrintable(QStringLiteral("%1 bytes named as kept, %2 the file system's own").arg(keptFree).arg(ownReserve)));

    // The whole of it on the volume itself: the question, the outcome, the space back.
    QVERIFY(volume.mount());
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runWipeFreeSpace(QFile::encodeName(volume.mountPoint())), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("\n%1 on /dev/loop").arg(shownType)),
             qPrintable(answerer.seen.first().text));
    QVERIFY2(answerer.seen.at(1).text.contains(QStringLiteral("of free space overwritten on ") + volume.mountPoint()),
             qPrintable(answerer.seen.at(1).text));
    // What stayed free when nothing more could be written is named, where there was any.
    const QRegularExpressionMatch kept =
        QRegularExpression(QStringLiteral("^([1-9][0-9.]*) ([kMG])B that the file system keeps for itself could "
                                          "not be overwritten\\.$"),
                           QRegularExpression::MultilineOption)
            .match(answerer.seen.at(1).informative);
    QCOMPARE(kept.hasMatch(), keepsSome);
    // XFS counts its reserve as neither used nor free: it is named all the same, in the question
    // too.
    if (kind == QLatin1String("xfs")) {
        QVERIFY2(answerer.seen.first().informative.contains(
                     QRegularExpression(QStringLiteral("^At least [1-9][0-9.]* MB that xfs keeps for itself can't be "
                                                       "overwritten, not even by root\\.$"),
                                        QRegularExpression::MultilineOption)),
                 qPrintable(answerer.seen.first().informative));
        const double named = kept.captured(1).toDouble()
                             * (kept.captured(2) == QLatin1String("k") ? 1e3 : kept.captured(2) == QLatin1String("M") ? 1e6 : 1e9);
        QByteArray reserve;
        QVERIFY(run(QStringLiteral("xfs_io"), {QStringLiteral("-x"), QStringLiteral("-c"), QStringLiteral("resblks"),
                                               volume.mountPoint()},
                    &reserve));
        const double reserved = reserve.split('\n').value(0).split('=').value(1).trimmed().toDouble() * 4096;
        QVERIFY2(reserved > 0 && named >= reserved,
                 qPrintable(QStringLiteral("%1 named, %2 bytes reserved").arg(kept.captured(0)).arg(reserved)));
    }
    // The space is free again, and nothing is left.
    QCOMPARE(QDir(volume.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before);
    QVERIFY2(freeBlocks(volume.mountPoint()) >= freeBefore - 16,
             qPrintable(QStringLiteral("%1 free blocks, %2 before").arg(freeBlocks(volume.mountPoint())).arg(freeBefore)));
}

// btrfs calls more free than data may take (room for its metadata), for root as for anyone: none
// of it is called root's, and the fill announces what it then writes.
void TestWipeFill::announcesWhatBtrfsLetsBeWritten()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("btrfs"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const FileSystemFacts facts = FileSystemFacts::of(QFile::encodeName(volume.mountPoint()));
    QCOMPARE(facts.reserved, qint64(0));
    const std::unique_ptr<FreeSpaceWiper> wiper = fillWithoutTrim(volume.mountPoint());
    QCOMPARE(wiper->state(), int(Ok));
    QVERIFY2(wiper->written() >= wiper->expected() * 9 / 10 && wiper->written() <= wiper->expected() * 11 / 10,
             qPrintable(QStringLiteral("%1 written, %2 announced").arg(wiper->written()).arg(wiper->expected())));
}

void TestWipeFill::takesTheFreeInodesOfInlineData_data()
{
    QTest::addColumn<int>("inodes"); // that the file system has

    QTest::newRow("few inodes") << 1024;
    // More than a fill holds open (FreeSpaceWiper::inodeFillLimit, or the open files allowed):
    // the rest are taken by empty files in a hidden folder, gone again at the end.
    QTest::newRow("more inodes than a fill holds open") << int(FreeSpaceWiper::inodeFillLimit) + 4096;
}

// ext4 with inline data keeps tiny files in their inodes, which no fill of blocks reaches: the
// fill takes every free inode too, and gives them all back.
void TestWipeFill::takesTheFreeInodesOfInlineData()
{
    QFETCH(int, inodes);

    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4-inline"), QString(), {QStringLiteral("-N"), QString::number(inodes)});
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    writeAndRemoveMarkedFiles(volume.mountPoint(), 0, 100);
    volume.unmount();
    QCOMPARE(readableFiles(volume.image()), markedFiles);
    QVERIFY(volume.mount());
    const QStringList before = QDir(volume.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    struct statvfs fileSystem;
    QCOMPARE(::statvfs(QFile::encodeName(volume.mountPoint()).constData(), &fileSystem), 0);
    const qint64 freeInodes = qint64(fileSystem.f_ffree);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runWipeFreeSpace(QFile::encodeName(volume.mountPoint())), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(!answerer.seen.at(1).informative.contains(QStringLiteral("free inode")),
             qPrintable(answerer.seen.at(1).informative));
    QCOMPARE(QDir(volume.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(::statvfs(QFile::encodeName(volume.mountPoint()).constData(), &fileSystem), 0);
    QCOMPARE(qint64(fileSystem.f_ffree), freeInodes);
    volume.unmount();
    QCOMPARE(readableFiles(volume.image()), 0);
}

// btrfs keeps the contents of small files in its metadata, which no data reaches: the fill
// overwrites that too, and names what it could not.
void TestWipeFill::reachesSmallFilesInBtrfsMetadata()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("btrfs-plain"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    constexpr int files = 1000;
    const QByteArray prefix = "PURGEX-SMALL-";
    for (int file = 0; file < files; ++file) {
        QByteArray content;
        const QByteArray marker = prefix + QByteArray::number(file).rightJustified(4, '0') + '-';
        while (content.size() < 500)
            content += marker;
        writeFile(volume.mountPoint() + QStringLiteral("/small-%1").arg(file), content);
    }
    ::sync();
    for (int file = 0; file < files; ++file)
        QFile::remove(volume.mountPoint() + QStringLiteral("/small-%1").arg(file));
    ::sync();
    // How many of them can still be read off the image.
    const auto readable = [&] {
        QFile image(volume.image());
        if (!image.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray all = image.readAll();
        QSet<QByteArray> seen;
        for (int at = all.indexOf(prefix); at >= 0; at = all.indexOf(prefix, at + 1))
            seen.insert(all.mid(at + prefix.size(), 4));
        return int(seen.size());
    };
    volume.unmount();
    QVERIFY2(readable() > files / 2, qPrintable(QString::number(readable())));
    QVERIFY(volume.mount());
    qint64 left = 0;
    {
        const std::unique_ptr<FreeSpaceWiper> fill = fillWithoutTrim(volume.mountPoint());
        QCOMPARE(fill->state(), int(Ok));
        left = fill->metadataLeft();
    }
    volume.unmount();
    QCOMPARE(readable(), 0);
    // Some is always left: what btrfs keeps back for its own work.
    QVERIFY2(left > 0 && left < 32 << 20, qPrintable(QString::number(left)));
    QVERIFY(volume.mount());
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runWipeFreeSpace(QFile::encodeName(volume.mountPoint())), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.at(1).informative.contains(QRegularExpression(
                 QStringLiteral("^[1-9][0-9.]* [kM]B that the file system keeps for itself could not be overwritten\\.\\n"
                                "[1-9][0-9.]* [kM]B of that is free metadata space: btrfs keeps the contents of small "
                                "files there, so those of removed ones may stay readable\\.$"),
                 QRegularExpression::MultilineOption)),
             qPrintable(answerer.seen.at(1).informative));
}

QTEST_MAIN(TestWipeFill)
#include "tst_wipefill.moc"
