#include "trash/topprobes.h"

#include "fs/fd.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace purgex {

namespace {

// What a child sends: a byte with a bit for each of the top, ".Trash", ".Trash/$uid" and
// ".Trash-$uid" that opened, and their handles, in that order.
constexpr int folderCount = 4;

qint64 now()
{
    timespec clock;
    ::clock_gettime(CLOCK_MONOTONIC, &clock);
    return qint64(clock.tv_sec) * 1000 + clock.tv_nsec / 1000000;
}

// In the child, between fork and _exit: system calls only, nothing that allocates. The kernel
// gives the parent handles of its own (SCM_RIGHTS); the child's close as it ends.
[[noreturn]] void probeTop(int socket, const char *top, const char *user, const char *own)
{
    constexpr int childFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fds[folderCount] = {-1, -1, -1, -1};
    fds[0] = ::open(top, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fds[0] < 0 && errno == EACCES)
        fds[0] = ::open(top, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fds[0] >= 0) {
        fds[1] = ::openat(fds[0], ".Trash", childFlags);
        if (fds[1] >= 0)
            fds[2] = ::openat(fds[1], user, childFlags);
        fds[3] = ::openat(fds[0], own, childFlags);
    }
    unsigned char opened = 0;
    int sent[folderCount];
    int count = 0;
    for (int i = 0; i < folderCount; ++i) {
        if (fds[i] >= 0) {
            opened |= static_cast<unsigned char>(1 << i);
            sent[count++] = fds[i];
        }
    }
    iovec payload = {&opened, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof sent)] = {};
    msghdr message = {};
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    if (count > 0) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(sizeof(int) * size_t(count));
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * size_t(count));
        std::memcpy(CMSG_DATA(header), sent, sizeof(int) * size_t(count));
    }
    ::_exit(::sendmsg(socket, &message, MSG_NOSIGNAL) == 1 ? 0 : 1);
}

} // namespace

struct TopProbes::Probe
{
    QByteArray path;
    pid_t pid = -1;
    UniqueFd socket;
};

TopProbes::TopProbes(const QList<QByteArray> &tops, uid_t uid)
    : m_user(QByteArray::number(quint64(uid)))
    , m_started(now())
{
    const QByteArray &user = m_user;
    const QByteArray own = ".Trash-" + user;
    for (const QByteArray &top : tops) {
        Probe probe;
        probe.path = top;
        SocketPair pair;
        if (!top.contains('\0') && pair.open(SOCK_SEQPACKET | SOCK_CLOEXEC)) {
            probe.pid = ::fork();
            if (probe.pid == 0) {
                pair.ours.reset();
                probeTop(pair.theirs.get(), top.constData(), user.constData(), own.constData());
            }
            if (probe.pid > 0)
                probe.socket = std::move(pair.ours);
        }
        m_probes.push_back(std::move(probe));
    }
}

TopProbes::~TopProbes()
{
    for (Probe &probe : m_probes) {
        probe.socket.reset();
        if (probe.pid > 0) {
            // One held by a file system that does not answer ends when that is unmounted.
            ::kill(probe.pid, SIGKILL);
            ::waitpid(probe.pid, nullptr, WNOHANG);
        }
    }
}

std::vector<TopProbes::Top> TopProbes::collect(int waitMs)
{
    std::vector<Top> tops(m_probes.size());
    std::vector<pollfd> waiting;
    for (const Probe &probe : m_probes) {
        if (probe.socket)
            waiting.push_back({probe.socket.get(), POLLIN, 0});
    }
    // Whatever has answered by now is taken, however late this is asked (after a long
    // listing of the home trash, say); only the others are waited for, and not past the
    // probes' own time.
    const qint64 deadline = m_started + waitMs;
    for (;;) {
        size_t open = 0;
        for (const pollfd &entry : waiting)
            open += entry.fd >= 0;
        if (open == 0)
            break;
        const qint64 left = qMax<qint64>(0, deadline - now());
        const int ready = ::poll(waiting.data(), nfds_t(waiting.size()), int(left));
        if (ready < 0 && errno != EINTR)
            break;
        for (pollfd &entry : waiting) {
            if (entry.fd >= 0 && entry.revents)
                entry.fd = -entry.fd - 1; // answered (or gone): no longer waited for
        }
        if (left == 0 && ready >= 0)
            break;
    }
    for (size_t i = 0; i < m_probes.size(); ++i) {
        Probe &probe = m_probes[i];
        Top &top = tops[i];
        top.path = probe.path;
        bool answered = false;
        for (const pollfd &entry : waiting) {
            if (entry.fd == -probe.socket.get() - 1)
                answered = true;
        }
        if (!answered)
            continue;
        unsigned char opened = 0;
        int fds[folderCount];
        iovec payload = {&opened, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof fds)] = {};
        msghdr message = {};
        message.msg_iov = &payload;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t received = ::recvmsg(probe.socket.get(), &message, MSG_CMSG_CLOEXEC);
        probe.socket.reset();
        ::waitpid(probe.pid, nullptr, 0);
        probe.pid = -1;
        // The handles that came are ours now, each closed unless a held folder takes it over.
        UniqueFd sent[folderCount];
        int count = 0;
        for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
                count = int((header->cmsg_len - CMSG_LEN(0)) / sizeof(int));
                std::memcpy(fds, CMSG_DATA(header), sizeof(int) * size_t(count));
                for (int n = 0; n < count; ++n)
                    sent[n].reset(fds[n]);
            }
        }
        top.answered = received == 1 && !(message.msg_flags & MSG_CTRUNC);
        // Each folder by its name in the one above it, which holds it on the same file system.
        HeldFolderPointer *held[folderCount] = {&top.top, &top.shared, &top.sharedOwn, &top.own};
        const HeldFolderPointer *holders[folderCount] = {nullptr, &top.top, &top.shared, &top.top};
        const QByteArray names[folderCount] = {probe.path, QByteArrayLiteral(".Trash"), m_user, ".Trash-" + m_user};
        int next = 0;
        for (int i = 0; i < folderCount; ++i) {
            if (!(opened & (1 << i)) || next >= count)
                continue;
            UniqueFd &fd = sent[next++];
            if (top.answered && (!holders[i] || *holders[i]))
                *held[i] = holders[i] ? HeldFolder::adopt(std::move(fd), **holders[i], names[i])
                                      : HeldFolder::adopt(std::move(fd), names[i]);
        }
    }
    return tops;
}

} // namespace purgex
