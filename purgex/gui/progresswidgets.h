// What every progress window of purgex is made of: a bar, a line that says how far the work
// is, the time left and a Cancel button, laid out in a window of fixed size.
#ifndef PROGRESSWIDGETS_H
#define PROGRESSWIDGETS_H

#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace purgex {

struct ProgressWidgets
{
    QProgressBar *bar = nullptr;
    QLabel *progress = nullptr; // as wide as `progressCharacters`, its text elided or plain
    QLabel *timeLeft = nullptr;
    QPushButton *cancel = nullptr; // wide enough for `stopping` too: the window keeps its size

    // Made as children of `window`, and laid out there; the button reads `cancel`, and closes
    // the window as Escape does (QDialog::reject).
    static ProgressWidgets build(QDialog *window, int progressCharacters, const QString &cancel,
                                 const QString &stopping);

    // The button reads `stopping` and can't be pressed again; the time left goes.
    void showStopping(const QString &stopping);
    // A close request while `worker` runs: `cancel` asks it to stop, and the window says
    // `stopping` once (`*stopped` remembers it). False once the worker has ended: the window
    // may close.
    bool stopFirst(const QThread *worker, const std::function<void()> &cancel, bool *stopped, const QString &stopping);
};

} // namespace purgex

#endif // PROGRESSWIDGETS_H
