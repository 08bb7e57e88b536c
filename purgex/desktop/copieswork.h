// The desktop's copies of what a removal takes, taken as it goes: what shows or names a removed
// file goes right after its target, even after a stop; GTK's list is edited last. What can't go
// is said, and stops nothing.
#ifndef COPIESWORK_H
#define COPIESWORK_H

#include "desktop/desktopcopies.h"
#include "removal/companion.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

#include <vector>

namespace purgex {

class CopiesWork : public RemovalCompanion::Work
{
    Q_DECLARE_TR_FUNCTIONS(DesktopCopies)

public:
    // `copies` and `targets` must outlive the work.
    CopiesWork(const DesktopCopies &copies, const RemovalTargets &targets);

    void startTarget(size_t index, const RemovalTarget &target) override;
    void gone(const QByteArray &path, bool chosenFolder) override;
    void endTarget(bool gone, Remover &remover) override;
    void finish(Remover &remover) override;
    void report(RemovalOutcome *outcome) const override;

private:
    void removeFound(Remover &remover);
    // Whether `path` is at or under where a target that went whole was.
    bool wentHere(const QByteArray &path);
    void takeOutOfList(Remover &remover);

    const DesktopCopies &m_copies;
    const RemovalTargets &m_targets;
    const bool m_looking; // anything here may show or name a file
    DesktopCopies::Names m_names; // of the target at hand
    size_t m_target = 0;
    DesktopCopies::Found m_found;
    size_t m_handled = 0;
    // Which targets went whole, and the paths that led to them, once asked for.
    std::vector<bool> m_targetsGone;
    QSet<QByteArray> m_goneNames;
    bool m_goneNamesKnown = false;
    int m_thumbnailsRemoved = 0;
    int m_recentRecordsRemoved = 0;
    QList<QByteArray> m_left;
    QList<QByteArray> m_withOtherNames;
    int m_recordsLeftInList = 0;
    QString m_listError;
};

} // namespace purgex

#endif // COPIESWORK_H
