#include "fs/folderprobe.h"

#include "fs/fd.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace purgex {

namespace {

qint64 now()
{
    timespec clock;
    ::clock_gettime(CLOCK_MONOTONIC, &clock);
    return qint64(clock.tv_sec) * 1000 + clock.tv_nsec / 1000000;
}

// In the child, between fork and _exit: system calls only, nothing that allocates. It sends
// the errno of the open, 0 with the handle when it opened: the kernel gives the parent a
// handle of its own (SCM_RIGHTS), and the child's closes as it ends.
[[noreturn]] void probeFolder(int socket, const char *path)
{
    int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    iovec payload = {&error, sizeof error};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fd)] = {};
    msghdr message = {};
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof fd);
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    ::_exit(::sendmsg(socket, &message, MSG_NOSIGNAL) == ssize_t(sizeof error) ? 0 : 1);
}

} // namespace

struct FolderProbe::Probe
{
    QByteArray path;
    pid_t pid = -1;
    UniqueFd socket;
};

FolderProbe::FolderProbe(const QList<QByteArray> &paths)
    : m_started(now())
{
    for (const QByteArray &path : paths) {
        Probe probe;
        probe.path = path;
        SocketPair pair;
        if (!path.contains('\0') && pair.open(SOCK_SEQPACKET | SOCK_CLOEXEC)) {
            probe.pid = ::fork();
            if (probe.pid == 0) {
                pair.ours.reset();
                probeFolder(pair.theirs.get(), path.constData());
            }
            if (probe.pid > 0)
                probe.socket = std::move(pair.ours);
        }
        m_probes.push_back(std::move(probe));
    }
}

FolderProbe::~FolderProbe()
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

std::vector<FolderProbe::Folder> FolderProbe::collect(int waitMs)
{
    std::vector<pollfd> waiting;
    for (const Probe &probe : m_probes) {
        if (probe.socket)
            waiting.push_back({probe.socket.get(), POLLIN, 0});
    }
    // What has answered is taken however late this is asked: the wait counts from the start.
    const qint64 deadline = m_started + waitMs;
    for (bool first = true;; first = false) {
        size_t open = 0;
        for (const pollfd &entry : waiting)
            open += entry.fd >= 0;
        const qint64 left = deadline - now();
        if (open == 0 || (left <= 0 && !first))
            break;
        const int ready = ::poll(waiting.data(), nfds_t(waiting.size()), int(qMax<qint64>(left, 0)));
        if (ready < 0 && errno != EINTR)
            break;
        for (pollfd &entry : waiting) {
            if (entry.fd >= 0 && entry.revents)
                entry.fd = -entry.fd - 1; // answered (or gone): no longer waited for
        }
    }
    std::vector<Folder> folders(m_probes.size());
    for (size_t i = 0; i < m_probes.size(); ++i) {
        Probe &probe = m_probes[i];
        Folder &folder = folders[i];
        folder.path = probe.path;
        bool answered = false;
        for (const pollfd &entry : waiting)
            answered = answered || entry.fd == -probe.socket.get() - 1;
        if (!answered)
            continue;
        int error = 0;
        int fd = -1;
        iovec payload = {&error, sizeof error};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof fd)] = {};
        msghdr message = {};
        message.msg_iov = &payload;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t received = ::recvmsg(probe.socket.get(), &message, MSG_CMSG_CLOEXEC);
        probe.socket.reset();
        ::waitpid(probe.pid, nullptr, 0);
        probe.pid = -1;
        // The kernel made the handle the child sent ours.
        UniqueFd sent;
        for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS
                && header->cmsg_len == CMSG_LEN(sizeof fd)) {
                std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
                sent.reset(fd);
            }
        }
        folder.answered = received == ssize_t(sizeof error) && !(message.msg_flags & MSG_CTRUNC);
        if (!folder.answered)
            continue;
        folder.error = error;
        if (sent) {
            folder.held = HeldFolder::adopt(std::move(sent), probe.path);
            if (!folder.held)
                folder.error = errno;
        }
    }
    return folders;
}

} // namespace purgex
