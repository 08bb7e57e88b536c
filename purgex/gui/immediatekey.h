// A button's key takes effect at once.
#ifndef IMMEDIATEKEY_H
#define IMMEDIATEKEY_H

#include <QObject>

class QAbstractButton;

namespace purgex {

// Installed on a box: the key of `button`'s shortcut (Y for Yes) clicks it at once. The button
// would otherwise show itself pressed for a tenth of a second before it clicks, and the work
// would wait for that.
class ImmediateKey : public QObject
{
public:
    explicit ImmediateKey(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_button;
};

} // namespace purgex

#endif // IMMEDIATEKEY_H
