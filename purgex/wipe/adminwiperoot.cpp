#include "wipe/adminwiperoot.h"

#include "fs/paths.h"
#include "fs/statx.h"
#include "fs/writeall.h"
#include "gui/stoprequests.h"
#include "text/languagesetup.h"
#include "text/shown.h"
#include "wipe/filesystemfacts.h"
#include "wipe/freespacewiper.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace purgex {

namespace {

constexpr int progressIntervalMs = 100;

// Bytes written to our standard output that its reader has not taken yet, beyond which a line
// of progress is dropped: the outcome line always has room.
constexpr int unreadLimit = 1024;

// One line to whoever reads our standard output, if it can take it now: a reader that stopped
// reading (its process stopped, a pipe nobody reads) never holds the fill up, and what it
// missed is dropped. A line is never longer than a pipe takes at once.
void say(const QByteArray &line, bool progress = false)
{
    const QByteArray whole = line.left(PIPE_BUF - 1) + '\n';
    int unread = 0;
    if (progress && ::ioctl(STDOUT_FILENO, FIONREAD, &unread) == 0 && unread > unreadLimit)
        return;
    pollfd output = {STDOUT_FILENO, POLLOUT, 0};
    if (::poll(&output, 1, 0) == 1 && output.revents & POLLOUT)
        writeAll(STDOUT_FILENO, whole.constData(), whole.size());
}

// Who asked for the fill: pkexec names the user who ran it. False when it does not.
bool askingUser(uid_t *user)
{
    const QByteArray given = qgetenv("PKEXEC_UID");
    if (given.isEmpty() || given.size() > 10
        || !std::all_of(given.cbegin(), given.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const quint64 value = given.toULongLong();
    if (value >= quint64(uid_t(-1)))
        return false;
    *user = uid_t(value);
    return true;
}

// The terminal that started the user's purgex, if any, stops or ends only that: the fill as root
// goes on to its end, or until its input ends, and gives the space back.
void ignoreTerminalSignals()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    for (const int terminalSignal : {SIGTSTP, SIGTTIN, SIGTTOU, SIGQUIT})
        ::sigaction(terminalSignal, &ignore, nullptr);
}

bool readNumber(const char *text, quint64 *value)
{
    bool valid = false;
    *value = QByteArray(text).toULongLong(&valid);
    return valid;
}

} // namespace

int runAdminWipeAsRoot(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setUpLanguage();
    // Whoever reads the lines may be gone: the fill still gives the space back.
    ::signal(SIGPIPE, SIG_IGN);
    ignoreTerminalSignals();
    quint64 device = 0, inode = 0, mount = 0;
    if (argc != 6 || !readNumber(argv[3], &device) || !readNumber(argv[4], &inode) || !readNumber(argv[5], &mount)) {
        say(WipeJob::failureLine(WipeJob::tr("the administrator's fill was given no folder to fill.")));
        return 2;
    }
    // The folder the user chose, still on the mount the user's purgex held: the path alone
    // could lead elsewhere by now.
    const HeldFolderPointer folder = HeldFolder::openPath(cleanAbsolutePath(QByteArray(argv[2])));
    if (!folder || quint64(deviceOf(folder->status())) != device || folder->status().stx_ino != inode
        || mountOf(folder->status()) != mount) {
        say(WipeJob::failureLine(WipeJob::tr("the folder is no longer the one chosen.")));
        return 1;
    }
    // Only where the user who asked may write, as that user's own fill: root may write anywhere.
    uid_t user = 0;
    if (!askingUser(&user)) {
        say(WipeJob::failureLine(WipeJob::tr("the administrator's fill was not told who asked for it.")));
        return 1;
    }
    FileSystemFacts facts = FileSystemFacts::of(*folder);
    const std::optional<bool> userMay =
        facts.refusal == FileSystemFacts::Refusal::None ? userMayWrite(*folder, user) : std::optional<bool>(true);
    if (!userMay) {
        say(WipeJob::failureLine(WipeJob::tr("the administrator's fill could not check "
                                                                        "whether you may write in %1.")
                                     .arg(displayPath(folder->path()))));
        return 1;
    }
    if (!*userMay)
        facts.refusal = FileSystemFacts::Refusal::NotWritable;
    if (facts.refusal != FileSystemFacts::Refusal::None) {
        say(WipeJob::failureLine(facts.refusalText()));
        return 1;
    }

    FreeSpaceWiper wiper(folder, true);
    StopRequests stop;
    QObject::connect(&stop, &StopRequests::stopRequested, &wiper, [&wiper] { wiper.cancel(); });
    // Nothing is read from the user's purgex but the end of its input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &wiper, [&] {
        char bytes[256];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
            input.setEnabled(false);
            wiper.cancel();
        }
    });
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &wiper, [&wiper] { say(wiper.progressLine(), true); });
    QObject::connect(&wiper, &QThread::finished, &app, &QCoreApplication::quit);
    say(wiper.progressLine(), true);
    wiper.start();
    if (!wiper.isRunning() && !wiper.isFinished()) {
        say(WipeJob::failureLine(WipeJob::tr("the fill could not be started.")));
        return 1;
    }
    progress.start(progressIntervalMs);
    if (!wiper.isFinished())
        app.exec();
    wiper.wait();
    // How far it got is part of the outcome.
    say(wiper.outcomeLine());
    return wiper.state() == Ok ? 0 : 1;
}

} // namespace purgex
