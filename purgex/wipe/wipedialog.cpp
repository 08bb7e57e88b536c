/*
 * Starts the worker while the window is being built, reads its counters on a timer, and closes
 * when its thread has finished. Cancelling asks the worker to stop first, and the destructor waits
 * for the thread however the window goes.
 */
#include "wipe/wipedialog.h"

#include "fs/paths.h"
#include "gui/progresswidgets.h"
#include "removal/shreddialog.h"
#include "text/shown.h"
#include "wipe/wipejob.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace purgex {

namespace {
constexpr int progressIntervalMs = 100;
constexpr int progressWidthInCharacters = 40;
constexpr int barSteps = 1000;
} // namespace

WipeDialog::WipeDialog(WipeJob *worker, QWidget *parent)
    : QDialog(parent)
    , m_worker(worker)
{
    m_worker->setParent(this);
    // The base class's reject(), not the override, which would try to stop a worker that has
    // already ended. The signal comes from the worker's thread, so this runs from the window's
    // event loop.
    connect(m_worker, &QThread::finished, this, [this] { QDialog::reject(); });
    m_clock.start();
    m_worker->start(QThread::InheritPriority);

    setWindowTitle(tr("Wipe free space"));
    const ProgressWidgets widgets = ProgressWidgets::build(this, progressWidthInCharacters, tr("Cancel"),
                                                           tr("Giving the space back..."));
    m_bar = widgets.bar;
    m_progress = widgets.progress;
    m_timeLeft = widgets.timeLeft;
    m_cancel = widgets.cancel;
    m_bar->setRange(0, barSteps);
    m_bar->setValue(0);
    m_bar->setAccessibleName(tr("Overwriting progress"));
    m_bar->setAccessibleDescription(tr("How much of the free space has been overwritten"));
    m_progress->setAccessibleName(tr("Overwritten"));
    m_timeLeft->setAccessibleName(tr("Time left"));
    m_cancel->setAccessibleDescription(tr("Stops overwriting and gives the space back at once"));

    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &WipeDialog::showProgress);
    poll->start(progressIntervalMs);
    showProgress();
}

WipeDialog::~WipeDialog()
{
    // The worker is a child, deleted after this body, and a QThread must not be destroyed while it
    // runs.
    m_worker->cancel();
    m_worker->wait();
}

bool WipeDialog::started() const
{
    // A fill that has already ended by now counts as started too.
    return m_worker->isRunning() || m_worker->isFinished();
}

void WipeDialog::reject()
{
    // Stay open until the space is given back.
    if (!ProgressWidgets{m_bar, m_progress, m_timeLeft, m_cancel}.stopFirst(
            m_worker, [this] { m_worker->cancel(); }, &m_stopping, tr("Giving the space back...")))
        QDialog::reject();
}

void WipeDialog::showProgress()
{
    // A later tick must not write over the text about giving the space back.
    if (m_stopping)
        return;
    // The administrator's fill begins once the password is given.
    if (!m_worker->begun()) {
        m_progress->setText(tr("Waiting for the administrator's password..."));
        return;
    }
    const qint64 done = m_worker->written();
    // More may be written than was expected, so the total grows along and is never below what is
    // done.
    const qint64 total = std::max(m_worker->expected(), done);
    // 1 GiB of 4 GiB gives step 250 of 1000; a total of 0 gives 0, not a division by zero.
    m_bar->setValue(total > 0 ? int(std::min<qint64>(barSteps, done * barSteps / total)) : 0);
    m_progress->setText(tr("%1 of %2 overwritten").arg(displaySize(done), displaySize(total)));
    m_secondsLeft = ShredDialog::estimateSecondsLeft(m_secondsLeft, done, total, m_clock.elapsed());
    m_timeLeft->setText(ShredDialog::timeLeftText(qint64(std::ceil(m_secondsLeft))));
}

} // namespace purgex
