#include "gui/progresswidgets.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace purgex {

namespace {
constexpr int timeLeftWidthInCharacters = 26;
} // namespace

ProgressWidgets ProgressWidgets::build(QDialog *window, int progressCharacters, const QString &cancel,
                                       const QString &stopping)
{
    ProgressWidgets widgets;
    widgets.bar = new QProgressBar(window);
    // Names and times come and go in a fixed space, so that the window keeps its size.
    const QFontMetrics metrics = window->fontMetrics();
    widgets.progress = new QLabel(window);
    widgets.progress->setTextFormat(Qt::PlainText);
    widgets.progress->setFixedSize(metrics.averageCharWidth() * progressCharacters, metrics.height());
    widgets.timeLeft = new QLabel(window);
    widgets.timeLeft->setTextFormat(Qt::PlainText);
    widgets.timeLeft->setFixedSize(metrics.averageCharWidth() * timeLeftWidthInCharacters, metrics.height());
    widgets.cancel = new QPushButton(stopping, window);
    const int buttonWidth = widgets.cancel->sizeHint().width();
    widgets.cancel->setText(cancel);
    widgets.cancel->setFixedWidth(std::max(buttonWidth, widgets.cancel->sizeHint().width()));
    QObject::connect(widgets.cancel, &QPushButton::clicked, window, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(widgets.timeLeft);
    bottom->addStretch();
    bottom->addWidget(widgets.cancel);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(widgets.bar);
    layout->addWidget(widgets.progress);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return widgets;
}

void ProgressWidgets::showStopping(const QString &stopping)
{
    cancel->setText(stopping);
    cancel->setEnabled(false);
    timeLeft->clear();
}

bool ProgressWidgets::stopFirst(const QThread *worker, const std::function<void()> &cancel, bool *stopped,
                                const QString &stopping)
{
    if (worker->isFinished())
        return false;
    cancel();
    if (!*stopped) {
        *stopped = true;
        showStopping(stopping);
    }
    return true;
}

} // namespace purgex
