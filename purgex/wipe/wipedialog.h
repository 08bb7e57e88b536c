// The small modal window shown while a file system's free space is overwritten; it owns the
// worker.
#ifndef WIPEDIALOG_H
#define WIPEDIALOG_H

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace purgex {

class WipeJob;

class WipeDialog : public QDialog
{
    Q_OBJECT

public:
    // Takes `worker` as its child and starts it at once.
    explicit WipeDialog(WipeJob *worker, QWidget *parent = nullptr);
    ~WipeDialog() override;

    WipeJob *worker() const { return m_worker; }
    // Whether the worker's thread could be started (the system's limits may keep it from that):
    // without it there is nothing to show.
    bool started() const;

public slots:
    // Escape, Cancel and a close request: the fill stops and gives the space back; the window
    // says so until it has.
    void reject() override;

private:
    void showProgress();

    WipeJob *m_worker;
    QElapsedTimer m_clock;
    QProgressBar *m_bar;
    QLabel *m_progress;
    QLabel *m_timeLeft;
    QPushButton *m_cancel;
    double m_secondsLeft = 0;
    bool m_stopping = false;
};

} // namespace purgex

#endif // WIPEDIALOG_H
