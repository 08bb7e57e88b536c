/*
 * Runs a fill on a worker thread for as long as the window lives and shows how far it is. The
 * constructor starts the worker, and a timer then polls its counters. A user's wish to close only
 * asks the worker to stop; the window goes once the thread has ended. It closes by rejection
 * either way, so the dialog's result doesn't tell how the fill went.
 */
#include "wipedialog.h"

#include "freespacewiper.h"
#include "paths.h"
#include "shreddialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int progressIntervalMs = 100;
constexpr int progressWidthInCharacters = 40;
constexpr int timeLeftWidthInCharacters = 26;
constexpr int barSteps = 1000;
} // namespace

WipeDialog::WipeDialog(HeldFolderPointer folder, QWidget *parent)
    : QDialog(parent)
    , m_worker(new FreeSpaceWiper(std::move(folder), true, this))
{
    // Connected before the start, so that even a fill that ends at once closes the window. The
    // signal comes from the worker's thread and is handled in this one's event loop, after
    // construction.
    connect(m_worker, &QThread::finished, this, [this] { QDialog::reject(); });
    m_clock.start();
    m_worker->start(QThread::InheritPriority);

    setWindowTitle(tr("Wipe free space"));
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, barSteps);
    m_bar->setValue(0);
    m_bar->setAccessibleName(tr("Overwriting progress"));
    m_bar->setAccessibleDescription(tr("How much of the free space has been overwritten"));
    const QFontMetrics metrics = fontMetrics();
    m_progress = new QLabel(this);
    m_progress->setTextFormat(Qt::PlainText);
    // A fixed size keeps the window, which follows its layout, from changing width as the numbers
    // grow.
    m_progress->setFixedSize(metrics.averageCharWidth() * progressWidthInCharacters, metrics.height());
    m_progress->setAccessibleName(tr("Overwritten"));
    m_timeLeft = new QLabel(this);
    m_timeLeft->setTextFormat(Qt::PlainText);
    m_timeLeft->setFixedSize(metrics.averageCharWidth() * timeLeftWidthInCharacters, metrics.height());
    m_timeLeft->setAccessibleName(tr("Time left"));

    // As wide as its longer text, which it shows once pressed.
    m_cancel = new QPushButton(tr("Giving the space back..."), this);
    const int buttonWidth = m_cancel->sizeHint().width();
    m_cancel->setText(tr("Cancel"));
    m_cancel->setFixedWidth(std::max(buttonWidth, m_cancel->sizeHint().width()));
    m_cancel->setAccessibleDescription(tr("Stops overwriting and gives the space back at once"));
    connect(m_cancel, &QPushButton::clicked, this, &WipeDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_timeLeft);
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &WipeDialog::showProgress);
    poll->start(progressIntervalMs);
    showProgress();
}

WipeDialog::~WipeDialog()
{
    // The worker is a child of this dialog, and destroying a QThread that still runs is fatal, so
    // its end is awaited here.
    m_worker->cancel();
    m_worker->wait();
}

void WipeDialog::reject()
{
    // Escape, the window's close button and Cancel all lead here. While the thread runs the window
    // stays open, and the finished handler closes it later.
    if (m_worker->isFinished()) {
        QDialog::reject();
        return;
    }
    m_worker->cancel();
    if (!m_stopping) {
        m_stopping = true;
        m_cancel->setText(tr("Giving the space back..."));
        m_cancel->setEnabled(false);
        m_timeLeft->clear();
    }
}

void WipeDialog::showProgress()
{
    // A late tick would otherwise write a new estimate into the label that reject() cleared.
    if (m_stopping)
        return;
    const qint64 done = m_worker->written();
    // More may be written than was free at the start, so the total grows along: 120 written of 100
    // expected shows as 120 of 120, a full bar.
    const qint64 total = std::max(m_worker->expected(), done);
    m_bar->setValue(total > 0 ? int(std::min<qint64>(barSteps, done * barSteps / total)) : 0);
    m_progress->setText(tr("%1 of %2 overwritten").arg(displaySize(done), displaySize(total)));
    // The previous estimate goes in with the new counts. Rounding up shows 0.2 seconds as 1, not
    // 0.
    m_secondsLeft = ShredDialog::estimateSecondsLeft(m_secondsLeft, done, total, m_clock.elapsed());
    m_timeLeft->setText(ShredDialog::timeLeftText(qint64(std::ceil(m_secondsLeft))));
}
