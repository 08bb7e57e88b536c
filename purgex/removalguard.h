// A removal that the process's end waits for: the file at hand is finished and removed, its
// record follows it, no shred is left behind. Qt ends the process itself when its display
// goes: through exit() on X11, and through _exit() on Wayland, which runs no exit handler.
// purgex has its own _exit() for that: it waits for the removal first.
#ifndef REMOVALGUARD_H
#define REMOVALGUARD_H

class ShredThread;

// While it lives, an end of the process asks `worker` to stop after the file at hand and waits
// for it. The status is then 1: the removal did not get to say how it went.
class RemovalGuard
{
public:
    explicit RemovalGuard(ShredThread *worker);
    ~RemovalGuard();
    RemovalGuard(const RemovalGuard &) = delete;
    RemovalGuard &operator=(const RemovalGuard &) = delete;
};

#endif // REMOVALGUARD_H
