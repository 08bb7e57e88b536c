
namespace purgex {

// The exit status once the work is over and only its outcome is on the screen. Qt ends the
// process with 1 when its display goes (exit() on X11, _exit() on Wayland): that changes nothing
// about how the work went, so such an end takes this status instead.
#ifndef FINALSTATUS_H
#define FINALSTATUS_H

class FinalStatus
{
public:
    explicit FinalStatus(int status);
    ~FinalStatus();
    FinalStatus(const FinalStatus &) = delete;
    FinalStatus &operator=(const FinalStatus &) = delete;

    // The status set by the one living now; -1 when none lives.
    static int current();
};

} // namespace purgex

#endif // FINALSTATUS_H
