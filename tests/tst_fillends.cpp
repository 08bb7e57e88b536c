// How a fill of free space (FreeSpaceWiper) ends where the disk does not simply fill: a file that
// may grow no further, no free inode, a quota, what an earlier fill left, a file system that dies.
#include "boxanswerer.h"
#include "fs/heldfolder.h"
#include "testsupport.h"
#include "wipe/freespacewiper.h"
#include "wipe/wipeflow.h"
#include "wipesupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace purgex;

class TestFillEnds : public QObject
{
    Q_OBJECT

private slots:
    void goesOnWhereAFileMayGrowNoFurther();
    void failsWithoutAFreeInode();
    void stopsAtAQuota();
    void removesWhatAnEarlierFillLeft();
    void saysWhenItsFileSystemDies();
};

// A limit on the size of one file (RLIMIT_FSIZE, as exFAT's and FAT's own limits): the fill goes
// on in another file, and the signal that limit sends ends nothing.
void TestFillEnds::goesOnWhereAFileMayGrowNoFurther()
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

// Free blocks but no free inode: no file can be made, nothing is overwritten, and that is a
// failure, said as such.
void TestFillEnds::failsWithoutAFreeInode()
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
void TestFillEnds::stopsAtAQuota()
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
void TestFillEnds::removesWhatAnEarlierFillLeft()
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
void TestFillEnds::saysWhenItsFileSystemDies()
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

QTEST_MAIN(TestFillEnds)
#include "tst_fillends.moc"
