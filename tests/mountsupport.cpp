/*
 * Builds mounts by running the system's tools as root and undoes them in destructors. A
 * constructor that cannot get its mount does not fail the test: it leaves an empty mount point or
 * a false flag for the caller to check, and the destructors undo only what was recorded as done.
 * QuirkMount steers its detached program from outside, through a generation file and signals. For
 * a mount that will stop answering, runInOwnMountNamespace() starts this same program again with a
 * variable set, and inOwnMountNamespace() finds that variable in the second run.
 */
#include "mountsupport.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>

#include <sys/mount.h>
#include <unistd.h>

LoopMount::LoopMount(const QString &folder, const QString &mkfs, const QString &mountPoint)
{
    const bool exfat = mkfs == QLatin1String("mkfs.exfat");
    const QString maker = QStandardPaths::findExecutable(mkfs, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    const QString image = folder + QStringLiteral("/image");
    const QString point = mountPoint.isEmpty() ? folder + QStringLiteral("/mnt") : mountPoint;
    const QStringList makerArguments = exfat ? QStringList{image} : QStringList{QStringLiteral("-q"), image};
    // The first condition that fails gives the reason, and the later steps are not tried.
    // m_mountPoint is set only in the branches where the mount succeeded, so a non-empty one means
    // there is something to unmount.
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("loop-mounting an image needs root");
    } else if (maker.isEmpty()) {
        m_reason = mkfs + QStringLiteral(" is missing");
    } else if (exfat && QStandardPaths::findExecutable(QStringLiteral("mount.exfat-fuse")).isEmpty()) {
        m_reason = QStringLiteral("mount.exfat-fuse is missing (exfat-fuse)");
    } else if (!QDir().mkpath(point) || !QFile(image).open(QIODevice::WriteOnly)
               || !QFile(image).resize(256 * 1024 * 1024) || QProcess::execute(maker, makerArguments) != 0) {
        m_reason = QStringLiteral("cannot make an image with ") + mkfs;
    } else if (exfat) {
        // The FUSE program is handed a device here, not the image, so losetup attaches the image
        // to a free loop device and prints that device's name.
        QProcess losetup;
        losetup.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image});
        if (losetup.waitForFinished() && losetup.exitCode() == 0)
            m_device = QString::fromLocal8Bit(losetup.readAllStandardOutput().trimmed());
        // If only the mount fails, m_device stays set and the destructor still detaches it.
        if (m_device.isEmpty() || QProcess::execute(QStringLiteral("mount.exfat-fuse"), {m_device, point}) != 0)
            m_reason = QStringLiteral("cannot mount exFAT through FUSE on a loop device");
        else
            m_mountPoint = point;
    } else if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, point}) != 0) {
        m_reason = QStringLiteral("the kernel does not let this machine mount a loop device");
    } else {
        m_mountPoint = point;
    }
}

LoopMount::~LoopMount()
{
    // Unmounting comes first, as the loop device is in use for as long as it is mounted.
    if (!m_mountPoint.isEmpty())
        QProcess::execute(QStringLiteral("umount"), {m_mountPoint});
    if (!m_device.isEmpty())
        QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device});
}

MountGuard::~MountGuard()
{
    if (!target.isEmpty())
        ::umount2(target.constData(), MNT_DETACH);
}

namespace {

bool isMountedAt(const QByteArray &mountPoint)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        // The fifth field is the mount point: "40 25 0:35 / /tmp/x rw" gives "/tmp/x". value()
        // returns an empty array for the blank piece after the last newline, where at() would be
        // out of range.
        if (line.split(' ').value(4) == mountPoint)
            return true;
    }
    return false;
}

} // namespace

QuirkMount::QuirkMount(const QString &backing, const QString &mountPoint, const QString &type, const QStringList &quirks)
    : m_mountPoint(mountPoint)
    , m_generation(backing + QStringLiteral(".generation"))
{
    // Written before the program starts, so the file it is given by name already exists.
    writeFile(m_generation, "1");
    if (::geteuid() != 0)
        return;
    QStringList arguments{backing, mountPoint, m_generation};
    if (!type.isEmpty())
        arguments.append(type);
    arguments += quirks;
    if (!QProcess::startDetached(QStringLiteral(STUBS_DIR "/quirkfs.py"), arguments, QString(), &m_pid))
        return;
    // Paths without blanks or escapes: the mount table names them as they are.
    for (int i = 0; i < 200 && !m_mounted; ++i) {
        // startDetached() returns before the mount is there, so the mount table is polled: 200
        // tries 50 ms apart, about 10 seconds at most.
        m_mounted = isMountedAt(QFile::encodeName(mountPoint));
        if (!m_mounted)
            ::usleep(50000);
    }
}

QuirkMount::~QuirkMount()
{
    // The order matters: the program ends by itself only after the unmount, and one halted by
    // stop() must be continued before it can. Signal 0 only asks whether the process exists; after
    // about 5 seconds it is killed.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGCONT);
        // It ends once its mount has gone.
        for (int i = 0; i < 100 && ::kill(pid_t(m_pid), 0) == 0; ++i)
            ::usleep(50000);
        ::kill(pid_t(m_pid), SIGKILL);
    }
    QFile::remove(m_generation);
}

void QuirkMount::stop()
{
    // Without a process the pid is 0, and kill() would then stop the test's own process group.
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGSTOP);
}

void QuirkMount::renumber()
{
    // The constructor wrote 1 and the counter starts there, so the first call writes 2.
    writeFile(m_generation, QByteArray::number(++m_generations));
}

namespace {
const char *const inNamespace = "PURGEX_TEST_IN_NAMESPACE";
}

bool inOwnMountNamespace()
{
    return !qEnvironmentVariableIsEmpty(inNamespace);
}

bool runInOwnMountNamespace(const QString &function, int *status, QByteArray *output)
{
    // On this path `status` and `output` are left untouched.
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        return false;
    QProcess self;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(inNamespace), QStringLiteral("1"));
    self.setProcessEnvironment(environment);
    self.setProcessChannelMode(QProcess::MergedChannels);
    // Private propagation keeps mounts made in the new namespace from appearing in the one
    // outside.
    self.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                           QCoreApplication::applicationFilePath(), function});
    const bool ended = self.waitForFinished(120000);
    *output = self.readAll();
    *status = ended && self.exitStatus() == QProcess::NormalExit ? self.exitCode() : -1;
    return true;
}
