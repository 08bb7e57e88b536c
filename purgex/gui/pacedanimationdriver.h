// Drives Qt's animations at a low, fixed rate.
#ifndef PACEDANIMATIONDRIVER_H
#define PACEDANIMATIONDRIVER_H

#include <QAnimationDriver>
#include <QBasicTimer>

namespace purgex {

// The style animates a busy bar at the screen's rate, some sixty frames a second: each frame
// wakes this process and the display server, on a machine whose CPU the removal needs. While
// installed, this driver advances every animation of the thread `framesPerSecond` times a second.
class PacedAnimationDriver : public QAnimationDriver
{
    Q_OBJECT

public:
    explicit PacedAnimationDriver(int framesPerSecond, QObject *parent = nullptr);

    // How often the animations have been advanced.
    int frames() const { return m_frames; }

protected:
    void start() override;
    void stop() override;
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    int m_interval;
    int m_frames = 0;
};

} // namespace purgex

#endif // PACEDANIMATIONDRIVER_H
