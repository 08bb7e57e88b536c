// Times the removal worker against the shell pipeline a user would type and against a
// minimal launcher, on identical trees of small files; or, with --memory, measures the
// worker's peak memory per folder entry.
//
//   bench_removal [--files N] [--size BYTES] [--folders N] [--depth N] [--rounds N] [--disk] [DIR]
//   bench_removal --memory [--entries N] [DIR]
#include "shredthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

struct TreeShape
{
    int files = 2000;
    int size = 1024;
    int folders = 50;
    int depth = 3;
};

// Folders form a complete tree `depth` levels deep; files are dealt round-robin among them.
QStringList folderPaths(const QString &root, const TreeShape &shape)
{
    int branching = 1;
    auto capacity = [&] {
        long total = 0, level = 1;
        for (int i = 0; i < shape.depth; ++i)
            total += (level *= branching);
        return total;
    };
    while (capacity() < shape.folders)
        ++branching;
    QStringList paths;
    for (int i = 0; i < shape.folders; ++i) {
        const int parent = i / branching - 1;
        const QString base = parent < 0 ? root : paths.at(parent);
        paths.append(base + QStringLiteral("/d%1").arg(i));
    }
    return paths;
}

void buildTree(const QString &root, const TreeShape &shape)
{
    const QStringList folders = folderPaths(root, shape);
    QDir().mkpath(root);
    for (const QString &folder : folders)
        QDir().mkpath(folder);
    const QByteArray content(shape.size, 'x');
    for (int i = 0; i < shape.files; ++i) {
        QFile file((folders.isEmpty() ? root : folders.at(i % folders.size())) + QStringLiteral("/f%1").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
}

int spawnAndWait(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -2;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The floor: shred for each file one after another, then the folders, deepest first.
bool floorRemove(const QString &root)
{
    std::vector<QString> files, folders{root};
    std::function<void(const QString &)> walk = [&](const QString &dir) {
        const QDir d(dir);
        for (const QString &name : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.push_back(d.absoluteFilePath(name));
        for (const QString &name : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            folders.push_back(d.absoluteFilePath(name));
            walk(folders.back());
        }
    };
    walk(root);
    for (const QString &file : files) {
        if (spawnAndWait({"shred", "-u", "-z", "-n", "3", QFile::encodeName(file).toStdString()}) != 0)
            return false;
    }
    std::reverse(folders.begin(), folders.end());
    for (const QString &folder : folders) {
        if (!QDir().rmdir(folder))
            return false;
    }
    return true;
}

bool pipelineRemove(const QString &root)
{
    const QString script = QStringLiteral(
        "find \"$1\" -type f -exec shred -u -z -n 3 {} \\; && find \"$1\" -depth -type d -exec rmdir {} \\;");
    return QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), root}) == 0;
}

bool workerRemove(const QString &root)
{
    ShredThread worker({QFile::encodeName(root)});
    worker.start();
    worker.wait();
    return worker.state() == Ok;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int timing(const QString &base, const TreeShape &shape, int rounds)
{
    struct Contender
    {
        const char *name;
        std::function<bool(const QString &)> remove;
        std::vector<double> seconds;
    };
    std::vector<Contender> contenders = {{"worker (ShredThread)", workerRemove, {}},
                                         {"baseline (find -exec shred)", pipelineRemove, {}},
                                         {"floor (posix_spawn per file)", floorRemove, {}}};
    std::printf("tree: %d files of %d bytes in %d folders, %d levels, under %s; %d rounds\n", shape.files,
                shape.size, shape.folders, shape.depth, qPrintable(base), rounds);
    for (int round = 0; round < rounds; ++round) {
        for (Contender &contender : contenders) {
            const QString root = base + QStringLiteral("/tree");
            buildTree(root, shape);
            ::sync();
            QElapsedTimer timer;
            timer.start();
            const bool ok = contender.remove(root);
            contender.seconds.push_back(timer.nsecsElapsed() / 1e9);
            if (!ok || QFileInfo::exists(root)) {
                std::fprintf(stderr, "%s did not remove the tree\n", contender.name);
                return 1;
            }
        }
    }
    for (const Contender &contender : contenders)
        std::printf("%-30s median %8.3f s  (%.2f ms per file)\n", contender.name, median(contender.seconds),
                    median(contender.seconds) * 1000 / shape.files);
    const double worker = median(contenders[0].seconds);
    std::printf("worker / baseline: %.2f   (target <= 1.00)\n", worker / median(contenders[1].seconds));
    std::printf("worker / floor:    %.2f   (target <= 1.10)\n", worker / median(contenders[2].seconds));
    return 0;
}

// Runs the worker over a flat folder of `entries` empty files in a child process, with a
// shred on PATH that only unlinks; returns the child's peak resident size in KiB.
long peakKiB(const QString &self, const QString &base, int entries)
{
    const QString root = base + QStringLiteral("/flat");
    QDir().mkpath(root);
    for (int i = 0; i < entries; ++i)
        QFile(root + QStringLiteral("/entry-%1").arg(i, 6, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(self, {QStringLiteral("--memory-child"), root});
    child.waitForFinished(-1);
    QFile report(root + QStringLiteral(".peak"));
    report.open(QIODevice::ReadOnly);
    const long peak = report.readAll().trimmed().toLong();
    report.remove();
    if (child.exitCode() != 0 || QFileInfo::exists(root))
        qFatal("the worker did not empty %s", qPrintable(root));
    return peak;
}

int memoryChild(const QString &root)
{
    const bool ok = workerRemove(root);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    QFile report(root + QStringLiteral(".peak"));
    report.open(QIODevice::WriteOnly);
    report.write(QByteArray::number(static_cast<qlonglong>(usage.ru_maxrss)));
    return ok ? 0 : 1;
}

int memory(const QString &self, const QString &base, int entries)
{
    // A shred that only unlinks: the walk and its listings are what is measured.
    qputenv("PATH", QFile::encodeName(QStringLiteral(FAKE_SHRED_DIR)) + ':' + qgetenv("PATH"));
    const int small = 100;
    const long peakSmall = peakKiB(self, base, small);
    const long peakLarge = peakKiB(self, base, entries);
    std::printf("peak resident size: %ld KiB for %d entries, %ld KiB for %d entries\n", peakSmall, small,
                peakLarge, entries);
    std::printf("per entry: %.0f bytes\n", (peakLarge - peakSmall) * 1024.0 / (entries - small));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--memory-child"))
        return memoryChild(args.value(1));

    TreeShape shape;
    int rounds = 3;
    int entries = 100000;
    bool disk = false;
    bool measureMemory = false;
    QString base;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        auto number = [&] { return args.isEmpty() ? 0 : args.takeFirst().toInt(); };
        if (arg == QLatin1String("--files"))
            shape.files = number();
        else if (arg == QLatin1String("--size"))
            shape.size = number();
        else if (arg == QLatin1String("--folders"))
            shape.folders = number();
        else if (arg == QLatin1String("--depth"))
            shape.depth = number();
        else if (arg == QLatin1String("--rounds"))
            rounds = number();
        else if (arg == QLatin1String("--entries"))
            entries = number();
        else if (arg == QLatin1String("--disk"))
            disk = true;
        else if (arg == QLatin1String("--memory"))
            measureMemory = true;
        else if (!arg.startsWith(QLatin1Char('-')))
            base = arg;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(arg));
            return 2;
        }
    }
    if (shape.files < 1 || shape.folders < 0 || shape.depth < 1 || rounds < 1 || entries <= 100) {
        std::fprintf(stderr, "counts must be positive\n");
        return 2;
    }

    const QString parent = !base.isEmpty() ? base : disk ? QDir::currentPath() : QStringLiteral("/dev/shm");
    QTemporaryDir dir(parent + QStringLiteral("/bench_removal-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder under %s\n", qPrintable(parent));
        return 1;
    }
    return measureMemory ? memory(app.applicationFilePath(), dir.path(), entries) : timing(dir.path(), shape, rounds);
}
