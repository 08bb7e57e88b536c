#include "gui/boxplacement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>

namespace purgex {

namespace {

// What a window manager's title bar takes besides the title: its buttons and margins.
constexpr int titleBarRoom = 160;
// A message box breaks its main text once it is wider than half the screen or than this (Qt's
// own limit): the box is never made that wide, so its text keeps its lines.
constexpr int boxTextLimit = 500;

QScreen *screenOfUser()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

int widestLineOf(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

void BoxPlacement::apply(QWidget &box)
{
    // A box is neither minimised nor maximised: its title bar has a close button only.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.installEventFilter(new BoxPlacement(box));
}

BoxPlacement::BoxPlacement(QWidget &box)
    : QObject(&box)
    , m_box(box)
{
}

bool BoxPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_box) {
        // Before the box sizes itself for showing; once it has a size, and each time it grows. A
        // box already of its size when shown gets no resize: it is placed once it is up.
        if (event->type() == QEvent::Show) {
            widen();
            QTimer::singleShot(0, this, [this] {
                if (!m_placed)
                    place(m_box.size());
            });
        } else if (event->type() == QEvent::Resize && m_box.isVisible()) {
            place(static_cast<QResizeEvent *>(event)->oldSize());
        }
    }
    return QObject::eventFilter(watched, event);
}

void BoxPlacement::widen()
{
    const QScreen *screen = screenOfUser();
    if (!screen || !qobject_cast<QMessageBox *>(&m_box))
        return;
    const int available = screen->availableGeometry().width();
    // The title as a title bar shows it, in bold, and short lines of the text, each on one line.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(m_box.windowTitle()) + titleBarRoom;
    auto *grid = qobject_cast<QGridLayout *>(m_box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    // The text stands beside the icon.
    int lines = 0;
    if (const auto *label = m_box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        const auto *icon = m_box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        lines = widestLineOf(label->text(), label->fontMetrics()) + (icon ? icon->sizeHint().width() : 0)
                + margins.left() + margins.right() + 3 * std::max(grid->horizontalSpacing(), 0)
                + 2 * label->fontMetrics().averageCharWidth();
    }
    const int limit = std::min(available / 2, boxTextLimit) - margins.left() - margins.right() - 1;
    const int width = std::min(std::max(title, lines), limit);
    if (!m_spacer) {
        m_spacer = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->addItem(m_spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        m_spacer->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        grid->invalidate();
    }
}

void BoxPlacement::place(const QSize &oldSize)
{
    const QScreen *screen = m_box.screen() ? m_box.screen() : screenOfUser();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = m_box.frameGeometry();
    if (!m_placed) {
        m_placed = true;
        frame.moveCenter(screenOfUser()->availableGeometry().center());
    } else if (oldSize.isValid()) {
        // A text that grows once the count ends, or opened details: it grows about its centre,
        // where it stood, not from its top-left corner.
        frame.translate((oldSize.width() - m_box.width()) / 2, (oldSize.height() - m_box.height()) / 2);
    }
    // Kept on the screen: it moves up as far as it must, never off the top.
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    frame.moveTop(std::max(frame.top(), area.top()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    if (frame.topLeft() != m_box.frameGeometry().topLeft())
        m_box.move(frame.topLeft());
}

} // namespace purgex
