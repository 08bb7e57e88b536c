// The signals that ask a process to end, as Qt signals on the GUI thread.
#ifndef STOPREQUESTS_H
#define STOPREQUESTS_H

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace purgex {

// While it lives, SIGTERM (a logout), SIGHUP (a closed terminal) and SIGINT (Ctrl-C) no longer
// end the process: each becomes stopRequested(), so that the work at hand can end cleanly. A
// signal that was ignored when the process started (as a shell does for a job in the
// background) stays ignored. One at a time.
class StopRequests : public QObject
{
    Q_OBJECT

public:
    explicit StopRequests(QObject *parent = nullptr);
    ~StopRequests() override;

    bool received() const { return m_received; }

signals:
    void stopRequested();

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
    bool m_received = false;
};

} // namespace purgex

#endif // STOPREQUESTS_H
