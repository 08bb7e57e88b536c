// Work that the process's end waits for: a removal stops after the file at hand and its record,
// a fill of free space gives the space back; no shred is left behind. Qt ends the process
// itself when its display goes: through exit() on X11, and through _exit() on Wayland, which
// runs no exit handler. purgex has its own _exit() for that: it waits for the work first.
#ifndef WORKGUARD_H
#define WORKGUARD_H

#include <functional>

class QThread;

namespace purgex {

// While it lives, an end of the process calls `stop` and waits for `worker`'s thread. The status
// is then 1: the work did not get to say how it went.
class WorkGuard
{
public:
    WorkGuard(QThread *worker, std::function<void()> stop);
    ~WorkGuard();
    WorkGuard(const WorkGuard &) = delete;
    WorkGuard &operator=(const WorkGuard &) = delete;
};

} // namespace purgex

#endif // WORKGUARD_H
