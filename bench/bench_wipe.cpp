// How fast the free space of a file system is overwritten: the fill of purgex against writing
// as many zeros straight to the disk (dd, 4 MiB at a time, O_DIRECT), the floor any fill can
// reach, and against sfill (secure-delete, one random pass), on the same ext4 image of about
// 1 GiB on disk, the caches dropped before each. Each round on the image as the last left it;
// as root (loop devices). How many removed files each leaves readable, per file system, is
// bench/wipe-markers.sh's (`scripts/bench wipe --markers`), which runs the fill through
// --fill-child.
//
//   bench_wipe [--size MIB] [--rounds N] [DIR]   (DIR: where the image goes, the current folder
//                                                 by default)
//   bench_wipe --fill-child [FOLDER]
#include "benchsupport.h"
#include "wipe/filesystemfacts.h"
#include "wipe/freespacewiper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace purgex;

namespace {


bool run(const QString &command)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

// purgex's fill, in a child process of its own: it prints how long the fill took, its peak
// resident size, and what the outcome would name as out of reach (bytes the file system kept
// for itself, 1 when that is at least so much, free inodes left, bytes kept for root that this
// user could not write); with no folder, that size of the process alone (the libraries it loads).
int fillChild(const QString &folder)
{
    QElapsedTimer timer;
    int state = Ok;
    qint64 kept = 0, inodesLeft = -1, reserved = 0;
    bool atLeast = false;
    if (!folder.isEmpty()) {
        const HeldFolderPointer held = HeldFolder::openPath(QFile::encodeName(folder));
        if (!held) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(folder));
            return 1;
        }
        if (::geteuid() != 0)
            reserved = FileSystemFacts::of(*held).reserved;
        timer.start();
        // The fill alone: telling the device which blocks are free is another matter, and on a
        // loop device it would punch holes in the image that the next round fills again.
        FreeSpaceWiper wiper(held, false);
        wiper.start();
        wiper.wait();
        state = wiper.state();
        kept = wiper.keptFree();
        atLeast = wiper.keptFreeAtLeast();
        inodesLeft = wiper.inodesLeft();
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%f %ld %lld %d %lld %lld\n", timer.isValid() ? timer.nsecsElapsed() / 1e9 : 0.0, usage.ru_maxrss, kept,
                atLeast ? 1 : 0, inodesLeft, reserved);
    return state == Ok ? 0 : 1;
}

qint64 freeBytes(const QString &folder)
{
    struct statvfs fileSystem;
    return ::statvfs(QFile::encodeName(folder).constData(), &fileSystem) == 0
               ? qint64(fileSystem.f_bfree) * qint64(fileSystem.f_frsize)
               : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The child measures the fill alone: no application object.
    if (argc >= 2 && QByteArray(argv[1]) == "--fill-child")
        return fillChild(argc > 2 ? QFile::decodeName(argv[2]) : QString());
    QCoreApplication app(argc, argv);
    int sizeMiB = 1024;
    int rounds = 3;
    QString base = QDir::currentPath();
    if (!readOptions(app.arguments().mid(1), {{QStringLiteral("size"), &sizeMiB}, {QStringLiteral("rounds"), &rounds}},
                     &base))
        return 2;
    if (::geteuid() != 0 || sizeMiB < 64 || rounds < 1) {
        std::fprintf(stderr, "run as root (loop devices), with --size of 64 MiB or more and --rounds of 1 or more\n");
        return 2;
    }
    QTemporaryDir dir(base + QStringLiteral("/bench_wipe-XXXXXX"));
    const QString image = dir.filePath(QStringLiteral("ext4.img"));
    const QString mount = dir.filePath(QStringLiteral("mnt"));
    QDir().mkpath(mount);
    // Allocated on the disk beforehand, and reached by the loop device without the page cache:
    // what is timed is the disk.
    if (!run(QStringLiteral("fallocate -l %1M '%2' && mkfs.ext4 -q -E lazy_itable_init=0,lazy_journal_init=0 '%2' && "
                            "mount \"$(losetup -f --show --direct-io=on '%2')\" '%3'")
                 .arg(sizeMiB)
                 .arg(image, mount))) {
        std::fprintf(stderr, "cannot make and mount an ext4 image under %s\n", qPrintable(base));
        return 1;
    }
    const qint64 free = freeBytes(mount);
    std::printf("an ext4 image of %d MiB under %s, %.0f MiB free; %d rounds\n", sizeMiB, qPrintable(base),
                free / 1048576.0, rounds);

    struct Contender
    {
        const char *name;
        QString command;
        std::vector<double> seconds;
    };
    std::vector<Contender> contenders{
        {"purgex", QStringLiteral("'%1' --fill-child '%2' > '%3/report'").arg(app.applicationFilePath(), mount, dir.path()),
         {}},
        {"dd, zeros, O_DIRECT", QStringLiteral("dd if=/dev/zero of='%1/zeros' bs=4M count=%2 oflag=direct 2> /dev/null; "
                                               "sync; rm -f '%1/zeros'")
                                    .arg(mount)
                                    .arg(free / (4 << 20)),
         {}},
        // (sfill overruns its heap on a long path: it is given a short one.)
        {"sfill -f -l -l", QStringLiteral("cd '%1' && sfill -f -l -l mnt > /dev/null").arg(dir.path()), {}},
    };
    long peak = 0;
    std::vector<double> filling;
    for (int round = 0; round < rounds; ++round) {
        for (Contender &contender : contenders) {
            // Each from the disk, not from what the one before left in memory.
            ::sync();
            run(QStringLiteral("echo 3 > /proc/sys/vm/drop_caches"));
            QElapsedTimer timer;
            timer.start();
            if (!run(contender.command)) {
                std::fprintf(stderr, "%s failed\n", contender.name);
                return 1;
            }
            contender.seconds.push_back(timer.nsecsElapsed() / 1e9);
        }
        QFile report(dir.filePath(QStringLiteral("report")));
        report.open(QIODevice::ReadOnly);
        const QList<QByteArray> fields = report.readAll().trimmed().split(' ');
        filling.push_back(fields.value(0).toDouble());
        peak = std::max(peak, fields.value(1).toLong());
    }
    // The process alone, without a fill: the libraries it loads.
    run(QStringLiteral("'%1' --fill-child > '%2/report'").arg(app.applicationFilePath(), dir.path()));
    QFile idle(dir.filePath(QStringLiteral("report")));
    idle.open(QIODevice::ReadOnly);
    const long idlePeak = idle.readAll().trimmed().split(' ').value(1).toLong();
    run(QStringLiteral("device=$(findmnt -no SOURCE '%1'); umount '%1' && losetup -d \"$device\"").arg(mount));
    for (const Contender &contender : contenders)
        std::printf("%-24s median %7.2f s\n", contender.name, median(contender.seconds));
    std::printf("%-24s median %7.2f s   (the process's start left out)\n", "purgex's fill", median(filling));
    const double ours = median(filling);
    std::printf("purgex / dd:    %.2f   (target <= 1.05)\n", ours / median(contenders[1].seconds));
    std::printf("purgex / sfill: %.2f   (target < 1.00)\n", ours / median(contenders[2].seconds));
    std::printf("purgex's peak memory: %ld KiB, %ld KiB of it for the fill   (target < 16384)\n", peak,
                peak - idlePeak);
    return 0;
}
