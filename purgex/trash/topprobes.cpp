#include "trash/topprobes.h"

namespace purgex {

namespace {

// The handles of a top's probe: the top, then each step.
enum Handle { TopFolder, SharedTrash, SharedOwn, OwnTrash, HandleCount };

std::vector<FolderProbe::Step> stepsFor(const QByteArray &user)
{
    return {{TopFolder, QByteArrayLiteral(".Trash")}, {SharedTrash, user}, {TopFolder, ".Trash-" + user}};
}

} // namespace

TopProbes::TopProbes(const QList<QByteArray> &tops, uid_t uid)
    : m_user(QByteArray::number(quint64(uid)))
    , m_probe(tops, stepsFor(m_user))
{
}

std::vector<TopProbes::Top> TopProbes::collect(int waitMs)
{
    std::vector<Top> tops;
    for (FolderProbe::Handles &probed : m_probe.collectHandles(waitMs)) {
        Top top;
        top.path = probed.path;
        top.answered = probed.answered;
        if (top.answered) {
            // Each folder by its name in the one above it, which holds it on the same file system.
            HeldFolderPointer *held[HandleCount] = {&top.top, &top.shared, &top.sharedOwn, &top.own};
            const HeldFolderPointer *holders[HandleCount] = {nullptr, &top.top, &top.shared, &top.top};
            const QByteArray names[HandleCount] = {probed.path, QByteArrayLiteral(".Trash"), m_user, ".Trash-" + m_user};
            for (int i = 0; i < HandleCount; ++i) {
                UniqueFd &fd = probed.handles[size_t(i)];
                if (fd && (!holders[i] || *holders[i]))
                    *held[i] = holders[i] ? HeldFolder::adopt(std::move(fd), **holders[i], names[i])
                                          : HeldFolder::adopt(std::move(fd), names[i]);
            }
        }
        tops.push_back(std::move(top));
    }
    return tops;
}

} // namespace purgex
