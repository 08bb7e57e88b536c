/*
 * Lets a button's shortcut work without its modifier: with Alt+D set, plain D clicks at once,
 * wherever this filter is installed.
 */
#include "gui/immediatekey.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace purgex {

ImmediateKey::ImmediateKey(QAbstractButton *button)
    : QObject(button)
    , m_button(button)
{
}

bool ImmediateKey::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    const QKeySequence shortcut = m_button->shortcut();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const int key = shortcut.isEmpty() ? 0 : int(shortcut[0].key());
#else
    const int key = shortcut.isEmpty() ? 0 : int(shortcut[0] & ~Qt::KeyboardModifierMask);
#endif
    // Shift may be held; Ctrl, Alt and Meta combinations pass on untouched.
    if (key == 0 || press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)
        || press->key() != key)
        return false;
    m_button->click();
    // The watched object never sees the key.
    return true;
}

} // namespace purgex
