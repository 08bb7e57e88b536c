/*
 * Builds disk images, mounts them through loop devices, and scans the raw image bytes for what
 * removed files left behind. A Volume makes its image and mounts it at once; a failure ends up in
 * reason() instead of being thrown, so callers look there first. Marked files are written and
 * removed through the mount point, while the two scans read the image file beneath it. Both sides
 * share the marker prefix and its two-digit file number, so the writer and the scans must change
 * together.
 */
#include "wipesupport.h"

#include "fs/heldfolder.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace purgex;

namespace {

const QByteArray markerPrefix = QByteArrayLiteral("PURGEX-MARKER-");

// How large an image of `kind` is made: as small as its mkfs allows.
qint64 imageMiB(const QString &kind)
{
    // Sizes are in MiB, and the prefix test gives btrfs-plain the same 128 as btrfs.
    return kind == QLatin1String("xfs") ? 300 : kind.startsWith(QLatin1String("btrfs")) ? 128 : 64;
}

} // namespace

bool run(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(program, arguments);
    // Two minutes is the limit; a program that cannot be started also ends here as false.
    if (!process.waitForFinished(120000))
        return false;
    // Output is handed over even when the program then counts as failed.
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

Volume::Volume(const QString &folder, const QString &kind, const QString &from, const QStringList &mkfsOptions)
    : m_image(folder + QStringLiteral("/") + kind + QStringLiteral(".img"))
    , m_mountPoint(folder + QStringLiteral("/") + kind)
    , m_kind(kind)
{
    // These three kinds name a variant, not a file system, so their mkfs is spelled out.
    const QString mkfs = kind == QLatin1String("exfat-fuse")    ? QStringLiteral("mkfs.exfat")
                         : kind == QLatin1String("ext4-inline") ? QStringLiteral("mkfs.ext4")
                         : kind == QLatin1String("btrfs-plain") ? QStringLiteral("mkfs.btrfs")
                                                                : QStringLiteral("mkfs.") + kind;
    const QStringList arguments =
        (kind == QLatin1String("exfat-fuse")    ? QStringList()
         : kind == QLatin1String("ext4-inline") ? QStringList{QStringLiteral("-q"), QStringLiteral("-O"),
                                                              QStringLiteral("inline_data,^has_journal")}
                                                : QStringList{QStringLiteral("-q")})
        + mkfsOptions + QStringList{m_image};
    QFile image(m_image);
    // The chain stops at the first failure and keeps its reason. An image is either copied from
    // `from` or made by resizing an empty file and running mkfs on it, never both.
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

Volume::~Volume()
{
    unmount();
}

bool Volume::mount()
{
    QByteArray device;
    if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image}, &device))
        return false;
    // Kept before mounting is tried, so that unmount() can detach the loop device if the mount
    // fails.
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

void Volume::unmount()
{
    // An empty device means nothing is attached, so a second call, or the destructor after an
    // explicit unmount, does nothing.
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

void writeAndRemoveMarkedFiles(const QString &folder, qint64 free, qint64 size)
{
    // Rounded down to whole 4 KiB blocks: with 67108864 bytes free, half shared by 12 files is
    // 2796202, which becomes 682 blocks or 2793472 bytes.
    const qint64 each = size > 0 ? size : free / 2 / markedFiles / 4096 * 4096;
    for (int file = 0; file < markedFiles; ++file) {
        QByteArray content;
        // The number is padded to two digits because readableFiles() reads exactly two: file 3
        // gets PURGEX-MARKER-03-.
        const QByteArray marker = markerPrefix + QByteArray::number(file).rightJustified(2, '0') + '-';
        while (content.size() < each)
            content += marker;
        writeFile(folder + QStringLiteral("/marked-%1").arg(file), content.left(int(each)));
    }
    ::sync();
    // The sync before this puts the contents on disk; without it, files removed this soon might
    // never reach the image.
    for (int file = 0; file < markedFiles; ++file)
        QFile::remove(folder + QStringLiteral("/marked-%1").arg(file));
    ::sync();
}

int readableFiles(const QString &image)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // One flag per file, so a file counts once however many of its markers survive.
    bool seen[markedFiles] = {};
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray block = tail + file.read(8 << 20);
        // A prefix whose two digits lie beyond the block ends the search; the tail brings it back
        // with the next read.
        for (int at = block.indexOf(markerPrefix); at >= 0 && at + markerPrefix.size() + 2 <= block.size();
             at = block.indexOf(markerPrefix, at + 1)) {
            const int number = block.mid(at + markerPrefix.size(), 2).toInt();
            if (number >= 0 && number < markedFiles)
                seen[number] = true;
        }
        // 16 bytes, the prefix and its digits, so a marker cut by the 8 MiB boundary is found
        // whole next time. One seen twice only sets its flag again.
        tail = block.right(markerPrefix.size() + 2);
    }
    return int(std::count(seen, seen + markedFiles, true));
}

qint64 markedBlocks(const QString &image)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    constexpr qint64 block = 4096;
    qint64 marked = 0;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(8 << 20);
        // 8 MiB is a multiple of 4096, so the steps stay aligned to the start of the image. A
        // block counts once, whichever file its markers came from.
        for (qint64 at = 0; at < piece.size(); at += block) {
            if (piece.mid(int(at), int(block)).contains(markerPrefix))
                ++marked;
        }
    }
    return marked;
}

std::unique_ptr<FreeSpaceWiper> fillWithoutTrim(const QString &folder)
{
    auto wiper = std::make_unique<FreeSpaceWiper>(HeldFolder::openPath(QFile::encodeName(folder)), false);
    wiper->start();
    // The fill runs on its own thread, so the wiper is handed back only after that has ended.
    wiper->wait();
    return wiper;
}

qint64 freeBlocks(const QString &folder)
{
    struct statvfs fileSystem;
    // f_bfree includes blocks reserved for root, which f_bavail would leave out; -1 means the
    // query failed.
    return ::statvfs(QFile::encodeName(folder).constData(), &fileSystem) == 0 ? qint64(fileSystem.f_bfree) : -1;
}
