#include "wipe/adminwipe.h"

#include "config.h"
#include "fs/fd.h"
#include "fs/programrunner.h"
#include "fs/statx.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace purgex {

namespace {

// How long the program as root may take to give the space back once stopped, before it is
// left to do so on its own (it can't be killed from here).
constexpr int givingBackMs = 60000;

// The complete lines that came through `fd` into `pending`; false once it has ended.
bool readLines(int fd, QByteArray *pending, QList<QByteArray> *lines)
{
    char buffer[4096];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0)
        return errno == EINTR || errno == EAGAIN;
    if (count == 0)
        return false;
    pending->append(buffer, int(count));
    for (int end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
        lines->append(pending->left(end));
        pending->remove(0, end + 1);
    }
    // A line longer than any of ours is nobody's.
    if (pending->size() > 65536)
        pending->clear();
    return true;
}

// pkexec's own words on its standard error (never translated) for why it started nothing.
const char noAgent[] = "No authentication agent found";
const char notAuthorized[] = "Not authorized";
const char reported[] = "This incident has been reported";

// Whether `shell` is one that /etc/shells lists, as pkexec requires of SHELL.
bool isListedShell(const QByteArray &shell)
{
    QFile shells(QStringLiteral("/etc/shells"));
    if (!shells.open(QIODevice::ReadOnly))
        return false;
    return shells.readAll().split('\n').contains(shell);
}

} // namespace

const char AdminWipe::option[] = "--fill-free-space";
const char AdminWipe::program[] = PURGEX_PROGRAM;
const char AdminWipe::actionId[] = "org.harbinox.purgex.wipe-free-space";

AdminWipe::AdminWipe(HeldFolderPointer folder, QObject *parent)
    : WipeJob(parent)
    , m_folder(std::move(folder))
{
    // Not until the program as root says so: authentication comes first.
    m_begun.storeRelaxed(0);
}

AdminWipe::~AdminWipe()
{
    cancel();
    wait();
    closeInput();
}

QList<QByteArray> AdminWipe::arguments(const HeldFolder &folder)
{
    return {QByteArray(option), folder.path(), QByteArray::number(quint64(deviceOf(folder.status()))),
            QByteArray::number(quint64(folder.status().stx_ino)), QByteArray::number(mountOf(folder.status()))};
}

QList<QByteArray> AdminWipe::pkexecEnvironment(const QList<QByteArray> &environment)
{
    // The variables pkexec passes on, each of which it checks first.
    static const QList<QByteArray> checked = {"SHELL",       "LANG",        "LINGUAS",  "LANGUAGE",    "LC_COLLATE",
                                              "LC_CTYPE",    "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME",
                                              "LC_ALL",      "TERM",        "COLORTERM", "DISPLAY",    "XAUTHORITY"};
    QList<QByteArray> kept;
    for (const QByteArray &variable : environment) {
        const int equals = variable.indexOf('=');
        const QByteArray name = variable.left(equals);
        const QByteArray value = variable.mid(equals + 1);
        if (equals > 0 && checked.contains(name)) {
            const bool accepted = name == "SHELL" ? isListedShell(value)
                                                  : !value.contains('%') && !value.contains("..")
                                                        && (name == "XAUTHORITY" || !value.contains('/'));
            if (!accepted)
                continue;
        }
        kept.append(variable);
    }
    return kept;
}

void AdminWipe::cancel()
{
    WipeJob::cancel();
    closeInput();
}

void AdminWipe::closeInput()
{
    // Whichever thread takes it out closes it: once, however the cancel and the end meet.
    const UniqueFd input(m_input.exchange(-1));
}

QString AdminWipe::notBegunText() const
{
    switch (m_refusal) {
    case Refusal::None:
        break;
    case Refusal::NoPolkit:
        return tr("Nothing more was overwritten: overwriting as administrator needs polkit's pkexec, which is not "
                  "installed.");
    case Refusal::Dismissed:
        return tr("Nothing more was overwritten: the administrator's password was not given.");
    case Refusal::NoAgent:
        return tr("Nothing more was overwritten: no authentication agent runs in this session to ask for the "
                  "administrator's password.");
    case Refusal::NotAuthorized:
        return tr("Nothing more was overwritten: the administrator's authentication failed, or polkit does not allow "
                  "it.");
    case Refusal::Refused:
        return tr("Nothing more was overwritten: pkexec did not start the administrator's fill (%1).")
            .arg(QString::fromLocal8Bit(m_pkexecSaid.endsWith('.') ? m_pkexecSaid.chopped(1) : m_pkexecSaid));
    case Refusal::NotStarted:
        return tr("Nothing more was overwritten: pkexec could not be started.");
    }
    return QString();
}

void AdminWipe::run()
{
    const QByteArray pkexec = findProgram(QByteArrayLiteral("pkexec"));
    if (pkexec.isEmpty()) {
        m_refusal = Refusal::NoPolkit;
        return;
    }
    if (cancelled())
        return;
    // Its standard input, output and error.
    PipeEnds input, output, errors;
    if (!input.open(O_CLOEXEC) || !output.open(O_CLOEXEC) || !errors.open(O_CLOEXEC)) {
        m_refusal = Refusal::NotStarted;
        return;
    }
    QList<QByteArray> words{QByteArrayLiteral("--disable-internal-agent"), QByteArray(program)};
    words += arguments(*m_folder);
    QList<QByteArray> environment;
    for (char **variable = environ; *variable; ++variable)
        environment.append(QByteArray(*variable));
    environment = pkexecEnvironment(environment);
    // In a session of its own: whatever our terminal does (stopped, quit), the fill as root goes
    // on to its end, or until its input ends, and gives the space back.
    const pid_t pid = startProgram(pkexec, words, input.readEnd.get(), output.writeEnd.get(), errors.writeEnd.get(),
                                   StopSignals::Default, true, &environment);
    // Its ends are its own now: each pipe ends when the process does, or we do.
    input.readEnd.reset();
    output.writeEnd.reset();
    errors.writeEnd.reset();
    if (pid < 0) {
        m_refusal = Refusal::NotStarted;
        return;
    }
    // Closed by closeInput(), from whichever thread cancels first.
    m_input.store(input.writeEnd.release());
    if (cancelled())
        closeInput();

    // Until both pipes end: the program as root has then given the space back and gone.
    bool heard = false, stopped = false;
    QElapsedTimer sinceCancel;
    QByteArray pendingOutput, pendingErrors;
    UniqueFd *const ends[2] = {&output.readEnd, &errors.readEnd};
    pollfd watched[2] = {{ends[0]->get(), POLLIN, 0}, {ends[1]->get(), POLLIN, 0}};
    while (watched[0].fd >= 0 || watched[1].fd >= 0) {
        if (cancelled() && !sinceCancel.isValid())
            sinceCancel.start();
        // Still pkexec, asking for the password: it is ours to stop.
        if (cancelled() && !heard && !stopped) {
            ::kill(pid, SIGTERM);
            stopped = true;
        }
        if (sinceCancel.isValid() && sinceCancel.elapsed() > givingBackMs)
            break;
        if (::poll(watched, 2, 100) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (watched[i].fd < 0 || !(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            QList<QByteArray> lines;
            const bool open = readLines(watched[i].fd, i == 0 ? &pendingOutput : &pendingErrors, &lines);
            for (const QByteArray &line : lines) {
                if (i == 0 && readLine(line))
                    heard = true;
                else if (i == 1 && !line.trimmed().isEmpty() && !line.contains(reported)
                         && (m_pkexecSaid.isEmpty() || line.contains(noAgent) || line.contains(notAuthorized)))
                    m_pkexecSaid = line.trimmed();
            }
            if (!open) {
                ends[i]->reset();
                watched[i].fd = -1;
            }
        }
    }
    output.readEnd.reset();
    errors.readEnd.reset();
    closeInput();
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, sinceCancel.isValid() && sinceCancel.elapsed() > givingBackMs ? WNOHANG : 0);
    if (!heard) {
        // pkexec's own word: 126 when the dialog was dismissed, 127 for everything else, which
        // only its line tells apart.
        if (cancelled())
            return;
        if (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 126)
            m_refusal = Refusal::Dismissed;
        else if (m_pkexecSaid.contains(noAgent))
            m_refusal = Refusal::NoAgent;
        else if (m_pkexecSaid.contains(notAuthorized) || m_pkexecSaid.isEmpty())
            m_refusal = Refusal::NotAuthorized;
        else
            m_refusal = Refusal::Refused;
        return;
    }
    if (!outcomeRead()) {
        // It died, or is still giving the space back: what it held may still be there.
        m_givenBack = false;
        fail(tr("the administrator's fill ended without saying how it went."));
    }
}

} // namespace purgex
