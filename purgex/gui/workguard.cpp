#include "gui/workguard.h"

#include "gui/finalstatus.h"

#include <QThread>

#include <atomic>
#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

namespace purgex {

namespace {

// Set before `guarded` is, read after it.
std::function<void()> stopGuarded;
std::atomic<QThread *> guarded{nullptr};
// Who set it: a child forked since (to run a program) has the memory, not the work.
std::atomic<pid_t> guardingProcess{0};

bool guarding()
{
    return guarded.load() && ::getpid() == guardingProcess.load();
}

void stopAndWait()
{
    if (!guarding())
        return;
    QThread *worker = guarded.load();
    if (QThread::currentThread() == worker)
        return;
    stopGuarded();
    worker->wait();
}

} // namespace

WorkGuard::WorkGuard(QThread *worker, std::function<void()> stop)
{
    static const bool registered = std::atexit(stopAndWait) == 0;
    Q_UNUSED(registered)
    stopGuarded = std::move(stop);
    guardingProcess.store(::getpid());
    guarded.store(worker);
}

WorkGuard::~WorkGuard()
{
    guarded.store(nullptr);
}

} // namespace purgex

// Qt's Wayland plugin calls this when the compositor goes or its connection breaks, from
// whichever thread notices; the program is linked so that it comes here, not to the C
// library's. Nothing else of the process runs on afterwards.
extern "C" void _exit(int status)
{
    if (purgex::guarding()) {
        purgex::stopAndWait();
        status = 1;
    } else if (purgex::FinalStatus::current() >= 0) {
        status = purgex::FinalStatus::current();
    }
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}
