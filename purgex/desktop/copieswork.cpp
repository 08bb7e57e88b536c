#include "desktop/copieswork.h"

#include "fs/paths.h"
#include "text/shown.h"

#include <algorithm>

namespace purgex {

CopiesWork::CopiesWork(const DesktopCopies &copies, const RemovalTargets &targets)
    : m_copies(copies)
    , m_targets(targets)
    , m_looking(!copies.isEmpty())
    , m_targetsGone(targets.size(), false)
{
}

void CopiesWork::startTarget(size_t index, const RemovalTarget &target)
{
    m_target = index;
    // What goes with the targets goes with what the user chose.
    m_names = m_looking && target.isChosen() ? DesktopCopies::namesOf(target, target.originalPath())
                                             : DesktopCopies::Names();
}

void CopiesWork::gone(const QByteArray &path, bool chosenFolder)
{
    if (!m_names.own.isEmpty())
        m_copies.find(m_names, path, chosenFolder, DesktopCopies::Moment::After, &m_found);
}

void CopiesWork::endTarget(bool gone, Remover &remover)
{
    m_names = {};
    if (gone)
        m_targetsGone[m_target] = true;
    removeFound(remover);
}

void CopiesWork::removeFound(Remover &remover)
{
    // Whatever is there under such a name now shows the removed file, or names it: the user's
    // own regular files go, and links, as links. After a failure too.
    for (; m_handled < m_found.copies.size(); ++m_handled) {
        const DesktopCopies::Copy copy = m_found.copies[m_handled];
        const HeldEntry entry = copy.lookUp();
        if (entry.isNull())
            continue;
        bool failed = false;
        bool otherNames = false;
        if (remover.removeCompanion(entry, &failed, &otherNames)) {
            if (otherNames)
                m_withOtherNames.append(entry.path());
            else
                ++(copy.kind == DesktopCopies::Copy::Thumbnail ? m_thumbnailsRemoved : m_recentRecordsRemoved);
        } else if (failed) {
            m_left.append(entry.path());
        }
    }
}

bool CopiesWork::wentHere(const QByteArray &path)
{
    // Built once, and only for what has come since the question: a few records at most.
    if (!m_goneNamesKnown) {
        m_goneNamesKnown = true;
        for (size_t i = 0; i < m_targets.size(); ++i) {
            if (m_targetsGone[i]) {
                for (const QByteArray &name : DesktopCopies::namesOf(m_targets[i], QByteArray()).own)
                    m_goneNames.insert(name);
            }
        }
    }
    for (int end = path.size(); end > 0; end = path.lastIndexOf('/', end - 1)) {
        if (m_goneNames.contains(path.left(end)))
            return true;
    }
    return false;
}

void CopiesWork::finish(Remover &remover)
{
    if (!m_looking)
        return;
    const bool anyGone = std::any_of(m_targetsGone.cbegin(), m_targetsGone.cend(), [](bool gone) { return gone; });
    if (anyGone) {
        // KDE's records read again: one made while the question was up names what went too.
        for (const DesktopCopies::Copy &record :
             m_copies.recordsNow([this](const QByteArray &path) { return wentHere(path) && nothingAt(path); }))
            m_found.add(record);
        removeFound(remover);
    }
    if (anyGone || !m_found.listed.isEmpty())
        takeOutOfList(remover);
}

void CopiesWork::takeOutOfList(Remover &remover)
{
    // What the list named of removed files, and what came into it since, for files that went
    // here and are not there now.
    const auto goes = [this](const QByteArray &path) {
        return (m_found.listed.contains(path) || (!m_copies.wasListed(path) && wentHere(path))) && nothingAt(path);
    };
    if (m_copies.listProblem() != DesktopCopies::ListProblem::None) {
        // Left as it is, and said: what of it names removed files is known to stay.
        for (const QByteArray &path : qAsConst(m_found.listed)) {
            if (goes(path))
                m_recordsLeftInList += m_copies.recordsOf({path});
        }
        return;
    }
    const int removed = m_copies.takeOutOfList(goes, [&remover](int fd) { return remover.overwrite(fd); }, &m_listError);
    if (removed > 0)
        m_recentRecordsRemoved += removed;
}

void CopiesWork::report(RemovalOutcome *outcome) const
{
    if (m_thumbnailsRemoved && m_recentRecordsRemoved) {
        outcome->companionLines.append(
            tr("Also removed: %Ln thumbnail(s) and %1.", nullptr, m_thumbnailsRemoved)
                .arg(tr("%Ln record(s) of recent files", "after \"Also removed: N thumbnails and\"", m_recentRecordsRemoved)));
    } else if (m_thumbnailsRemoved) {
        outcome->companionLines.append(tr("Also removed: %Ln thumbnail(s).", nullptr, m_thumbnailsRemoved));
    } else if (m_recentRecordsRemoved) {
        outcome->companionLines.append(tr("Also removed: %Ln record(s) of recent files.", nullptr, m_recentRecordsRemoved));
    }
    // What shows or names a removed file, and stays, or may stay where it could not be looked
    // for, leaves the removal unfinished.
    QStringList unfinished = m_copies.unreachedText();
    for (const QByteArray &path : m_left)
        unfinished.append(tr("%1 shows or names a removed file, and could not be removed.").arg(displayPath(path)));
    for (const QByteArray &path : m_withOtherNames)
        unfinished.append(tr("%1 shows or names a removed file, and has other names: its contents stay under them.")
                              .arg(displayPath(path)));
    const QString listProblem = m_copies.listProblemText();
    if (!m_listError.isEmpty()) {
        unfinished.append(m_listError);
    } else if (m_recordsLeftInList > 0) {
        unfinished.append(listProblem);
        unfinished.append(tr("%Ln record(s) of removed files stay in the list of recent files.", nullptr,
                             m_recordsLeftInList));
    } else if (!listProblem.isEmpty()) {
        // A list left as it is that may name nothing removed is only said.
        outcome->companionLines.append(listProblem);
    }
    outcome->companionUnfinished += unfinished;
}

} // namespace purgex
