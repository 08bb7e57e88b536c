#include "gui/stoprequests.h"

#include "fs/fd.h"

#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace purgex {

namespace {

const int stopSignalNumbers[] = {SIGTERM, SIGHUP, SIGINT};
// Written by the handler, on whatever thread the signal arrives, read by the GUI thread.
PipeEnds signalPipe;

void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // One byte or none: a pipe too full to take it has word of a signal already.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe.writeEnd.get(), &byte, 1);
    errno = saved;
}

} // namespace

StopRequests::StopRequests(QObject *parent)
    : QObject(parent)
{
    if (!signalPipe.open(O_CLOEXEC | O_NONBLOCK))
        return;
    m_notifier = new QSocketNotifier(signalPipe.readEnd.get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopRequests::readSignals);
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        ::sigaction(stopSignalNumbers[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN)
            ::sigaction(stopSignalNumbers[i], &action, nullptr);
    }
}

StopRequests::~StopRequests()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(stopSignalNumbers[i], &m_previous[i], nullptr);
    delete m_notifier;
    signalPipe.readEnd.reset();
    signalPipe.writeEnd.reset();
}

void StopRequests::readSignals()
{
    char bytes[16];
    while (::read(signalPipe.readEnd.get(), bytes, sizeof bytes) > 0) {
    }
    m_received = true;
    emit stopRequested();
}

} // namespace purgex
