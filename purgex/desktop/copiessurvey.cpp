#include "desktop/copiessurvey.h"

#include "fs/statx.h"

namespace purgex {

CopiesSurvey::CopiesSurvey(const DesktopCopies &copies)
    : m_copies(copies)
{
}

void CopiesSurvey::startTarget(const RemovalTarget &target)
{
    // Listed on the survey's thread, once it has a target: not before the question.
    if (!m_listed) {
        m_listing = m_copies.listThumbnails();
        m_listed = true;
    }
    m_names = DesktopCopies::namesOf(target, target.originalPath());
}

void CopiesSurvey::seen(const QByteArray &path, bool chosenFolder)
{
    // What is inside a chosen folder is named in it: a record of what was there once goes too.
    if (!m_names.own.isEmpty())
        m_copies.find(m_names, path, chosenFolder, DesktopCopies::Moment::Before, &m_found, &m_listing);
}

void CopiesSurvey::endTarget()
{
    m_names = {};
}

void CopiesSurvey::finish()
{
    QHash<const HeldFolder *, bool> locked;
    for (const DesktopCopies::Copy &copy : m_found.copies) {
        const HeldEntry entry = copy.lookUp();
        if (entry.isNull())
            continue;
        // One in a folder whose entries we may not remove stays, and is said.
        auto lockedFolder = locked.find(copy.folder.get());
        if (lockedFolder == locked.end())
            lockedFolder = locked.insert(copy.folder.get(), modifyError(copy.folder->fd(), copy.folder->status()) != 0);
        if (*lockedFolder) {
            ++m_staying;
            continue;
        }
        ++(copy.kind == DesktopCopies::Copy::Thumbnail ? m_thumbnails : m_recentRecords);
        m_work += workOf(entry.status.isFile() ? qint64(entry.status.size) : 0);
    }
    // A list left as it is keeps its records; the question says why.
    if (m_copies.listProblem() == DesktopCopies::ListProblem::None)
        m_recentRecords += m_copies.recordsOf(m_found.listed);
}

QString CopiesSurvey::goesWith(Chosen chosen) const
{
    // One sentence for each case, so that a language can make its words agree with what was
    // chosen and with the copies.
    const int thumbnails = m_thumbnails;
    const int records = m_recentRecords;
    if (thumbnails && records) {
        const QString andRecords = tr("%Ln record(s) of recent files", "after \"and its N thumbnails and\"", records);
        switch (chosen) {
        case Chosen::File:
            return tr("and its %Ln thumbnail(s) and %1", "of one file", thumbnails).arg(andRecords);
        case Chosen::Folder:
            return tr("and its %Ln thumbnail(s) and %1", "of one folder", thumbnails).arg(andRecords);
        case Chosen::Several:
            return tr("and their %Ln thumbnail(s) and %1", nullptr, thumbnails).arg(andRecords);
        }
    }
    if (thumbnails) {
        switch (chosen) {
        case Chosen::File:
            return tr("and its %Ln thumbnail(s)", "of one file", thumbnails);
        case Chosen::Folder:
            return tr("and its %Ln thumbnail(s)", "of one folder", thumbnails);
        case Chosen::Several:
            return tr("and their %Ln thumbnail(s)", nullptr, thumbnails);
        }
    }
    if (records) {
        switch (chosen) {
        case Chosen::File:
            return tr("and its %Ln record(s) of recent files", "of one file", records);
        case Chosen::Folder:
            return tr("and its %Ln record(s) of recent files", "of one folder", records);
        case Chosen::Several:
            return tr("and their %Ln record(s) of recent files", nullptr, records);
        }
    }
    return QString();
}

QStringList CopiesSurvey::lines() const
{
    if (m_staying == 0)
        return {};
    return {tr("%n thumbnail(s) or record(s) of recent files can't be removed: you may not change the folders that "
               "hold them.",
               nullptr, m_staying)};
}

} // namespace purgex
