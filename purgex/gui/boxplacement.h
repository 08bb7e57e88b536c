// Where a box or dialog of ours stands: a message box wide enough for its title and its lines;
// any of them centred on the screen the user is at when it first shows, and kept where it
// stands, on that screen, as it grows (its text once a count ends, its details opened).
#ifndef BOXPLACEMENT_H
#define BOXPLACEMENT_H

#include <QObject>

class QSize;
class QSpacerItem;
class QWidget;

namespace purgex {

class BoxPlacement : public QObject
{
public:
    // Looks after the window `box` for as long as it lives (a child of it); its title bar gets
    // a close button only.
    static void apply(QWidget &box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit BoxPlacement(QWidget &box);
    void widen();
    // `oldSize` is the box's size before the resize at hand.
    void place(const QSize &oldSize);

    QWidget &m_box;
    QSpacerItem *m_spacer = nullptr;
    bool m_placed = false;
};

} // namespace purgex

#endif // BOXPLACEMENT_H
