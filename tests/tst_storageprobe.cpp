// What overwriting can't promise: the decision from file system and drive, and the probe
// on what this machine has, loop-mounted images included when the tests run as root.
#include "fs/storageprobe.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace purgex;

class TestStorageProbe : public QObject
{
    Q_OBJECT

private slots:
    void caveats_data();
    void caveats();
    void probesTmpfs();
    void probesTheRootFileSystem();
    void probesLoopMountedImages_data();
    void probesLoopMountedImages();
};

void TestStorageProbe::caveats_data()
{
    QTest::addColumn<QByteArray>("fileSystem");
    QTest::addColumn<int>("rotational");
    QTest::addColumn<int>("expected");

    QTest::newRow("ext4, spinning") << QByteArray("ext4") << 1 << int(NoCaveat);
    QTest::newRow("ext4, unknown drive") << QByteArray("ext4") << -1 << int(NoCaveat);
    QTest::newRow("xfs, spinning") << QByteArray("xfs") << 1 << int(NoCaveat);
    QTest::newRow("tmpfs") << QByteArray("tmpfs") << -1 << int(NoCaveat);
    QTest::newRow("ext4, flash") << QByteArray("ext4") << 0 << int(FlashStorage);
    QTest::newRow("btrfs, spinning") << QByteArray("btrfs") << 1 << int(CopyOnWrite);
    QTest::newRow("btrfs, flash") << QByteArray("btrfs") << 0 << int(CopyOnWrite | FlashStorage);
    QTest::newRow("zfs") << QByteArray("zfs") << -1 << int(CopyOnWrite);
    QTest::newRow("bcachefs") << QByteArray("bcachefs") << -1 << int(CopyOnWrite);
    QTest::newRow("f2fs, flash") << QByteArray("f2fs") << 0 << int(CopyOnWrite | FlashStorage);
    QTest::newRow("nilfs2") << QByteArray("nilfs2") << 1 << int(CopyOnWrite);
    QTest::newRow("nfs") << QByteArray("nfs") << -1 << int(RemoteStorage);
    QTest::newRow("cifs") << QByteArray("cifs") << -1 << int(RemoteStorage);
    QTest::newRow("smb2") << QByteArray("smb2") << -1 << int(RemoteStorage);
    QTest::newRow("fuse") << QByteArray("fuse") << -1 << int(RemoteStorage);
    // Writes reach a copy in the upper layer only.
    QTest::newRow("overlay") << QByteArray("overlay") << -1 << int(LayeredStorage);
    QTest::newRow("aufs") << QByteArray("aufs") << -1 << int(LayeredStorage);
    QTest::newRow("unknown type") << QByteArray("0x12345678") << -1 << int(NoCaveat);
}

void TestStorageProbe::caveats()
{
    QFETCH(QByteArray, fileSystem);
    QFETCH(int, rotational);
    QFETCH(int, expected);
    QCOMPARE(storageCaveats(fileSystem, rotational), expected);
}

void TestStorageProbe::probesTmpfs()
{
    struct statfs fileSystem;
    if (::statfs("/dev/shm", &fileSystem) != 0 || fileSystem.f_type != 0x01021994)
        QSKIP("/dev/shm is not a tmpfs here");
    const StorageFacts facts = probeStorage("/dev/shm");
    QCOMPARE(facts.fileSystem, QByteArray("tmpfs"));
    QCOMPARE(facts.rotational, -1);
}

void TestStorageProbe::probesTheRootFileSystem()
{
    // The drive's flag as lsblk reads it, for the block device that holds the root (found by
    // its device number: the root need not be a mount point of its own, in a chroot say).
    struct stat root;
    QCOMPARE(::stat("/", &root), 0);
    const StorageFacts facts = probeStorage("/");
    QVERIFY(!facts.fileSystem.isEmpty());
    const QString device = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(root.st_dev)).arg(minor(root.st_dev)))
                               .canonicalFilePath();
    const QString name = QFileInfo(device).fileName();
    // No block device (overlay, a network file system), or a loop device's file: not known.
    if (name.isEmpty() || name.startsWith(QLatin1String("loop"))) {
        QCOMPARE(facts.rotational, -1);
        return;
    }
    QProcess lsblk;
    lsblk.start(QStringLiteral("lsblk"), {QStringLiteral("-sno"), QStringLiteral("ROTA"), QStringLiteral("/dev/") + name});
    lsblk.waitForFinished();
    const QStringList flags = QString::fromLocal8Bit(lsblk.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    // The device itself first, then what lies beneath it; the disk decides.
    QCOMPARE(facts.rotational, flags.last().toInt());
}

void TestStorageProbe::probesLoopMountedImages_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QByteArray>("fileSystem");
    QTest::addColumn<int>("caveats");

    // A loop device can't be traced to a drive: no word about flash.
    QTest::newRow("ext4") << "mkfs.ext4" << QByteArray("ext4") << int(NoCaveat);
    QTest::newRow("btrfs") << "mkfs.btrfs" << QByteArray("btrfs") << int(CopyOnWrite);
}

void TestStorageProbe::probesLoopMountedImages()
{
    QFETCH(QString, maker);
    QFETCH(QByteArray, fileSystem);
    QFETCH(int, caveats);

    QTemporaryDir dir;
    LoopMount mount(dir.path(), maker);
    if (mount.mountPoint().isEmpty())
        QSKIP(qPrintable(mount.reason()));
    const StorageFacts facts = probeStorage(QFile::encodeName(mount.mountPoint()));
    QCOMPARE(facts.fileSystem, fileSystem);
    QCOMPARE(facts.rotational, -1);
    QCOMPARE(storageCaveats(facts.fileSystem, facts.rotational), caveats);
}

QTEST_GUILESS_MAIN(TestStorageProbe)
#include "tst_storageprobe.moc"
