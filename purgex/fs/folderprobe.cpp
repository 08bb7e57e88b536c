#include "fs/folderprobe.h"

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

// A path and the steps from it: as many handles as a child sends.
constexpr int maxHandles = 8;

qint64 now()
{
    timespec clock;
    ::clock_gettime(CLOCK_MONOTONIC, &clock);
    return qint64(clock.tv_sec) * 1000 + clock.tv_nsec / 1000000;
}

// What a child sends besides its handles: why the path did not open, and a bit for each handle
// that opened, the handles following in that order.
struct Answer
{
    int error;
    unsigned opened;
};

// In the child, between fork and _exit: system calls only, nothing that allocates. The kernel
// gives the parent handles of its own (SCM_RIGHTS); the child's close as it ends.
[[noreturn]] void probeInChild(int socket, const char *path, const int *parents, const char *const *names, int steps)
{
    constexpr int stepFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fds[maxHandles];
    fds[0] = ::open(path, O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (fds[0] < 0 && errno == EACCES)
        fds[0] = ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
    Answer answer = {fds[0] < 0 ? errno : 0, 0};
    for (int i = 0; i < steps; ++i) {
        const int parent = fds[parents[i]];
        fds[i + 1] = parent >= 0 ? ::openat(parent, names[i], stepFlags) : -1;
    }
    int sent[maxHandles];
    int count = 0;
    for (int i = 0; i <= steps; ++i) {
        if (fds[i] >= 0) {
            answer.opened |= 1u << i;
            sent[count++] = fds[i];
        }
    }
    iovec payload = {&answer, sizeof answer};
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
    ::_exit(::sendmsg(socket, &message, MSG_NOSIGNAL) == ssize_t(sizeof answer) ? 0 : 1);
}

} // namespace

struct FolderProbe::Probe
{
    QByteArray path;
    pid_t pid = -1;
    UniqueFd socket;
};

FolderProbe::FolderProbe(const QList<QByteArray> &paths, const std::vector<Step> &steps)
    : m_steps(steps)
    , m_started(now())
{
    // Made before the children are, which only read them.
    std::vector<int> parents;
    std::vector<const char *> names;
    for (const Step &step : m_steps) {
        parents.push_back(step.parent);
        names.push_back(step.name.constData());
    }
    const int stepCount = int(qMin(m_steps.size(), size_t(maxHandles - 1)));
    for (const QByteArray &path : paths) {
        Probe probe;
        probe.path = path;
        SocketPair pair;
        if (!path.contains('\0') && pair.open(SOCK_SEQPACKET | SOCK_CLOEXEC)) {
            probe.pid = ::fork();
            if (probe.pid == 0) {
                pair.ours.reset();
                probeInChild(pair.theirs.get(), path.constData(), parents.data(), names.data(), stepCount);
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

std::vector<FolderProbe::Handles> FolderProbe::collectHandles(int waitMs)
{
    std::vector<pollfd> waiting;
    for (const Probe &probe : m_probes) {
        if (probe.socket)
            waiting.push_back({probe.socket.get(), POLLIN, 0});
    }
    // Whatever has answered by now is taken, however late this is asked; only the others are
    // waited for, and not past the probes' own time.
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
    const int handleCount = int(qMin(m_steps.size() + 1, size_t(maxHandles)));
    std::vector<Handles> results(m_probes.size());
    for (size_t i = 0; i < m_probes.size(); ++i) {
        Probe &probe = m_probes[i];
        Handles &result = results[i];
        result.path = probe.path;
        result.handles.resize(size_t(handleCount));
        bool answered = false;
        for (const pollfd &entry : waiting)
            answered = answered || (probe.socket && entry.fd == -probe.socket.get() - 1);
        if (!answered)
            continue;
        Answer answer = {0, 0};
        int fds[maxHandles];
        iovec payload = {&answer, sizeof answer};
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
        // The handles that came are ours now, each closed unless its caller takes it over.
        std::vector<UniqueFd> sent;
        for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
                const int count = int((header->cmsg_len - CMSG_LEN(0)) / sizeof(int));
                std::memcpy(fds, CMSG_DATA(header), sizeof(int) * size_t(count));
                for (int n = 0; n < count; ++n)
                    sent.emplace_back(fds[n]);
            }
        }
        result.answered = received == ssize_t(sizeof answer) && !(message.msg_flags & MSG_CTRUNC);
        if (!result.answered)
            continue;
        result.error = answer.error;
        size_t next = 0;
        for (int h = 0; h < handleCount && next < sent.size(); ++h) {
            if (answer.opened & (1u << h))
                result.handles[size_t(h)] = std::move(sent[next++]);
        }
    }
    return results;
}

std::vector<FolderProbe::Folder> FolderProbe::collect(int waitMs)
{
    std::vector<Folder> folders;
    for (Handles &probed : collectHandles(waitMs)) {
        Folder folder;
        folder.path = probed.path;
        folder.answered = probed.answered;
        folder.error = probed.error;
        if (probed.answered && probed.handles.front()) {
            folder.held = HeldFolder::adopt(std::move(probed.handles.front()), probed.path);
            if (!folder.held)
                folder.error = errno;
        }
        folders.push_back(std::move(folder));
    }
    return folders;
}

} // namespace purgex
