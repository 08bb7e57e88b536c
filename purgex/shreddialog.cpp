#include "shreddialog.h"

#include "pacedanimationdriver.h"
#include "paths.h"
#include "shredthread.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace {
constexpr int framesPerSecond = 10;
// The worker notes every entry; the window shows the latest at most ten times a second.
constexpr int progressIntervalMs = 100;
constexpr int progressWidthInCharacters = 48;
} // namespace

ShredDialog::ShredDialog(const QList<QByteArray> &paths, QWidget *parent)
    : QDialog(parent)
{
    // The worker first: the first file does not wait for the window to be built and painted.
    m_worker = new ShredThread(paths, this);
    connect(m_worker, &QThread::finished, this, &ShredDialog::shredFinished);
    m_worker->start(QThread::InheritPriority);

    setWindowTitle(tr("Secure remove"));
    auto *bar = new QProgressBar(this);
    bar->setRange(0, 0); // a busy indicator: the length of a removal is not known
    m_progress = new QLabel(this);
    m_progress->setTextFormat(Qt::PlainText);
    // Names come and go in a fixed space, elided, so that the window keeps its size.
    m_progress->setFixedSize(fontMetrics().averageCharWidth() * progressWidthInCharacters, fontMetrics().height());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_progress);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_animation = new PacedAnimationDriver(framesPerSecond, this);
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &ShredDialog::showProgress);
    poll->start(progressIntervalMs);
}

ShredDialog::~ShredDialog()
{
    // After Escape the worker may still be finishing its current file.
    m_worker->wait();
}

int ShredDialog::state() const
{
    return m_worker->state();
}

QString ShredDialog::errorString() const
{
    return m_worker->errorString();
}

void ShredDialog::shredFinished()
{
    QDialog::reject();
}

void ShredDialog::reject()
{
    // Stay open until the worker has reached a point where it can stop.
    if (m_worker->isFinished()) {
        QDialog::reject();
        return;
    }
    m_worker->cancel();
    if (!m_stopping) {
        m_stopping = true;
        m_progress->setText(tr("Stopping after the current file..."));
    }
}

void ShredDialog::showEvent(QShowEvent *event)
{
    if (!m_animationInstalled) {
        m_animation->install();
        m_animationInstalled = true;
    }
    QDialog::showEvent(event);
}

void ShredDialog::hideEvent(QHideEvent *event)
{
    if (m_animationInstalled) {
        m_animation->uninstall();
        m_animationInstalled = false;
    }
    QDialog::hideEvent(event);
}

void ShredDialog::showProgress()
{
    if (m_stopping)
        return;
    const ShredThread::Progress progress = m_worker->progress();
    if (progress.name == m_shown.name && progress.filesRemoved == m_shown.filesRemoved)
        return;
    m_shown = progress;
    const QString name = displayPath(progress.name);
    const QString text = tr("%n file(s) removed - %1", nullptr, int(qMin<qint64>(progress.filesRemoved, INT_MAX)));
    const QFontMetrics metrics = m_progress->fontMetrics();
    const int room = m_progress->width() - metrics.horizontalAdvance(QString(text).remove(QStringLiteral("%1")));
    m_progress->setText(text.arg(metrics.elidedText(name, Qt::ElideMiddle, room)));
}
