#include "gui/finalstatus.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

namespace purgex {

namespace {

std::atomic<int> decided{-1};

// Runs first among the exit handlers registered before it: nothing is left to do but end.
void endWithDecided()
{
    const int status = decided.load();
    if (status < 0)
        return;
    std::fflush(nullptr);
    ::syscall(SYS_exit_group, status);
}

} // namespace

FinalStatus::FinalStatus(int status)
{
    static const bool registered = std::atexit(endWithDecided) == 0;
    (void)registered;
    decided.store(status);
}

FinalStatus::~FinalStatus()
{
    decided.store(-1);
}

int FinalStatus::current()
{
    return decided.load();
}

} // namespace purgex
