#include "privilegedfill.h"

#include "filesystemfacts.h"
#include "freespacewiper.h"
#include "languagesetup.h"
#include "paths.h"
#include "stoprequests.h"
#include "walkrules.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace {

constexpr int progressIntervalMs = 100;

// One line to whoever reads our standard output; nothing when nobody does any longer.
void say(const QByteArray &line)
{
    const QByteArray whole = line + '\n';
    for (qint64 written = 0; written < whole.size();) {
        const ssize_t step = ::write(STDOUT_FILENO, whole.constData() + written, size_t(whole.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return;
        written += step;
    }
}

bool readNumber(const char *text, quint64 *value)
{
    bool valid = false;
    *value = QByteArray(text).toULongLong(&valid);
    return valid;
}

} // namespace

int runPrivilegedFill(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setUpLanguage();
    // Whoever reads the lines may be gone: the fill still gives the space back.
    ::signal(SIGPIPE, SIG_IGN);
    quint64 device = 0, inode = 0, mount = 0;
    if (argc != 6 || !readNumber(argv[3], &device) || !readNumber(argv[4], &inode) || !readNumber(argv[5], &mount)) {
        say(FillJob::failureLine(QCoreApplication::translate("FillJob", "the administrator's fill was given no folder to fill.")));
        return 2;
    }
    // The folder the user chose, still on the mount the user's purgex held: the path alone
    // could lead elsewhere by now.
    const HeldFolderPointer folder = HeldFolder::openPath(cleanAbsolutePath(QByteArray(argv[2])));
    if (!folder || quint64(deviceOf(folder->status())) != device || folder->status().stx_ino != inode
        || mountOf(folder->status()) != mount) {
        say(FillJob::failureLine(QCoreApplication::translate("FillJob", "the folder is no longer the one chosen.")));
        return 1;
    }
    const FileSystemFacts facts = FileSystemFacts::of(*folder);
    if (facts.refusal != FileSystemFacts::Refusal::None) {
        say(FillJob::failureLine(facts.refusalText()));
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
    QObject::connect(&progress, &QTimer::timeout, &wiper, [&wiper] { say(wiper.progressLine()); });
    QObject::connect(&wiper, &QThread::finished, &app, &QCoreApplication::quit);
    say(wiper.progressLine());
    wiper.start();
    if (!wiper.isRunning() && !wiper.isFinished()) {
        say(FillJob::failureLine(QCoreApplication::translate("FillJob", "the fill could not be started.")));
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
