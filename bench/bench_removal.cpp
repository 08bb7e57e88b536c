// Times the removal worker against the shell pipeline a user would type and against a
// minimal launcher, on identical trees of small files; with --gui, the whole program instead
// of the worker: the real purgex under an Xvfb of its own, timed from the answer to its
// question until the tree is gone. With --memory, measures the worker's peak memory per
// folder entry.
//
//   bench_removal [--gui [--compare PURGEX] [--think MS]] [--files N] [--size BYTES] [--folders N]
//                 [--depth N] [--levels N] [--rounds N] [--disk] [DIR]
//   bench_removal --question [--entries N] [--compare PURGEX] [--rounds N] [DIR]
//   bench_removal --memory [--entries N] [DIR]
//   bench_removal --traces [--entries N] [--rounds N] [DIR]
// --compare times another build of purgex beside this one (the one before a change, say);
// --traces times the survey before the question on a folder of --entries files with a desktop
// that keeps 20,000 thumbnails, 1,000 GTK records and 100 KDE records, against none, and how
// long finding those takes before the question;
// --think is how long the question is read before it is answered (1000 ms); --question
// times the start until the question shows, on a folder of --entries entries.
#include "benchsupport.h"
#include "desktop/desktopcopies.h"
#include "desktop/fileuri.h"
#include "removal/shredthread.h"
#include "removal/treesurvey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace purgex;

extern char **environ;

namespace {

struct TreeShape
{
    int files = 2000;
    int size = 1024;
    int folders = 50;
    int depth = 3;
    int levels = 0; // when set: a chain of this many folders, one file in each

    int fileCount() const { return levels > 0 ? levels : files; }
};

// Folders form a complete tree `depth` levels deep; files are dealt round-robin among them.
QStringList folderPaths(const QString &root, const TreeShape &shape)
{
    if (shape.levels > 0) {
        QStringList chain;
        for (int level = 0; level < shape.levels; ++level)
            chain.append((chain.isEmpty() ? root : chain.last()) + QStringLiteral("/d"));
        return chain;
    }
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
    for (int i = 0; i < shape.fileCount(); ++i) {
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

// Waits, without starting anything, until `name` is gone from the folder `base`.
bool waitUntilRemoved(int watch, const QString &base, const QString &name)
{
    alignas(inotify_event) char buffer[64 * 1024];
    while (QFileInfo::exists(base + QLatin1Char('/') + name)) {
        pollfd ready = {watch, POLLIN, 0};
        if (::poll(&ready, 1, 1000) < 0)
            return false;
        if (ready.revents & POLLIN)
            static_cast<void>(::read(watch, buffer, sizeof buffer));
    }
    return true;
}

// Waits for the window titled `title` and gives it the keyboard.
void focusWindow(const QString &title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
    search.waitForFinished(60000);
    const QString window = QString::fromLocal8Bit(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

// The real program as a user runs it: the question read for `thinkMs` and answered with Y,
// timed until the tree is gone; then the outcome box answered, and the program's end awaited.
std::function<bool(const QString &)> guiRemove(double *answered, const QString &binary, int thinkMs)
{
    return [answered, binary, thinkMs](const QString &root) {
        const QString base = QFileInfo(root).path();
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ::inotify_add_watch(watch, QFile::encodeName(base).constData(), IN_DELETE);
        QProcess purgex;
        purgex.setProcessChannelMode(QProcess::ForwardedChannels);
        purgex.start(binary, {root});
        focusWindow(QStringLiteral("Confirmation"));
        QThread::msleep(thinkMs);
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("y")});
        const bool gone = waitUntilRemoved(watch, base, QFileInfo(root).fileName());
        *answered = timer.nsecsElapsed() / 1e9;
        ::close(watch);
        focusWindow(QStringLiteral("Secure remove"));
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        purgex.waitForFinished(60000);
        return gone && purgex.exitCode() == 0;
    };
}

// How long the program takes from its start until its question is on the screen, as the X
// server tells (the first window mapped, seen by xev without polling); the question is then
// answered No.
double questionDelay(const QString &binary, const QString &root)
{
    QProcess purgex;
    purgex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double seconds = startUntilFirstWindow(purgex, binary, {root});
    focusWindow(QStringLiteral("Confirmation"));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    purgex.waitForFinished(60000);
    return seconds;
}

// An Xvfb of our own for --gui: started, and DISPLAY set, for as long as it lives.
class Display
{
public:
    Display()
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        if (m_server.waitForReadyRead(10000)) {
            qputenv("DISPLAY", ':' + m_server.readLine().trimmed());
            qunsetenv("QT_QPA_PLATFORM");
        }
    }
    ~Display()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }
    bool isValid() const { return !qgetenv("DISPLAY").isEmpty(); }

private:
    QProcess m_server;
};

struct GuiOptions
{
    bool gui = false;
    QString compare; // another build of purgex, timed beside this one
    int thinkMs = 1000;
};

int timing(const QString &base, const TreeShape &shape, int rounds, const GuiOptions &options)
{
    struct Contender
    {
        std::string name;
        std::function<bool(const QString &)> remove;
        std::vector<double> seconds;
        double answered = 0; // for the whole program: from the answer until the tree is gone
    };
    std::vector<Contender> contenders;
    if (options.gui) {
        contenders.push_back({"purgex (answer to gone)", {}, {}});
        if (!options.compare.isEmpty())
            contenders.push_back({"other purgex (answer to gone)", {}, {}});
    } else {
        contenders.push_back({"worker (ShredThread)", workerRemove, {}});
    }
    contenders.push_back({"baseline (find -exec shred)", pipelineRemove, {}});
    contenders.push_back({"floor (posix_spawn per file)", floorRemove, {}});
    if (options.gui) {
        contenders[0].remove = guiRemove(&contenders[0].answered, QStringLiteral(PURGEX_BINARY), options.thinkMs);
        if (!options.compare.isEmpty())
            contenders[1].remove = guiRemove(&contenders[1].answered, options.compare, options.thinkMs);
    }
    if (shape.levels > 0)
        std::printf("tree: %d levels, one file of %d bytes in each, under %s; %d rounds\n", shape.levels, shape.size,
                    qPrintable(base), rounds);
    else
        std::printf("tree: %d files of %d bytes in %d folders, %d levels, under %s; %d rounds\n", shape.files,
                    shape.size, shape.folders, shape.depth, qPrintable(base), rounds);
    if (!options.compare.isEmpty())
        std::printf("other purgex: %s\n", qPrintable(options.compare));
    // Each round starts with another contender, so that none always runs first after the
    // tree is built.
    for (int round = 0; round < rounds; ++round) {
        for (size_t turn = 0; turn < contenders.size(); ++turn) {
            Contender &contender = contenders[(round + turn) % contenders.size()];
            const QString root = base + QStringLiteral("/tree");
            buildTree(root, shape);
            ::sync();
            QElapsedTimer timer;
            timer.start();
            const bool ok = contender.remove(root);
            const double seconds = timer.nsecsElapsed() / 1e9;
            contender.seconds.push_back(contender.answered > 0 ? contender.answered : seconds);
            contender.answered = 0;
            if (!ok || QFileInfo::exists(root)) {
                std::fprintf(stderr, "%s did not remove the tree\n", contender.name.c_str());
                return 1;
            }
        }
    }
    for (const Contender &contender : contenders) {
        std::printf("%-30s median %8.3f s  (%.2f ms per file)  rounds:", contender.name.c_str(),
                    median(contender.seconds), median(contender.seconds) * 1000 / shape.fileCount());
        for (double seconds : contender.seconds)
            std::printf(" %.3f", seconds);
        std::printf("\n");
    }
    const double ours = median(contenders[0].seconds);
    const char *name = options.gui ? "purgex" : "worker";
    const size_t baseline = contenders.size() - 2;
    if (!options.compare.isEmpty())
        std::printf("%s / other purgex: %.3f   (target <= 1.02)\n", name, ours / median(contenders[1].seconds));
    std::printf("%s / baseline: %.2f   (target <= %.2f)\n", name, ours / median(contenders[baseline].seconds),
                options.gui ? 0.80 : 1.00);
    std::printf("%s / floor:    %.2f   (target <= 0.95)\n", name, ours / median(contenders[baseline + 1].seconds));
    return 0;
}

// The time from start to question on a flat folder of `entries` empty files, for this build
// and, when given, another; each round after a fresh build of the folder.
int questionTiming(const QString &base, int entries, int rounds, const QString &compare)
{
    const QString root = base + QStringLiteral("/flat");
    std::printf("question: a folder of %d entries under %s; %d rounds\n", entries, qPrintable(base), rounds);
    QStringList binaries{QStringLiteral(PURGEX_BINARY)};
    if (!compare.isEmpty())
        binaries.append(compare);
    std::vector<std::vector<double>> seconds(binaries.size());
    QDir().mkpath(root);
    for (int i = 0; i < entries; ++i)
        QFile(root + QStringLiteral("/entry-%1").arg(i, 6, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    ::sync();
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < binaries.size(); ++i)
            seconds[size_t(i)].push_back(questionDelay(binaries.at(i), root));
    }
    for (int i = 0; i < binaries.size(); ++i) {
        const std::vector<double> &taken = seconds[size_t(i)];
        std::printf("%-60s median %6.0f ms, slowest %6.0f ms   (target <= 200 ms)\n", qPrintable(binaries.at(i)),
                    median(taken) * 1000, *std::max_element(taken.begin(), taken.end()) * 1000);
    }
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

// The survey over a folder of `entries` files, with and without a desktop that keeps many
// thumbnails and records (of other files: each file is looked for, none found).
int tracesTiming(const QString &base, int entries, int rounds)
{
    const QByteArray root = QFile::encodeName(base) + "/tree";
    const QByteArray cache = QFile::encodeName(base) + "/cache";
    const QByteArray data = QFile::encodeName(base) + "/data";
    for (const QByteArray &folder : {root, cache + "/thumbnails/normal", cache + "/thumbnails/large", data + "/RecentDocuments"})
        QDir().mkpath(QFile::decodeName(folder));
    for (int i = 0; i < entries; ++i)
        QFile(QFile::decodeName(root) + QStringLiteral("/entry-%1").arg(i, 6, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    for (int i = 0; i < 20000; ++i) {
        const QByteArray other = "/elsewhere/picture-" + QByteArray::number(i) + ".png";
        QFile(QFile::decodeName(cache + (i % 2 ? "/thumbnails/normal/" : "/thumbnails/large/") + thumbnailName(other)))
            .open(QIODevice::WriteOnly);
    }
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">";
    for (int i = 0; i < 1000; ++i)
        list += "\n  <bookmark href=\"" + fileUri("/elsewhere/document-" + QByteArray::number(i)) + "\"><info/></bookmark>";
    QFile listFile(QFile::decodeName(data + "/recently-used.xbel"));
    listFile.open(QIODevice::WriteOnly);
    listFile.write(list + "\n</xbel>\n");
    listFile.close();
    for (int i = 0; i < 100; ++i) {
        QFile record(QFile::decodeName(data + "/RecentDocuments/d" + QByteArray::number(i) + ".desktop"));
        record.open(QIODevice::WriteOnly);
        record.write("[Desktop Entry]\nURL[$e]=file:///elsewhere/kde-" + QByteArray::number(i) + "\n");
    }
    ::sync();
    std::printf("traces: a folder of %d files under %s; %d rounds\n", entries, qPrintable(base), rounds);
    const RemovalTargets targets{RemovalTarget::ofPath(root)};
    std::vector<double> finding, without, with;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const auto copies = std::make_shared<DesktopCopies>(cache, data);
        finding.push_back(clock.nsecsElapsed() / 1e9);
        for (const bool used : {false, true}) {
            TreeSurvey survey(targets, used ? RemovalCompanions{copies} : RemovalCompanions{});
            clock.restart();
            survey.start();
            survey.wait();
            (used ? with : without).push_back(clock.nsecsElapsed() / 1e9);
            if (!survey.findings().complete || survey.findings().files != entries)
                qFatal("the survey did not count the folder");
        }
    }
    std::printf("finding the traces before the question: median %.1f ms\n", median(finding) * 1000);
    std::printf("survey without traces: median %.1f ms, with: %.1f ms\n", median(without) * 1000, median(with) * 1000);
    std::printf("survey with traces / without: %.2f\n", median(with) / median(without));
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
    GuiOptions gui;
    bool question = false;
    bool traces = false;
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
        else if (arg == QLatin1String("--levels"))
            shape.levels = number();
        else if (arg == QLatin1String("--gui"))
            gui.gui = true;
        else if (arg == QLatin1String("--compare"))
            gui.compare = args.isEmpty() ? QString() : QFileInfo(args.takeFirst()).absoluteFilePath();
        else if (arg == QLatin1String("--think"))
            gui.thinkMs = number();
        else if (arg == QLatin1String("--question"))
            question = true;
        else if (arg == QLatin1String("--disk"))
            disk = true;
        else if (arg == QLatin1String("--memory"))
            measureMemory = true;
        else if (arg == QLatin1String("--traces"))
            traces = true;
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
    if (measureMemory)
        return memory(app.applicationFilePath(), dir.path(), entries);
    if (traces)
        return tracesTiming(dir.path(), entries, rounds);
    std::unique_ptr<Display> display;
    if (gui.gui || question) {
        display = std::make_unique<Display>();
        if (!display->isValid()) {
            std::fprintf(stderr, "cannot start Xvfb\n");
            return 1;
        }
    }
    if (question)
        return questionTiming(dir.path(), entries, rounds, gui.compare);
    return timing(dir.path(), shape, rounds, gui);
}
