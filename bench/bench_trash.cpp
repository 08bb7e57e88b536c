// What the question of a Trash emptying costs against that of a plain folder: a Trash of N
// items, each with its record, against a folder of N files. In-process, the Trash's listing and
// count against the folder's count, per entry; then the real purgex under an Xvfb of its own,
// from its start until its question shows, and its peak memory per item. As root, both again
// with a mounted file system that never answers (the tests' FUSE file system, stopped), in a
// mount namespace of the benchmark's own.
//
//   bench_trash [--items N] [--rounds N] [DIR]
#include "benchsupport.h"
#include "removal/treesurvey.h"
#include "trash/trashfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace purgex;

namespace {


void makeFiles(const QString &folder, int count, const QString &records = QString())
{
    QDir().mkpath(folder);
    if (!records.isEmpty())
        QDir().mkpath(records);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("item-%1.txt").arg(i, 6, 10, QLatin1Char('0'));
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write("data");
        if (records.isEmpty())
            continue;
        QFile record(records + QLatin1Char('/') + name + QStringLiteral(".trashinfo"));
        record.open(QIODevice::WriteOnly);
        record.write("[Trash Info]\nPath=/home/user/" + name.toUtf8() + "\nDeletionDate=2026-12-01T10:00:00\n");
    }
}

// A home with a trash of `items` items, each with its record.
QString makeHome(const QString &base, const QString &name, int items)
{
    const QString home = base + QLatin1Char('/') + name;
    const QString trash = home + QStringLiteral("/.local/share/Trash");
    makeFiles(trash + QStringLiteral("/files"), items, trash + QStringLiteral("/info"));
    return home;
}

// Runs the survey to its end, as the question does while it is up.
void count(const RemovalTargets &targets)
{
    TreeSurvey survey(targets);
    survey.start();
    survey.wait();
    if (!survey.findings().complete)
        qFatal("the count did not end");
}

double trashSeconds(const QString &home)
{
    qputenv("HOME", QFile::encodeName(home));
    QElapsedTimer timer;
    timer.start();
    const TrashFolders trash = TrashFolders::ofCurrentUser();
    TrashFolders::Contents contents = trash.contents();
    count(contents.items);
    return timer.nsecsElapsed() / 1e9;
}

double folderSeconds(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    count(RemovalTargets{RemovalTarget::ofPath(QFile::encodeName(folder))});
    return timer.nsecsElapsed() / 1e9;
}

// The real program until its question is on the screen, as the X server tells (the first
// window mapped); then, once it has counted, its peak resident size in KiB. The question is
// answered No.
struct Start
{
    double seconds = 0;
    long peakKiB = 0;
};

Start startUntilQuestion(const QStringList &arguments, const QString &home)
{
    QProcess purgex;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    purgex.setProcessEnvironment(environment);
    purgex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Start start;
    start.seconds = startUntilFirstWindow(purgex, QStringLiteral(PURGEX_BINARY), arguments);
    // The count runs while the question is up.
    QThread::msleep(2000);
    QFile status(QStringLiteral("/proc/%1/status").arg(purgex.processId()));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                start.peakKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    purgex.terminate();
    purgex.waitForFinished(60000);
    return start;
}

// A FUSE file system whose program is stopped, in this process's own mount namespace: every
// look at it waits for good. False where that can't be had (not root, no python3-fusepy).
class DeadMount
{
public:
    explicit DeadMount(const QString &base)
    {
        const QString backing = base + QStringLiteral("/dead-backing");
        m_point = base + QStringLiteral("/dead");
        QDir().mkpath(backing);
        QDir().mkpath(m_point);
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        m_program.start(QStringLiteral(QUIRKFS), {backing, m_point, base + QStringLiteral("/dead-generation")});
        for (int i = 0; i < 200 && !m_mounted; ++i) {
            QFile mounts(QStringLiteral("/proc/self/mountinfo"));
            mounts.open(QIODevice::ReadOnly);
            m_mounted = mounts.readAll().contains(' ' + QFile::encodeName(m_point) + ' ');
            if (!m_mounted)
                QThread::msleep(50);
        }
        if (m_mounted)
            ::kill(pid_t(m_program.processId()), SIGSTOP);
    }
    ~DeadMount()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
        if (m_mounted)
            ::umount2(QFile::encodeName(m_point).constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_point;
    QProcess m_program;
    bool m_mounted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int items = 20000;
    int rounds = 5;
    QString base = QStringLiteral("/dev/shm");
    if (!readOptions(app.arguments().mid(1), {{QStringLiteral("items"), &items}, {QStringLiteral("rounds"), &rounds}},
                     &base))
        return 2;
    const int few = 100;
    if (items <= few || rounds < 1) {
        std::fprintf(stderr, "--items must be more than %d, --rounds at least 1\n", few);
        return 2;
    }
    QTemporaryDir dir(base + QStringLiteral("/bench_trash-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder under %s\n", qPrintable(base));
        return 1;
    }
    const QString full = makeHome(dir.path(), QStringLiteral("full"), items);
    const QString small = makeHome(dir.path(), QStringLiteral("small"), few);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    makeFiles(folder, items);
    ::sync();
    std::printf("a Trash of %d items with their records, against a folder of %d files, under %s; %d rounds\n", items,
                items, qPrintable(base), rounds);

    std::vector<double> trash, plain;
    for (int round = 0; round < rounds; ++round) {
        trash.push_back(trashSeconds(full));
        plain.push_back(folderSeconds(folder));
    }
    std::printf("in-process: listing and count of the Trash %7.1f ms, count of the folder %7.1f ms\n",
                median(trash) * 1000, median(plain) * 1000);
    // An item of the Trash is two entries, itself and its record, each looked at.
    std::printf("Trash / folder: per entry %.2f   (target <= 2.00), per item %.2f\n",
                median(trash) / 2 / median(plain), median(trash) / median(plain));

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    if (!server.waitForReadyRead(10000)) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", ':' + server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::vector<double> trashStart, folderStart;
    long peakFull = 0, peakSmall = 0;
    for (int round = 0; round < rounds; ++round) {
        const Start emptying = startUntilQuestion({QStringLiteral("--empty-trash")}, full);
        trashStart.push_back(emptying.seconds);
        peakFull = std::max(peakFull, emptying.peakKiB);
        peakSmall = std::max(peakSmall, startUntilQuestion({QStringLiteral("--empty-trash")}, small).peakKiB);
        folderStart.push_back(startUntilQuestion({folder}, small).seconds);
    }
    std::printf("whole program, start until the question shows: emptying the Trash %6.0f ms, removing the folder "
                "%6.0f ms\n",
                median(trashStart) * 1000, median(folderStart) * 1000);
    std::printf("Trash / folder, until the question shows: %.2f   (target <= 2.00)\n",
                median(trashStart) / median(folderStart));
    std::printf("peak memory: %ld KiB for %d items, %ld KiB for %d; per item %.0f bytes   (target <= 1024)\n", peakFull,
                items, peakSmall, few, (peakFull - peakSmall) * 1024.0 / (items - few));

    const DeadMount dead(dir.path());
    if (dead.isMounted()) {
        std::vector<double> deadTrash, deadStart;
        for (int round = 0; round < rounds; ++round) {
            deadTrash.push_back(trashSeconds(full));
            deadStart.push_back(startUntilQuestion({QStringLiteral("--empty-trash")}, full).seconds);
        }
        std::printf("with a file system that does not answer: listing and count %7.1f ms, whole program until the "
                    "question %6.0f ms\n",
                    median(deadTrash) * 1000, median(deadStart) * 1000);
        std::printf("with it / without: in-process %.2f, whole program until the question %.2f   (target <= 1.10)\n",
                    median(deadTrash) / median(trash), median(deadStart) / median(trashStart));
    } else {
        std::printf("no file system that does not answer: that needs root and python3-fusepy\n");
    }
    server.terminate();
    server.waitForFinished();
    return 0;
}
