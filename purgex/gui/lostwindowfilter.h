// Windows of ours that the window system destroys from outside.
#ifndef LOSTWINDOWFILTER_H
#define LOSTWINDOWFILTER_H

#include <QAbstractNativeEventFilter>

namespace purgex {

// Under X11 a window manager, or a tool such as `xdotool windowclose`, may destroy a window
// without asking its program. While this filter lives, installed on the application, it
// closes the widget whose window went, as if the user had closed it: a question is answered
// No, a removal stops after the file at hand. Other platforms send no such event.
class LostWindowFilter : public QAbstractNativeEventFilter
{
public:
    LostWindowFilter();
    ~LostWindowFilter() override;

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
#else
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
#endif
};

} // namespace purgex

#endif // LOSTWINDOWFILTER_H
