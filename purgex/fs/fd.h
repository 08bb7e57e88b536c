// An open descriptor and who owns it: closed when its owner goes. The two ends of a pipe, and
// two connected sockets, each end with an owner of its own.
#ifndef FD_H
#define FD_H

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace purgex {

class UniqueFd
{
public:
    UniqueFd() = default;
    // Takes over `fd`; -1 holds nothing.
    explicit UniqueFd(int fd)
        : m_fd(fd)
    {
    }
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd &&other) noexcept
        : m_fd(other.release())
    {
    }
    UniqueFd &operator=(UniqueFd &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Gives the descriptor up to the caller, who closes it.
    int release() { return std::exchange(m_fd, -1); }
    // Closes what it holds, and takes over `fd`. The errno of a failure that led here outlives
    // the close, so that an early return says why.
    void reset(int fd = -1)
    {
        if (m_fd >= 0) {
            const int error = errno;
            ::close(m_fd);
            errno = error;
        }
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

// A pipe: what is written to `writeEnd` is read from `readEnd`.
struct PipeEnds
{
    UniqueFd readEnd;
    UniqueFd writeEnd;

    // Makes a new pipe with pipe2()'s `flags`, in place of what was held: false, with errno
    // set and nothing held, when there is none.
    bool open(int flags)
    {
        int ends[2];
        const bool made = ::pipe2(ends, flags) == 0;
        readEnd.reset(made ? ends[0] : -1);
        writeEnd.reset(made ? ends[1] : -1);
        return made;
    }
};

// Two connected local sockets: `ours`, and `theirs` for another process.
struct SocketPair
{
    UniqueFd ours;
    UniqueFd theirs;

    // Makes them with socketpair()'s `type` (its flags too), as PipeEnds::open does a pipe.
    bool open(int type)
    {
        int ends[2];
        const bool made = ::socketpair(AF_UNIX, type, 0, ends) == 0;
        ours.reset(made ? ends[0] : -1);
        theirs.reset(made ? ends[1] : -1);
        return made;
    }
};

} // namespace purgex

#endif // FD_H
