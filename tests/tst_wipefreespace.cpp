// Overwriting a file system's free space, whole: on loop-mounted images of real file systems
// (as root), what was removed the ordinary way is no longer readable afterwards, the space is
// free again and nothing is left; what is refused, and what the question says.
#include "boxanswerer.h"
#include "testsupport.h"
#include "wipe/adminfill.h"
#include "wipe/filesystemfacts.h"
#include "wipe/freespacewiper.h"
#include "wipe/wipeflow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace purgex;

namespace {

const QByteArray markerPrefix = QByteArrayLiteral("PURGEX-MARKER-");
constexpr int markedFiles = 12;

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return false;
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// How large an image of `kind` is made: as small as its mkfs allows.
qint64 imageMiB(const QString &kind)
{
    return kind == QLatin1String("xfs") ? 300 : kind.startsWith(QLatin1String("btrfs")) ? 128 : 64;
}

// An image of a real file system, on a loop device of its own, mounted while it is wanted.
class Volume
{
public:
    // A new image of `kind` (ext4, ext4-inline: with inline data and no journal, xfs, btrfs:
    // compressed, btrfs-plain: not, exfat-fuse) in `folder`, its mkfs given `mkfsOptions` too, mounted; with `from`, a copy
    // of that image instead.
    Volume(const QString &folder, const QString &kind, const QString &from = QString(),
           const QStringList &mkfsOptions = {})
        : m_image(folder + QStringLiteral("/") + kind + QStringLiteral(".img"))
        , m_mountPoint(folder + QStringLiteral("/") + kind)
        , m_kind(kind)
    {
        const QString mkfs = kind == QLatin1String("exfat-fuse")      ? QStringLiteral("mkfs.exfat")
                             : kind == QLatin1String("ext4-inline")   ? QStringLiteral("mkfs.ext4")
                             : kind == QLatin1String("btrfs-plain") ? QStringLiteral("mkfs.btrfs")
                                                                      : QStringLiteral("mkfs.") + kind;
        const QStringList arguments =
            (kind == QLatin1String("exfat-fuse")    ? QStringList()
             : kind == QLatin1String("ext4-inline") ? QStringList{QStringLiteral("-q"), QStringLiteral("-O"),
                                                                  QStringLiteral("inline_data,^has_journal")}
                                                    : QStringList{QStringLiteral("-q")})
            + mkfsOptions + QStringList{m_image};
        QFile image(m_image);
        if (::geteuid() != 0)
            m_reason = QStringLiteral("loop devices need root");
        else if (!QDir().mkpath(m_mountPoint))
            m_reason = QStringLiteral("no mount point");
        else if (!from.isEmpty() ? !QFile::copy(from, m_image)
                                 : !image.open(QIODevice::WriteOnly) || !image.resize(imageMiB(kind) << 20)
                                       || !run(mkfs, arguments))
            m_reason = QStringLiteral("cannot make ") + kind;
        else if (!mount())
            m_reason = QStringLiteral("cannot mount ") + kind;
    }
    ~Volume() { unmount(); }

    bool mount()
    {
        QByteArray device;
        if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image}, &device))
            return false;
        m_device = QString::fromLocal8Bit(device);
        bool mounted;
        if (m_kind == QLatin1String("exfat-fuse"))
            mounted = run(QStringLiteral("mount.exfat-fuse"), {m_device, m_mountPoint});
        else if (m_kind == QLatin1String("btrfs"))
            mounted = run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("compress-force=zstd"), m_device,
                                                    m_mountPoint});
        else
            mounted = run(QStringLiteral("mount"), {m_device, m_mountPoint});
        if (!mounted)
            unmount();
        return mounted;
    }
    void unmount()
    {
        if (m_device.isEmpty())
            return;
        ::sync();
        // Still in use (a failed check left a file open): gone once it no longer is, and the
        // loop device with it.
        if (!run(QStringLiteral("umount"), {m_mountPoint}))
            run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint});
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device});
        m_device.clear();
    }

    QString reason() const { return m_reason; }
    QString mountPoint() const { return m_mountPoint; }
    QString image() const { return m_image; }

private:
    QString m_image;
    QString m_mountPoint;
    QString m_kind;
    QString m_device;
    QString m_reason;
};

// Files full of markers of their own, written to the disk, then removed the ordinary way: half
// the `free` space, or each of `size` bytes.
void writeAndRemoveMarkedFiles(const QString &folder, qint64 free, qint64 size = 0)
{
    const qint64 each = size > 0 ? size : free / 2 / markedFiles / 4096 * 4096;
    for (int file = 0; file < markedFiles; ++file) {
        QByteArray content;
        const QByteArray marker = markerPrefix + QByteArray::number(file).rightJustified(2, '0') + '-';
        while (content.size() < each)
            content += marker;
        writeFile(folder + QStringLiteral("/marked-%1").arg(file), content.left(int(each)));
    }
    ::sync();
    for (int file = 0; file < markedFiles; ++file)
        QFile::remove(folder + QStringLiteral("/marked-%1").arg(file));
    ::sync();
}

// How many of the removed files can still be read off the image: those whose marker is there.
int readableFiles(const QString &image)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool seen[markedFiles] = {};
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray block = tail + file.read(8 << 20);
        for (int at = block.indexOf(markerPrefix); at >= 0 && at + markerPrefix.size() + 2 <= block.size();
             at = block.indexOf(markerPrefix, at + 1)) {
            const int number = block.mid(at + markerPrefix.size(), 2).toInt();
            if (number >= 0 && number < markedFiles)
                seen[number] = true;
        }
        tail = block.right(markerPrefix.size() + 2);
    }
    return int(std::count(seen, seen + markedFiles, true));
}

// How many blocks of 4 KiB of the image still hold markers of removed files.
qint64 markedBlocks(const QString &image)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    constexpr qint64 block = 4096;
    qint64 marked = 0;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(8 << 20);
        for (qint64 at = 0; at < piece.size(); at += block) {
            if (piece.mid(int(at), int(block)).contains(markerPrefix))
                ++marked;
        }
    }
    return marked;
}

// A fill of the file system of `folder` (no trim afterwards), run to its end.
std::unique_ptr<FreeSpaceWiper> fillWithoutTrim(const QString &folder)
{
    auto wiper = std::make_unique<FreeSpaceWiper>(HeldFolder::openPath(QFile::encodeName(folder)), false);
    wiper->start();
    wiper->wait();
    return wiper;
}

qint64 freeBlocks(const QString &folder)
{
    struct statvfs fileSystem;
    return ::statvfs(QFile::encodeName(folder).constData(), &fileSystem) == 0 ? qint64(fileSystem.f_bfree) : -1;
}

} // namespace

class TestWipeFreeSpace : public QObject
{
    Q_OBJECT

private slots:
    void overwritesWhatWasRemoved_data();
    void overwritesWhatWasRemoved();
    void refuses_data();
    void refuses();
    void namesTheReserve();
    void announcesWhatBtrfsLetsBeWritten();
    void choosesAFileSystem();
    void goesOnWhereAFileMayGrowNoFurther();
    void saysWhenItsMountIsUnseen();
    void failsWithoutAFreeInode();
    void takesTheFreeInodesOfInlineData_data();
    void takesTheFreeInodesOfInlineData();
    void refusesAnEmptyPath();
    void stopsAtAQuota();
    void removesWhatAnEarlierFillLeft();
    void saysWhenItsFileSystemDies();
    void saysWhenTheFillCannotStart();
    void administratorsFill_data();
    void administratorsFill();
    void fillsAsRootOnlyWhereTheUserMayWrite_data();
    void fillsAsRootOnlyWhereTheUserMayWrite();
    void reachesSmallFilesInBtrfsMetadata();
};

void TestWipeFreeSpace::overwritesWhatWasRemoved_data()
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

void TestWipeFreeSpace::overwritesWhatWasRemoved()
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

void TestWipeFreeSpace::refuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("tmpfs") << "tmpfs" << "It is held in memory (tmpfs)";
    QTest::newRow("read-only") << "read-only" << "It is mounted read-only.";
    QTest::newRow("overlay") << "overlay" << "It is an overlay (overlay)";
    QTest::newRow("proc") << "proc" << "It is the kernel's own view of itself (proc): it holds no files on a disk.";
}

// Nothing is written where filling can't serve: the reason is said.
void TestWipeFreeSpace::refuses()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QTemporaryDir dir;
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("mnt")));
    const QByteArray layers = QFile::encodeName(dir.filePath(QStringLiteral("layers")));
    for (const char *folder : {"/mnt", "/layers"})
        QVERIFY(QDir().mkpath(dir.path() + QLatin1String(folder)));
    MountGuard layersGuard;
    MountGuard guard;
    int mounted;
    if (kind == QLatin1String("overlay")) {
        // Its layers on a small file system of their own, whose free space (the overlay's)
        // nothing else running meanwhile changes.
        QVERIFY(::mount("tmpfs", layers.constData(), "tmpfs", 0, "size=1m") == 0);
        layersGuard.target = layers;
        for (const char *folder : {"/lower", "/upper", "/work"})
            QVERIFY(QDir().mkpath(QFile::decodeName(layers + folder)));
        const QByteArray options = "lowerdir=" + layers + "/lower,upperdir=" + layers + "/upper,workdir=" + layers + "/work";
        mounted = ::mount("overlay", target.constData(), "overlay", 0, options.constData());
    } else if (kind == QLatin1String("proc")) {
        mounted = ::mount("proc", target.constData(), "proc", 0, nullptr);
    } else {
        mounted = ::mount("tmpfs", target.constData(), "tmpfs", kind == QLatin1String("read-only") ? MS_RDONLY : 0, "size=1m");
    }
    if (mounted != 0)
        QSKIP("this kernel does not mount that here");
    guard.target = target;
    if (kind == QLatin1String("read-only")) {
        // A read-only file system of a disk's kind: the same tmpfs is taken as memory first.
        QVERIFY(::umount2(target.constData(), MNT_DETACH) == 0);
        Volume volume(dir.path(), QStringLiteral("ext4"));
        if (!volume.reason().isEmpty())
            QSKIP(qPrintable(volume.reason()));
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), volume.mountPoint()}));
        BoxAnswerer answerer(QStringLiteral("yes"));
        QCOMPARE(runWipeFreeSpace(QFile::encodeName(volume.mountPoint())), 1);
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY2(answerer.seen.first().text.endsWith(reason), qPrintable(answerer.seen.first().text));
        return;
    }
    BoxAnswerer answerer(QStringLiteral("yes"));
    const qint64 freeBefore = freeBlocks(QFile::decodeName(target));
    QCOMPARE(runWipeFreeSpace(target), 1);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Wipe free space"));
    QVERIFY2(answerer.seen.first().text.contains(reason), qPrintable(answerer.seen.first().text));
    QCOMPARE(freeBlocks(QFile::decodeName(target)), freeBefore);
}

// The space ext4 keeps for root is out of an ordinary user's reach: the question says how much.
void TestWipeFreeSpace::namesTheReserve()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const FileSystemFacts facts = FileSystemFacts::of(QFile::encodeName(volume.mountPoint()));
    QCOMPARE(facts.type, QByteArray("ext4"));
    QVERIFY(facts.reserved > 0);
    const QString reserve = QStringLiteral(" are kept for the system: only root can overwrite them.");
    QVERIFY(wipeLimits(facts, false).first().endsWith(reserve));
    QVERIFY(!wipeLimits(facts, true).join(QLatin1Char('\n')).contains(reserve));
    // Its own reserve, which not even root reaches, is named in the question.
    QVERIFY(facts.ownReserve > 0);
    BoxAnswerer answerer(QStringLiteral("no"));
    const int status = runWipeFreeSpace(QFile::encodeName(volume.mountPoint()));
    QVERIFY2(answerer.seen.size() == 1, qPrintable(answerer.seen.value(1).text));
    QCOMPARE(status, 0);
    QVERIFY2(answerer.seen.first().informative.startsWith(
                 QStringLiteral("%1 that ext4 keeps for itself can't be overwritten, not even by root.")
                     .arg(QLocale().formattedDataSize(facts.ownReserve, 1, QLocale::DataSizeSIFormat))),
             qPrintable(answerer.seen.first().informative));
}

// btrfs calls more free than data may take (room for its metadata), for root as for anyone: none
// of it is called root's, and the fill announces what it then writes.
void TestWipeFreeSpace::announcesWhatBtrfsLetsBeWritten()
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

// Without a folder: the file systems the user may fill, the home's first, each with what is free
// there; the one chosen is asked about.
void TestWipeFreeSpace::choosesAFileSystem()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    const FileSystemFacts home = FileSystemFacts::of(QFile::encodeName(dir.path()));
    QStringList offered;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        chooser.stop();
        offered = dialog->comboBoxItems();
        const auto ours = std::find_if(offered.cbegin(), offered.cend(),
                                       [&](const QString &row) { return row.startsWith(volume.mountPoint() + QLatin1Char(':')); });
        if (ours == offered.cend()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(*ours);
        dialog->accept();
    });
    chooser.start(10);
    BoxAnswerer answerer(QStringLiteral("no"));
    const int status = runWipeFreeSpace(QByteArray());
    qputenv("HOME", oldHome);
    QCOMPARE(status, 0);
    QVERIFY(!offered.isEmpty());
    QVERIFY2(offered.first().startsWith(QFile::decodeName(home.mountPoint) + QStringLiteral(": ")), qPrintable(offered.first()));
    QVERIFY2(offered.filter(QRegularExpression(QStringLiteral("^%1: .* free \\(ext4, /dev/loop")
                                                   .arg(QRegularExpression::escape(volume.mountPoint()))))
                 .size() == 1,
             qPrintable(offered.join(QLatin1Char('|'))));
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.startsWith(QStringLiteral("Overwrite the free space of %1?").arg(volume.mountPoint())),
             qPrintable(answerer.seen.first().text));
}

// A limit on the size of one file (RLIMIT_FSIZE, as exFAT's and FAT's own limits): the fill goes
// on in another file, and the signal that limit sends ends nothing.
void TestWipeFreeSpace::goesOnWhereAFileMayGrowNoFurther()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const qint64 freeBefore = freeBlocks(volume.mountPoint());
    struct rlimit limit, old;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    limit = old;
    limit.rlim_cur = 8 << 20;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::unique_ptr<FreeSpaceWiper> wiper = fillWithoutTrim(volume.mountPoint());
    ::setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(wiper->state(), int(Ok));
    QVERIFY2(wiper->filesUsed() > 4, qPrintable(QString::number(wiper->filesUsed())));
    QVERIFY(wiper->written() > 8 * (8 << 20) / 2);
    QVERIFY(freeBlocks(volume.mountPoint()) >= freeBefore - 16);
}

// In a root whose file system is mounted outside it (a chroot into a folder), the mount table
// that purgex reads there does not list the folder's mount: it is refused as such, not as a
// folder that can't be read.
void TestWipeFreeSpace::saysWhenItsMountIsUnseen()
{
    if (::geteuid() != 0)
        QSKIP("a root of its own needs root");
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.filePath(QStringLiteral("root")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("root/proc"))));
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The mounts made here are this child's own and go with it.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("/proc", (root + "/proc").constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0
            || ::chroot(root.constData()) != 0 || ::chdir("/") != 0)
            ::_exit(2);
        const FileSystemFacts facts = FileSystemFacts::of(QByteArrayLiteral("/"));
        const QByteArray text = QByteArray::number(int(facts.refusal)) + ' ' + facts.refusalText().toUtf8();
        ::_exit(::write(channel[1], text.constData(), size_t(text.size())) == text.size() ? 0 : 3);
    }
    ::close(channel[1]);
    QFile said;
    QVERIFY(said.open(channel[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray text = said.readAll();
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
    QCOMPARE(text, QByteArray::number(int(FileSystemFacts::Refusal::Unlisted))
                       + " Its file system is not in the mount table that purgex sees, so what it is can't be told.");
}

// An empty path, as an unset variable gives it, names no file system: nothing is chosen for it.
void TestWipeFreeSpace::takesTheFreeInodesOfInlineData_data()
{
    QTest::addColumn<int>("inodes"); // that the file system has

    QTest::newRow("few inodes") << 1024;
    // More than a fill holds open (FreeSpaceWiper::inodeFillLimit, or the open files allowed):
    // the rest are taken by empty files in a hidden folder, gone again at the end.
    QTest::newRow("more inodes than a fill holds open") << int(FreeSpaceWiper::inodeFillLimit) + 4096;
}

// ext4 with inline data keeps tiny files in their inodes, which no fill of blocks reaches: the
// fill takes every free inode too, and gives them all back.
void TestWipeFreeSpace::takesTheFreeInodesOfInlineData()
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

void TestWipeFreeSpace::refusesAnEmptyPath()
{
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runWipeFreeSpace(QByteArray("")), 1);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Nothing was written: the folder given is an empty path."));
}

// Free blocks but no free inode: no file can be made, nothing is overwritten, and that is a
// failure, said as such.
void TestWipeFreeSpace::failsWithoutAFreeInode()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QByteArray top = QFile::encodeName(volume.mountPoint());
    writeAndRemoveMarkedFiles(volume.mountPoint(), 8 << 20);
    for (int i = 0;; ++i) {
        const int fd = ::open((top + "/empty-" + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            QCOMPARE(errno, ENOSPC);
            break;
        }
        ::close(fd);
    }
    QVERIFY(freeBlocks(volume.mountPoint()) > 1000);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runWipeFreeSpace(top), 1);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("The free space of %1 could not be overwritten: it has no free "
                                                      "inode left, so no file can be made to fill it.")
                                           .arg(volume.mountPoint()));
    QCOMPARE(answerer.seen.at(1).informative, QStringLiteral("0 bytes had been overwritten. The space is free again."));
}

// A quota ends the fill long before the disk is full (a btrfs qgroup limit, which holds root
// back too): that is no success, and the space beyond it is said to be left as it was.
void TestWipeFreeSpace::stopsAtAQuota()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("btrfs"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    QVERIFY(run(QStringLiteral("btrfs"), {QStringLiteral("quota"), QStringLiteral("enable"), volume.mountPoint()}));
    QVERIFY(run(QStringLiteral("btrfs"),
                {QStringLiteral("qgroup"), QStringLiteral("limit"), QStringLiteral("8M"), volume.mountPoint()}));

    const std::unique_ptr<FreeSpaceWiper> wiper = fillWithoutTrim(volume.mountPoint());
    QCOMPARE(wiper->state(), int(Failed));
    QVERIFY2(wiper->written() <= 8 << 20, qPrintable(QString::number(wiper->written())));
    QVERIFY2(wiper->errorString().startsWith(QStringLiteral("a disk quota stopped the fill, with ")),
             qPrintable(wiper->errorString()));
    QVERIFY(wiper->errorString().endsWith(QStringLiteral(" of the free space not overwritten.")));
    QCOMPARE(QDir(volume.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A fill ended between making a file and unlinking it left one under its own name: the next
// run removes it first, and only what has exactly that form.
void TestWipeFreeSpace::removesWhatAnEarlierFillLeft()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QString left = volume.mountPoint() + QStringLiteral("/.purgex-wipe-0123456789abcdef");
    writeFile(left, QByteArray(1 << 20, 'x'));
    // The hidden folder of empty files that took free inodes.
    const QString inodes = volume.mountPoint() + QStringLiteral("/.purgex-wipe-00000000000000ff");
    QVERIFY(QDir().mkpath(inodes));
    for (const char *name : {"/0", "/1", "/2"})
        writeFile(inodes + QLatin1String(name), QByteArray());
    // Not ours: other names, a folder with more in it than empty numbered files.
    const QString kept = volume.mountPoint() + QStringLiteral("/.purgex-wipe-00000000000000fe");
    QVERIFY(QDir().mkpath(kept));
    writeFile(kept + QStringLiteral("/0"), QByteArray());
    writeFile(kept + QStringLiteral("/notes"), "the user's");
    const QStringList others = {QStringLiteral(".purgex-wipe-00000000000000fe"), QStringLiteral(".purgex-wipe-01234"),
                                QStringLiteral(".purgex-wipe-0123456789abcdeg"), QStringLiteral("lost+found")};
    for (const QString &name : others.mid(1, 2))
        writeFile(volume.mountPoint() + QLatin1Char('/') + name, "the user's");
    const std::unique_ptr<FreeSpaceWiper> wiper = fillWithoutTrim(volume.mountPoint());
    QCOMPARE(wiper->state(), int(Ok));
    // Each file counts: the one, and the three in the folder.
    QCOMPARE(wiper->leftoversRemoved(), 4);
    QCOMPARE(QDir(volume.mountPoint()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             others);
    QCOMPARE(readFile(kept + QStringLiteral("/notes")), QByteArray("the user's"));
}

// exFAT's FUSE program dies in the middle of a fill: that is said, and the space is not called
// free; the fill's file keeps our name, and the next run, once it is mounted again, removes it.
void TestWipeFreeSpace::saysWhenItsFileSystemDies()
{
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("exfat-fuse"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    QByteArray program;
    QVERIFY(run(QStringLiteral("pgrep"), {QStringLiteral("-f"), QStringLiteral("mount.exfat-fuse .* ") + volume.mountPoint()},
                &program));
    {
        FreeSpaceWiper wiper(HeldFolder::openPath(QFile::encodeName(volume.mountPoint())), false);
        wiper.start();
        while (wiper.written() < (4 << 20) && !wiper.isFinished())
            QThread::usleep(200);
        QVERIFY(!wiper.isFinished());
        QCOMPARE(::kill(pid_t(program.toInt()), SIGKILL), 0);
        wiper.wait();
        QCOMPARE(wiper.state(), int(Failed));
        QVERIFY2(wiper.errorString().startsWith(QStringLiteral("the file system stopped answering")),
                 qPrintable(wiper.errorString()));
        QVERIFY(!wiper.givenBack());
    }
    volume.unmount();
    QVERIFY(volume.mount());
    const QStringList left = QDir(volume.mountPoint()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QVERIFY2(left.first().startsWith(QStringLiteral(".purgex-wipe-")), qPrintable(left.first()));

    const std::unique_ptr<FreeSpaceWiper> again = fillWithoutTrim(volume.mountPoint());
    QCOMPARE(again->state(), int(Ok));
    QCOMPARE(again->leftoversRemoved(), 1);
    QCOMPARE(QDir(volume.mountPoint()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The system lets no thread start for the fill (its limits reached): a failure at once, not a
// window that waits for good.
void TestWipeFreeSpace::saysWhenTheFillCannotStart()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's own mappings take no limit on the address space");
#endif
    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    BoxAnswerer answerer(QStringLiteral("yes"));
    int status;
    {
        AddressSpaceLimit limit;
        answerer.whileAsked = [&limit] { limit.tighten(); };
        status = runWipeFreeSpace(QFile::encodeName(volume.mountPoint()));
        QVERIFY(limit.tightened());
    }
    QCOMPARE(status, 1);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Nothing was written: the fill could not be started."));
}

void TestWipeFreeSpace::administratorsFill_data()
{
    QTest::addColumn<QByteArray>("pkexec"); // the stand-in's script; empty: there is none
    QTest::addColumn<int>("cancelAfterMs"); // -1: not cancelled
    QTest::addColumn<int>("refusal");       // AdminFill::Refusal
    QTest::addColumn<QString>("said");      // what notBegunText() says
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("givenBack");    // whether the space is said to be free again

    QTest::newRow("no pkexec") << QByteArray() << -1 << int(AdminFill::Refusal::NoPolkit)
                               << "Nothing more was overwritten: overwriting as administrator needs polkit's pkexec, "
                                  "which is not installed." << int(Ok) << true;
    QTest::newRow("the password dialog dismissed")
        << QByteArray("exit 126") << -1 << int(AdminFill::Refusal::Dismissed)
        << "Nothing more was overwritten: the administrator's password was not given." << int(Ok) << true;
    // pkexec's words, which are never translated, become ours.
    QTest::newRow("not authorized")
        << QByteArray("echo 'Error executing command as another user: Not authorized' >&2; echo >&2; "
                      "echo 'This incident has been reported.' >&2; exit 127")
        << -1 << int(AdminFill::Refusal::NotAuthorized)
        << "Nothing more was overwritten: the administrator's authentication failed, or polkit does not allow it."
        << int(Ok) << true;
    QTest::newRow("no authentication agent")
        << QByteArray("echo 'Error executing command as another user: No authentication agent found.' >&2; exit 127")
        << -1 << int(AdminFill::Refusal::NoAgent)
        << "Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator's "
           "password." << int(Ok) << true;
    // Anything else is no authentication that failed: pkexec's own line says what it was.
    QTest::newRow("polkit not running")
        << QByteArray("echo 'Error checking for authorization org.harbinox.purgex.wipe-free-space: "
                      "GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown: The name is not activatable' >&2; exit 127")
        << -1 << int(AdminFill::Refusal::Refused)
        << "Nothing more was overwritten: pkexec did not start the administrator's fill (Error checking for "
           "authorization org.harbinox.purgex.wipe-free-space: GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown: "
           "The name is not activatable)." << int(Ok) << true;
    // Stopped while pkexec waits for the password: pkexec goes, nothing began.
    QTest::newRow("stopped while the password is asked for")
        << QByteArray("echo $$ > \"$PKEXEC_PID\"; exec sleep 600") << 300 << int(AdminFill::Refusal::None) << QString()
        << int(Cancelled) << true;
    // Begun, then gone without its outcome (killed, crashed): what it held may still be there.
    QTest::newRow("the program as root dies") << QByteArray("echo 'progress 4096 8192'; exit 1") << -1
                                              << int(AdminFill::Refusal::None) << QString() << int(Failed) << false;
    // Authenticated: the program runs the fill and says how it went.
    QTest::newRow("allowed") << QByteArray("shift 2; PKEXEC_UID=$(id -u) exec \"$PURGEX_AS_ROOT\" \"$@\"") << -1
                             << int(AdminFill::Refusal::None) << QString() << int(Ok) << true;
}

// The administrator's fill as the user's purgex runs it, through a stand-in pkexec.
void TestWipeFreeSpace::administratorsFill()
{
    QFETCH(QByteArray, pkexec);
    QFETCH(int, cancelAfterMs);
    QFETCH(int, refusal);
    QFETCH(QString, said);
    QFETCH(int, state);
    QFETCH(bool, givenBack);

    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    if (!pkexec.isEmpty()) {
        writeFile(bin + QStringLiteral("/pkexec"), "#!/bin/sh\n# --disable-internal-agent PROGRAM ARGUMENTS...\n" + pkexec + '\n');
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/pkexec"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    qputenv("PURGEX_AS_ROOT", PURGEX_BINARY);
    const QString pidFile = dir.filePath(QStringLiteral("pkexec.pid"));
    qputenv("PKEXEC_PID", QFile::encodeName(pidFile));
    // Without a stand-in, no pkexec at all: the machine's folders are not searched.
    const PathOverride path(QFile::encodeName(bin) + (pkexec.isEmpty() ? QByteArray() : QByteArray(":/usr/bin:/bin")));
    const qint64 freeBefore = freeBlocks(volume.mountPoint());

    AdminFill fill(HeldFolder::openPath(QFile::encodeName(volume.mountPoint())));
    QVERIFY(!fill.begun());
    fill.start();
    if (cancelAfterMs >= 0) {
        QThread::msleep(ulong(cancelAfterMs));
        fill.cancel();
    }
    QVERIFY(fill.wait(30000));
    qunsetenv("PURGEX_AS_ROOT");
    qunsetenv("PKEXEC_PID");
    QCOMPARE(int(fill.refusal()), refusal);
    QCOMPARE(fill.notBegunText(), said);
    QCOMPARE(fill.state(), state);
    // Stopped while it asks for the password, pkexec itself is stopped, not waited for.
    if (cancelAfterMs >= 0) {
        const pid_t pkexecPid = pid_t(readFile(pidFile).trimmed().toInt());
        QVERIFY(pkexecPid > 0);
        QVERIFY2(::kill(pkexecPid, 0) != 0 && errno == ESRCH, "pkexec is still running");
    }
    QCOMPARE(fill.outcomeRead(), refusal == int(AdminFill::Refusal::None) && state == Ok);
    QCOMPARE(fill.givenBack(), givenBack);
    if (fill.outcomeRead()) {
        QVERIFY(fill.begun());
        QVERIFY2(fill.written() > 0 && fill.written() >= fill.expected() / 2,
                 qPrintable(QStringLiteral("%1 of %2 written").arg(fill.written()).arg(fill.expected())));
        QCOMPARE(fill.trim(), FillJob::Trim::Done);
    } else if (state == Failed) {
        QCOMPARE(fill.errorString(), QStringLiteral("the administrator's fill ended without saying how it went."));
    } else {
        QCOMPARE(fill.written(), 0);
    }
    QVERIFY(freeBlocks(volume.mountPoint()) >= freeBefore - 16);
}

void TestWipeFreeSpace::fillsAsRootOnlyWhereTheUserMayWrite_data()
{
    // The folder to fill, in a folder of the volume's: their owners and modes.
    QTest::addColumn<uint>("outerOwner");
    QTest::addColumn<uint>("outerMode");
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QByteArray>("access"); // an access list for the folder, as setfacl takes it
    QTest::addColumn<QByteArray>("asker");  // PKEXEC_UID; "-": unset
    QTest::addColumn<QString>("refused");   // why it is refused, %1 the folder; empty: it fills

    const uint nobody = 65534;
    const uint other = 4242; // another user's, whose name nobody needs
    const QByteArray asNobody = QByteArray::number(nobody);
    QTest::newRow("the user's own folder") << 0u << 0755u << nobody << 0700u << QByteArray() << asNobody << QString();
    QTest::newRow("another user's folder") << 0u << 0755u << other << 0700u << QByteArray() << asNobody
                                           << "You may not write in %1.";
    QTest::newRow("root's, which is all the file system has")
        << 0u << 0755u << 0u << 0755u << QByteArray() << asNobody << "You may not write in %1.";
    // What the kernel allows that user: by the group's bits, by an access list, not through a
    // folder the user can't enter.
    QTest::newRow("writable for everyone, in another user's private folder")
        << other << 0700u << other << 0777u << QByteArray() << asNobody << "You may not write in %1.";
    QTest::newRow("root's, writable for the user by its access list")
        << 0u << 0755u << 0u << 0755u << QByteArray("u:nobody:rwx") << asNobody << QString();
    QTest::newRow("the user's own, closed to the user by its access list")
        << 0u << 0755u << nobody << 0777u << QByteArray("u::r-x") << asNobody << "You may not write in %1.";
    QTest::newRow("root asked") << 0u << 0755u << other << 0700u << QByteArray() << QByteArray("0") << QString();
    QTest::newRow("nobody said who asked") << 0u << 0755u << nobody << 0700u << QByteArray() << QByteArray("-")
                                           << "the administrator's fill was not told who asked for it.";
    QTest::newRow("who asked is no number") << 0u << 0755u << nobody << 0700u << QByteArray() << QByteArray("6553x")
                                            << "the administrator's fill was not told who asked for it.";
}

// The program as root, run as pkexec runs it, fills only a folder that the user who ran pkexec
// reaches and may write in, as that user's own fill would: the command line alone is no leave.
void TestWipeFreeSpace::fillsAsRootOnlyWhereTheUserMayWrite()
{
    QFETCH(uint, outerOwner);
    QFETCH(uint, outerMode);
    QFETCH(uint, owner);
    QFETCH(uint, mode);
    QFETCH(QByteArray, access);
    QFETCH(QByteArray, asker);
    QFETCH(QString, refused);

    QTemporaryDir dir;
    // Other users reach the volume through the temporary folder, where its parents let them.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    for (QDir parent = QFileInfo(dir.path()).dir(); !parent.isRoot(); parent = QFileInfo(parent.path()).dir()) {
        if (!(QFileInfo(parent.path()).permissions() & QFileDevice::ExeOther))
            QSKIP("the temporary folder is in a folder closed to other users");
    }
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QByteArray outer = QFile::encodeName(volume.mountPoint()) + "/outer";
    const QByteArray folder = outer + "/folder";
    QCOMPARE(::mkdir(outer.constData(), 0700), 0);
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    QCOMPARE(::chown(folder.constData(), owner, owner), 0);
    QCOMPARE(::chmod(folder.constData(), mode), 0);
    QCOMPARE(::chown(outer.constData(), outerOwner, outerOwner), 0);
    QCOMPARE(::chmod(outer.constData(), outerMode), 0);
    if (!access.isEmpty() && !run(QStringLiteral("setfacl"), {QStringLiteral("-m"), QString::fromLatin1(access),
                                                              QFile::decodeName(folder)}))
        QSKIP("setfacl is missing (acl)");
    const HeldFolderPointer held = HeldFolder::openPath(folder);
    QVERIFY(held);
    QStringList arguments;
    for (const QByteArray &argument : AdminFill::arguments(*held))
        arguments.append(QFile::decodeName(argument));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PKEXEC_UID"));
    if (asker != "-")
        environment.insert(QStringLiteral("PKEXEC_UID"), QString::fromLatin1(asker));
    program.setProcessEnvironment(environment);
    // Its input ends at once: a fill that begins stops there, and says it was stopped.
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(PURGEX_BINARY), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QList<QByteArray> lines = program.readAllStandardOutput().trimmed().split('\n');
    FillJob outcome;
    QVERIFY2(outcome.readLine(lines.last()), lines.last().constData());
    if (refused.isEmpty()) {
        QCOMPARE(outcome.state(), int(Cancelled));
    } else {
        QCOMPARE(outcome.state(), int(Failed));
        QCOMPARE(outcome.errorString(), refused.arg(QFile::decodeName(folder)));
        QCOMPARE(program.exitCode(), 1);
    }
}

// btrfs keeps the contents of small files in its metadata, which no data reaches: the fill
// overwrites that too, and names what it could not.
void TestWipeFreeSpace::reachesSmallFilesInBtrfsMetadata()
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

QTEST_MAIN(TestWipeFreeSpace)
#include "tst_wipefreespace.moc"
