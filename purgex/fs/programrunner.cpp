#include "fs/programrunner.h"

#include "fs/fd.h"
#include "fs/writeall.h"

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace purgex {

QByteArray findProgram(const QByteArray &name)
{
    if (name.isEmpty() || name.contains('/'))
        return name;
    // execvp's search when PATH is unset. An empty or relative element would name a program
    // by the current folder, which may be anybody's: only absolute ones count.
    const QByteArray path = qEnvironmentVariableIsSet("PATH") ? qgetenv("PATH") : QByteArrayLiteral("/bin:/usr/bin");
    for (const QByteArray &folder : path.split(':')) {
        if (!folder.startsWith('/'))
            continue;
        const QByteArray candidate = folder + '/' + name;
        struct stat status;
        if (::stat(candidate.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && ::access(candidate.constData(), X_OK) == 0)
            return candidate;
    }
    return QByteArray();
}

namespace {

// Copies what comes through `fd` to our standard error until it ends, and gives its last line;
// `whileWaiting` is called whenever nothing came for `intervalMs`.
QByteArray passOnAndKeepLastLine(int fd, const std::function<void()> &whileWaiting, int intervalMs)
{
    QByteArray tail;
    char buffer[4096];
    for (;;) {
        if (whileWaiting) {
            struct pollfd waited = {fd, POLLIN, 0};
            const int ready = ::poll(&waited, 1, intervalMs);
            if (ready == 0) {
                whileWaiting();
                continue;
            }
            if (ready < 0 && errno == EINTR)
                continue;
        }
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        writeAll(STDERR_FILENO, buffer, count);
        tail.append(buffer, int(count));
        tail = tail.right(int(sizeof buffer));
    }
    const QList<QByteArray> lines = tail.trimmed().split('\n');
    return lines.last().trimmed();
}

} // namespace

// One shred per file makes start-up cost the removal's bottleneck: posix_spawn starts a
// program for less than half of what QProcess::execute takes, with the same result values.
pid_t startProgram(const QByteArray &name, const QList<QByteArray> &arguments, int input, int output, int errors,
                   StopSignals stopSignals, bool ownSession, const QList<QByteArray> *environment)
{
    const QByteArray program = findProgram(name);
    if (program.isEmpty())
        return -1;
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char *>(program.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    // Descriptors that we inherited without close-on-exec (from the file manager that started
    // us) are none of its business.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program gets copies of the descriptors given; the caller still owns them.
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A mask is kept across exec: held signals wait until the program has ended.
    sigset_t mask;
    sigemptyset(&mask);
    if (stopSignals == StopSignals::Held) {
        for (const int stop : {SIGTERM, SIGHUP, SIGINT})
            sigaddset(&mask, stop);
    }
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, short(POSIX_SPAWN_SETSIGMASK | (ownSession ? POSIX_SPAWN_SETSID : 0)));
    std::vector<char *> variables;
    if (environment) {
        variables.reserve(environment->size() + 1);
        for (const QByteArray &variable : *environment)
            variables.push_back(const_cast<char *>(variable.constData()));
        variables.push_back(nullptr);
    }

    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environment ? variables.data() : environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

int runProgram(const QByteArray &name, const QList<QByteArray> &arguments, int output, QByteArray *lastError,
               StopSignals stopSignals, const std::function<void()> &whileRunning, int intervalMs)
{
    // Nothing is ever written to its input. Short of descriptors, the program runs all the
    // same, only its last word is not kept, and nothing is called while it runs. The pipe of
    // its errors is what is waited on: it ends when the program does.
    PipeEnds errors;
    const bool capture = (lastError || whileRunning) && errors.open(O_CLOEXEC);
    if (lastError)
        lastError->clear();
    const pid_t pid = startProgram(name, arguments, -1, output, capture ? errors.writeEnd.get() : -1, stopSignals);
    if (capture) {
        // The program has its own copy: the pipe ends when it does.
        errors.writeEnd.reset();
        if (pid > 0) {
            const QByteArray last = passOnAndKeepLastLine(errors.readEnd.get(), whileRunning, intervalMs);
            if (lastError)
                *lastError = last;
        }
        errors.readEnd.reset();
    }
    if (pid < 0)
        return -2;

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace purgex
