#include "removal/removalflow.h"

#include "gui/boxes.h"
#include "gui/finalstatus.h"
#include "gui/lostwindowfilter.h"
#include "gui/stoprequests.h"
#include "gui/workguard.h"
#include "removal/outcomereport.h"
#include "removal/removalquestion.h"
#include "removal/shreddialog.h"
#include "removal/shredthread.h"
#include "text/console.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>
#include <new>

namespace purgex {

int confirmAndRemove(Removal &removal, const std::function<bool()> &listed)
{
    // Asked to end (a logout, Ctrl-C), or a window of ours destroyed from outside: whatever box
    // is up is closed as the user would close it, and no other comes after a stop.
    StopRequests stop;
    QObject::connect(&stop, &StopRequests::stopRequested, &stop, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    const LostWindowFilter lostWindows;

    const auto nothingToRemove = [&] {
        showBox(QMessageBox::Warning, ShredDialog::tr("Nothing was removed."), Qt::PlainText,
                removal.leftAlone.join(QLatin1Char('\n')));
        return 1;
    };
    // What the companions know before anything is counted, and what they add to the work.
    const auto notes = [&] {
        QStringList lines = removal.notes;
        for (const std::shared_ptr<const RemovalCompanion> &companion : removal.companions)
            lines += companion->notes(removal.targets);
        return lines + removal.leftAlone;
    };
    TreeSurvey::Findings counted;
    bool confirmed = false;
    if (listed) {
        bool known = false;
        confirmed = askRemoval(removal.targets, &counted, removal.head, {}, [&](QString *head, QStringList *lines) {
            if (!listed())
                return false;
            known = true;
            *lines = notes();
            *head = removal.head;
            return true;
        }, removal.companions);
        // All that came is left as it is (items that file systems are mounted on).
        if (known && removal.targets.empty() && !stop.received())
            return nothingToRemove();
    } else {
        if (removal.targets.empty())
            return nothingToRemove();
        confirmed = askRemoval(removal.targets, &counted, removal.head, notes(), {}, removal.companions);
    }
    if (!confirmed)
        return stop.received() ? 1 : 0;
    if (stop.received())
        return 1;

    try {
        auto dialog = std::make_unique<ShredDialog>(removal.targets, removal.companions);
        ShredThread *worker = dialog->worker();
        {
            // Nothing is being removed once a box shows, however the process ends.
            const WorkGuard guard(worker, [worker] { worker->cancel(); });
            qint64 extraWork = 0;
            for (const std::shared_ptr<const RemovalCompanion> &companion : removal.companions)
                extraWork += companion->extraWork(removal.targets);
            if (counted.complete)
                dialog->setExpected(counted.files, counted.work + extraWork);
            if (dialog->started())
                dialog->exec();
            worker->wait();
        }
        if (!dialog->started()) {
            showBox(QMessageBox::Critical, ShredDialog::tr("Nothing was removed: the removal could not be started."),
                    Qt::PlainText, ShredDialog::tr("The system's limits on processes or memory may have been reached."));
            return 1;
        }
        const OutcomeReport report = OutcomeReport::of(*worker, removal.targets, removal.leftAlone);
        // The worker goes with the dialog.
        dialog.reset();
        if (stop.received()) {
            for (const QString &line : report.printed)
                printError(line);
            return report.status;
        }
        // The success is final once it shows, whatever ends the process afterwards.
        std::unique_ptr<FinalStatus> final;
        if (report.status == 0)
            final = std::make_unique<FinalStatus>(0);
        showBox(report.icon, report.text, report.format, report.informative, report.details);
        return report.status;
    } catch (const std::bad_alloc &) {
        return 1;
    } catch (const QString &) {
        return 1;
    }
}

} // namespace purgex
