#include "removal/shreddialog.h"

#include "fs/paths.h"
#include "gui/boxtext.h"
#include "gui/pacedanimationdriver.h"
#include "gui/progresswidgets.h"
#include "removal/shredthread.h"
#include "text/shown.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace purgex;

namespace {
constexpr int framesPerSecond = 10;
// The worker notes every entry; the window shows the latest at most ten times a second.
constexpr int progressIntervalMs = 100;
constexpr int progressWidthInCharacters = 48;
constexpr int barSteps = 1000;
// The time left is guessed from this much of the run, and never moves by more than this
// share of itself at once.
constexpr qint64 estimateAfterMs = 3000;
constexpr double estimateSwing = 0.25;
} // namespace

ShredDialog::ShredDialog(const QList<QByteArray> &paths, QWidget *parent)
    : ShredDialog(new ShredThread(paths), parent)
{
}

ShredDialog::ShredDialog(const RemovalTargets &targets, const RemovalCompanions &companions, QWidget *parent)
    : ShredDialog(new ShredThread(targets, companions), parent)
{
}

ShredDialog::ShredDialog(ShredThread *worker, QWidget *parent)
    : QDialog(parent)
    , m_worker(worker)
{
    // The worker first: the first file does not wait for the window to be built and painted.
    m_worker->setParent(this);
    connect(m_worker, &QThread::finished, this, &ShredDialog::shredFinished);
    m_clock.start();
    m_worker->start(QThread::InheritPriority);

    setWindowTitle(tr("Secure remove"));
    const ProgressWidgets widgets = ProgressWidgets::build(this, progressWidthInCharacters, tr("Cancel"),
                                                           tr("Stopping after the current file..."));
    m_bar = widgets.bar;
    m_progress = widgets.progress;
    m_timeLeft = widgets.timeLeft;
    m_cancel = widgets.cancel;
    m_bar->setRange(0, 0); // a busy indicator until the length of the removal is known
    m_bar->setAccessibleName(tr("Removal progress"));
    m_bar->setAccessibleDescription(tr("How much of the selection has been overwritten and removed"));
    // The lines are named by what they show, so that a screen reader says it.
    m_progress->setAccessibleDescription(tr("How many files are gone, and the name of the one at hand"));
    m_timeLeft->setAccessibleDescription(tr("About how long the removal still takes"));
    m_cancel->setAccessibleDescription(tr("Stops after the current file: what is not removed by then stays"));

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

void ShredDialog::setExpected(qint64 files, qint64 work)
{
    if (files <= 0 || work <= 0)
        return;
    m_expectedFiles = files;
    m_expectedWork = work;
    m_bar->setRange(0, barSteps);
    m_bar->setValue(0);
    m_shownOnce = false;
    showProgress();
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
    if (!ProgressWidgets{m_bar, m_progress, m_timeLeft, m_cancel}.stopFirst(
            m_worker, [this] { m_worker->cancel(); }, &m_stopping, tr("Stopping after the current file...")))
        QDialog::reject();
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

QString ShredDialog::timeLeftText(qint64 secondsLeft)
{
    if (secondsLeft <= 0)
        return QString();
    if (secondsLeft < 55)
        return tr("about %n second(s) left", nullptr, pluralCount((secondsLeft + 4) / 5 * 5));
    if (secondsLeft < 90 * 60)
        return tr("about %n minute(s) left", nullptr, pluralCount((secondsLeft + 30) / 60));
    return tr("about %n hour(s) left", nullptr, pluralCount((secondsLeft + 1800) / 3600));
}

void ShredDialog::showProgress()
{
    const ShredThread::Progress progress = m_worker->progress();
    const auto showWork = [&] {
        m_bar->setValue(int(std::min<qint64>(barSteps, progress.work * barSteps / m_expectedWork)));
    };
    if (m_stopping) {
        // What is left to wait for is the file at hand.
        if (m_expectedWork > 0 && progress.work <= m_expectedWork)
            showWork();
        setLineText(m_timeLeft, timeLeftText((progress.fileMsLeft + 999) / 1000));
        return;
    }
    if (m_expectedWork > 0 && (progress.filesRemoved > m_expectedFiles || progress.work > m_expectedWork)) {
        // More than was counted: what came after the count has no total to be measured by.
        m_expectedFiles = 0;
        m_expectedWork = 0;
        m_secondsLeft = 0;
        m_timeLeft->clear();
        m_bar->setRange(0, 0);
    }
    if (m_expectedWork > 0) {
        m_secondsLeft = estimateSecondsLeft(m_secondsLeft, progress.work, m_expectedWork, m_clock.elapsed());
        setLineText(m_timeLeft, timeLeftText(qint64(std::ceil(m_secondsLeft))));
        showWork();
    }
    if (m_shownOnce && progress.name == m_shown.name && progress.filesRemoved == m_shown.filesRemoved
        && progress.pass == m_shown.pass)
        return;
    m_shown = progress;
    m_shownOnce = true;
    const QString name = displayName(progress.name);
    QString text;
    if (m_expectedWork > 0)
        text = tr("%L1 of %Ln file(s) - %2", nullptr, pluralCount(m_expectedFiles)).arg(progress.filesRemoved);
    else
        text = tr("%n file(s) removed - %1", nullptr, pluralCount(progress.filesRemoved));
    // The name, and the pass at hand where it is known.
    const QString named = progress.pass > 0
        ? tr("%1, pass %2 of %3")
              .arg(QStringLiteral("%1"), QLocale().toString(progress.pass), QLocale().toString(progress.passes))
        : QStringLiteral("%1");
    const QString placeHolder = m_expectedWork > 0 ? QStringLiteral("%2") : QStringLiteral("%1");
    text.replace(placeHolder, named);
    // What is left for the name: the text without its place holder.
    const QFontMetrics metrics = m_progress->fontMetrics();
    const int room = m_progress->width() - metrics.horizontalAdvance(QString(text).remove(QStringLiteral("%1")));
    setLineText(m_progress, text.arg(elidedRun(metrics, name, room)));
}

void ShredDialog::setLineText(QLabel *line, const QString &text)
{
    if (line->text() == text)
        return;
    line->setText(text);
    // Said as a polite live region is: a screen reader hears the new text when it is free.
    QAccessibleEvent changed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

double ShredDialog::estimateSecondsLeft(double previous, qint64 done, qint64 total, qint64 elapsedMs)
{
    if (elapsedMs < estimateAfterMs || done <= 0 || done >= total)
        return 0;
    // The pace so far; the shown figure follows it within a bound, so that one slow or fast
    // file does not throw it about.
    const double seconds = double(total - done) * double(elapsedMs) / double(done) / 1000.0;
    if (previous <= 0)
        return seconds;
    return std::clamp(seconds, previous * (1 - estimateSwing), previous * (1 + estimateSwing));
}
