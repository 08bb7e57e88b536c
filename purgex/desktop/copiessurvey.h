// The desktop's copies of what a removal takes, counted along with the survey before the
// question: what shows or names the chosen files, under each of their names.
#ifndef COPIESSURVEY_H
#define COPIESSURVEY_H

#include "desktop/desktopcopies.h"
#include "removal/companion.h"

#include <QCoreApplication>

namespace purgex {

class CopiesSurvey : public RemovalCompanion::Survey
{
    Q_DECLARE_TR_FUNCTIONS(DesktopCopies)

public:
    // `copies` must outlive the survey.
    explicit CopiesSurvey(const DesktopCopies &copies);

    void startTarget(const RemovalTarget &target) override;
    void seen(const QByteArray &path, bool chosenFolder) override;
    void endTarget() override;
    void finish() override;
    qint64 work() const override { return m_work; }
    QString goesWith(Chosen chosen) const override;
    QStringList lines() const override;

private:
    const DesktopCopies &m_copies;
    // The thumbnails there were when the survey began: a cache holds many, each found by name.
    DesktopCopies::Listing m_listing;
    bool m_listed = false;
    DesktopCopies::Names m_names;
    DesktopCopies::Found m_found;
    // Counted once the last target was seen.
    int m_thumbnails = 0;
    int m_recentRecords = 0;
    int m_staying = 0;
    qint64 m_work = 0;
};

} // namespace purgex

#endif // COPIESSURVEY_H
