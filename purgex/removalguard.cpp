#include "removalguard.h"

#include "shredthread.h"

#include <atomic>
#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<ShredThread *> guarded{nullptr};
// Who set it: a child forked since (to run a program) has the memory, not the removal.
std::atomic<pid_t> guardingProcess{0};

bool guarding()
{
    return guarded.load() && ::getpid() == guardingProcess.load();
}

void stopGuarded()
{
    if (!guarding())
        return;
    ShredThread *worker = guarded.load();
    if (QThread::currentThread() == worker)
        return;
    worker->cancel();
    worker->wait();
}

} // namespace

RemovalGuard::RemovalGuard(ShredThread *worker)
{
    static const bool registered = std::atexit(stopGuarded) == 0;
    Q_UNUSED(registered)
    guardingProcess.store(::getpid());
    guarded.store(worker);
}

RemovalGuard::~RemovalGuard()
{
    guarded.store(nullptr);
}

// Qt's Wayland plugin calls this when the compositor goes or its connection breaks, from
// whichever thread notices; the program is linked so that it comes here, not to the C
// library's. Nothing else of the process runs on afterwards.
extern "C" void _exit(int status)
{
    if (guarding()) {
        stopGuarded();
        status = 1;
    }
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}
