#include "gui/lostwindowfilter.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <xcb/xproto.h>

namespace purgex {

LostWindowFilter::LostWindowFilter()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindowFilter::~LostWindowFilter()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
bool LostWindowFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
#else
bool LostWindowFilter::nativeEventFilter(const QByteArray &eventType, void *message, long *)
#endif
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Closed once this event has been handled: the widget decides what a close means.
        if (widget->isVisible() && widget->internalWinId() == window)
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

} // namespace purgex
