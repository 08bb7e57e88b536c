// The small modal window shown while a removal runs; it owns the worker.
#ifndef SHREDDIALOG_H
#define SHREDDIALOG_H

#include "removal/shredthread.h"

#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>

class QLabel;
class QProgressBar;
class QPushButton;

namespace purgex {
class PacedAnimationDriver;
}

class ShredDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShredDialog(const QList<QByteArray> &paths, QWidget *parent = nullptr);
    // What was counted, held since: see ShredThread.
    ShredDialog(const purgex::RemovalTargets &targets, const purgex::RemovalCompanions &companions,
                QWidget *parent = nullptr);
    ~ShredDialog() override;

    // What the removal covers, when that was counted before it began: the bar then shows
    // how far it has come and the window how long it may take. Without, a busy bar.
    void setExpected(qint64 files, qint64 work);

    // The estimate shown for `secondsLeft`, or an empty text.
    static QString timeLeftText(qint64 secondsLeft);
    // The seconds left after `elapsedMs` with `done` of `total` work done, following the
    // estimate shown last (`previous`, 0 for none) within a bound; 0 when there is none.
    static double estimateSecondsLeft(double previous, qint64 done, qint64 total, qint64 elapsedMs);

    int state() const;
    QString errorString() const;
    // The worker, for what it reports once it has ended.
    ShredThread *worker() const { return m_worker; }
    // Whether the worker's thread could be started (the system's limits may keep it from that):
    // without it there is nothing to show.
    bool started() const { return m_worker->isRunning() || m_worker->isFinished(); }

protected slots:
    void shredFinished();

public slots:
    // Escape and a close request: the worker stops after the file at hand, and the window
    // says so until it has.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Starts the worker at once, then builds the window.
    ShredDialog(ShredThread *worker, QWidget *parent);
    void showProgress();
    // Shows `text` on a line of the window, and tells those who read it over the accessibility
    // bus.
    static void setLineText(QLabel *line, const QString &text);

    ShredThread *m_worker;
    QElapsedTimer m_clock; // since the worker started
    QProgressBar *m_bar;
    QLabel *m_progress;
    QLabel *m_timeLeft;
    QPushButton *m_cancel;
    qint64 m_expectedFiles = 0;
    qint64 m_expectedWork = 0;
    double m_secondsLeft = 0; // as last shown; 0: none
    purgex::PacedAnimationDriver *m_animation;
    bool m_animationInstalled = false;
    ShredThread::Progress m_shown;
    bool m_shownOnce = false;
    bool m_stopping = false;
};

#endif // SHREDDIALOG_H
