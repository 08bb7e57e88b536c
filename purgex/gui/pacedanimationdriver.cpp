#include "gui/pacedanimationdriver.h"

#include <QTimerEvent>

namespace purgex {

PacedAnimationDriver::PacedAnimationDriver(int framesPerSecond, QObject *parent)
    : QAnimationDriver(parent)
    , m_interval(1000 / framesPerSecond)
{
}

void PacedAnimationDriver::start()
{
    m_timer.start(m_interval, Qt::CoarseTimer, this);
    QAnimationDriver::start();
}

void PacedAnimationDriver::stop()
{
    m_timer.stop();
    QAnimationDriver::stop();
}

void PacedAnimationDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QAnimationDriver::timerEvent(event);
        return;
    }
    ++m_frames;
    advance();
}

} // namespace purgex
