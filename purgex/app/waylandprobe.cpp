/*
 * Asks a Wayland display for one round trip by speaking the few bytes of the wire protocol that
 * takes, without the client library. The socket's path is put together from the environment and a
 * non-blocking connection is made to it; then a sync request goes out and events are read until
 * the callback's done event arrives. A single deadline covers connecting, sending and receiving,
 * so each wait gets only the time the earlier ones left.
 */
#include "app/waylandprobe.h"

#include "fs/fd.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace purgex {

namespace {

// The wire format: each message is the object's id, then its size in bytes (upper 16 bits)
// and opcode (lower 16 bits), then its arguments, all in the host's byte order.
constexpr quint32 displayObject = 1;
// Object 1 is the display on every connection, so 2 is the first id a client may give out.
constexpr quint32 callbackObject = 2;
constexpr quint32 syncRequest = 0; // wl_display.sync(new_id callback)
constexpr quint32 errorEvent = 0;  // wl_display.error
constexpr quint32 doneEvent = 0;   // wl_callback.done

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        struct pollfd ready = {fd, events, 0};
        // Clamped at 0 because a negative timeout would make poll wait without end. After an
        // interruption the time left is worked out again, so signals can't stretch the deadline.
        const int count = ::poll(&ready, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        // A hang-up or an error counts as ready too; the send or recv that follows then reports
        // it.
        if (count > 0)
            return true;
        if (count == 0 || errno != EINTR)
            return false;
    }
}

bool answers(int fd, const QDeadlineTimer &deadline)
{
    // 12 bytes: the 8 of the header and 4 for the new id. The second word is 12 << 16 | 0, that is
    // 0x000c0000.
    const quint32 sync[] = {displayObject, (12u << 16) | syncRequest, callbackObject};
    QByteArray sent(reinterpret_cast<const char *>(sync), sizeof sync);
    while (!sent.isEmpty()) {
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
        const ssize_t count = ::send(fd, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        // A short send leaves the rest for the next turn. A failed one gives -1, which is taken as
        // 0 bytes, so nothing is dropped before the retry.
        sent.remove(0, int(qMax<ssize_t>(0, count)));
    }
    QByteArray received;
    for (;;) {
        // A read may end inside a message or bring several. Whole ones are taken off the front and
        // a part stays: with 10 bytes of a 12-byte event here, the loop goes back to wait for the
        // other 2.
        while (received.size() >= 8) {
            quint32 header[2];
            std::memcpy(header, received.constData(), sizeof header);
            const int size = int(header[1] >> 16);
            // The size counts the header, so less than 8 is malformed; a size of 0 would remove
            // nothing below and loop without end.
            if (size < 8)
                return false;
            if (received.size() < size)
                break;
            const quint32 opcode = header[1] & 0xffff;
            if (header[0] == callbackObject && opcode == doneEvent)
                return true;
            if (header[0] == displayObject && opcode == errorEvent)
                return false;
            received.remove(0, size);
        }
        if (!waitFor(fd, POLLIN, deadline))
            return false;
        char buffer[4096];
        const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
            return false;
        received.append(buffer, int(qMax<ssize_t>(0, count)));
    }
}

} // namespace

bool waylandDisplayAnswers(int timeoutMs)
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + path;
    }
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // One byte is kept for the NUL, which the zeroed address already holds.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    const QDeadlineTimer deadline(timeoutMs);
    const UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd)
        return false;
    // A listener whose queue is full takes no one for now: tried again until the deadline.
    int connected;
    while ((connected = ::connect(fd.get(), reinterpret_cast<const struct sockaddr *>(&address), sizeof address)) != 0
           && (errno == EAGAIN || errno == EINTR) && !deadline.hasExpired())
        ::usleep(10000);
    // A connection still in progress is good enough here: the wait for POLLOUT before the first
    // send sees how it ends.
    return (connected == 0 || errno == EINPROGRESS) && answers(fd.get(), deadline);
}

} // namespace purgex
