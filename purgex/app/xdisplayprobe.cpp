/*
 * Tells whether an X server takes connections for a display name, closing the connection again
 * with nothing sent. The name is split into protocol, host and number, and these decide between a
 * socket path given outright, the local socket for that number, and TCP. Each way ends in a
 * non-blocking connect to one address at a time. They share one deadline, so a later attempt has
 * only the time that earlier ones left.
 */
#include "app/xdisplayprobe.h"

#include "fs/fd.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace purgex {

namespace {

// Makes one attempt at one address; the descriptor is closed on return whatever came of it.
bool takes(int family, const sockaddr *address, socklen_t length, const QDeadlineTimer &deadline)
{
    const UniqueFd fd(::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd)
        return false;
    bool taken = ::connect(fd.get(), address, length) == 0;
    // A local server whose queue is full is there all the same.
    if (!taken && family == AF_UNIX && errno == EAGAIN)
        taken = true;
    else if (!taken && errno == EINPROGRESS) {
        for (;;) {
            pollfd ready = {fd.get(), POLLOUT, 0};
            const int count = ::poll(&ready, 1, int(qMax<qint64>(0, deadline.remainingTime())));
            if (count < 0 && errno == EINTR)
                continue;
            // Writable only means that the attempt is over; SO_ERROR tells how it ended. When poll
            // times out (count is 0) the answer is no.
            int error = 0;
            socklen_t size = sizeof error;
            taken = count > 0 && ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
            break;
        }
    }
    return taken;
}

// The socket at `path`, in the abstract namespace or in the file system.
bool takesLocally(const QByteArray &path, bool abstract, const QDeadlineTimer &deadline)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A NUL as the first byte of sun_path marks an abstract name, so that name starts at index 1.
    // For "/tmp/.X11-unix/X0", 17 bytes, the length after the family field is 18 either way: a NUL
    // in front, or one behind.
    const size_t offset = abstract ? 1 : 0;
    if (offset + size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    // An abstract name is exactly as long as it is, with no NUL after it.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()) + (abstract ? 0 : 1));
    return takes(AF_UNIX, reinterpret_cast<const sockaddr *>(&address), length, deadline);
}

bool takesOverTcp(QByteArray host, int port, const QDeadlineTimer &deadline)
{
    // Brackets set an IPv6 address apart from the display number; getaddrinfo wants it bare,
    // "[::1]" as "::1".
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    addrinfo hints = {};
    hints.ai_socktype = SOCK_STREAM;
    // Only what needs no name service: a name server that does not answer would hold us.
    hints.ai_flags = AI_NUMERICSERV | (host == "localhost" ? 0 : AI_NUMERICHOST);
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    // A name may give several addresses, "localhost" both an IPv6 and an IPv4 one; the first that
    // takes the connection settles it.
    bool taken = false;
    for (const addrinfo *entry = found; entry && !taken; entry = entry->ai_next)
        taken = takes(entry->ai_family, entry->ai_addr, entry->ai_addrlen, deadline);
    ::freeaddrinfo(found);
    return taken;
}

} // namespace

bool xDisplayTakesConnections(const QByteArray &display, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray rest = display;
    // libxcb's "protocol/host:number".
    bool tcp = false;
    bool local = false;
    if (rest.startsWith("tcp/")) {
        tcp = true;
        rest = rest.mid(4);
    } else if (rest.startsWith("unix/")) {
        local = true;
        rest = rest.mid(5);
    }
    // The last colon, since an IPv6 host has colons of its own: "[::1]:0.1" gives the host "[::1]"
    // and, once the screen is cut off, the number 0.
    const int colon = rest.lastIndexOf(':');
    // A NUL inside would cut the host short where it is passed on as a C string.
    if (colon < 0 || rest.contains('\0'))
        return false;
    const QByteArray host = rest.left(colon);
    QByteArray number = rest.mid(colon + 1);
    const int dot = number.indexOf('.');
    if (dot >= 0)
        number.truncate(dot);
    bool isNumber = false;
    const int displayNumber = number.toInt(&isNumber);
    // 6000 + 59535 is 65535, the highest TCP port. A host that still ends in a colon comes from a
    // double one, as in "host::0", and is refused.
    if (!isNumber || displayNumber < 0 || displayNumber > 59535 || host.endsWith(':'))
        return false;
    // A host that is a path names the socket itself, and the number after the colon plays no part
    // in it.
    if (!tcp && host.startsWith('/'))
        return takesLocally(host, false, deadline);
    if (local || (!tcp && (host.isEmpty() || host == "unix"))) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(displayNumber);
        return takesLocally(path, true, deadline) || takesLocally(path, false, deadline);
    }
    // Only "tcp/" gets here with no host: "tcp/:1" tries localhost on port 6001.
    return takesOverTcp(host.isEmpty() ? QByteArrayLiteral("localhost") : host, 6000 + displayNumber, deadline);
}

} // namespace purgex
