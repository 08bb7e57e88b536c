#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// How the box's informative line is read: as text, or as markup when it looks like markup.
Qt::TextFormat informativeFormat(const QMessageBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    return label ? label->textFormat() : Qt::AutoText;
}

} // namespace

BoxAnswerer::BoxAnswerer(const QString &firstAnswer, bool waitForCount)
    : m_firstAnswer(firstAnswer)
    , m_waitForCount(waitForCount)
{
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
    m_timer.start(10);
}

void BoxAnswerer::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == m_last)
        return;
    // The question is read once it says all it will.
    if (m_waitForCount && box->text().contains(QLatin1String("Counting...")))
        return;
    QAbstractButton *yes = box->button(QMessageBox::Yes);
    if (yes && !yes->isEnabled()) {
        m_heldBack = yes->text();
        return;
    }
    // A key goes where a person's would: to the box's focused button, which the
    // window system gives it only once the box is the active window.
    QWidget *focus = QApplication::focusWidget();
    if (!box->isActiveWindow() || !focus || !box->isAncestorOf(focus))
        return;
    m_last = box;
    // As a person reads it: word joiners and zero-width spaces, which say where a path may break,
    // have no width.
    const auto read = [](QString text) { return text.remove(QChar(0x2060)); };
    seen.append({box->windowTitle(), read(box->text()), read(box->informativeText()), box->detailedText(), box->textFormat(),
                 box->button(QMessageBox::No)
                     && static_cast<QAbstractButton *>(box->defaultButton()) == box->button(QMessageBox::No),
                 m_heldBack, yes ? yes->text() : QString(), informativeFormat(box),
                 qobject_cast<QAbstractButton *>(focus) ? static_cast<QAbstractButton *>(focus)->text() : QString(),
                 box->icon(), box->frameGeometry().width()});
    m_heldBack.clear();
    if (seen.size() == 1 && whileAsked)
        whileAsked();
    const QString answer = seen.size() == 1 ? m_firstAnswer : QStringLiteral("ok");
    const QMap<QString, Qt::Key> keys = {{QStringLiteral("escape"), Qt::Key_Escape},
                                         {QStringLiteral("return"), Qt::Key_Return},
                                         {QStringLiteral("space"), Qt::Key_Space},
                                         {QStringLiteral("y"), Qt::Key_Y}};
    QAbstractButton *button = box->button(answer == QLatin1String("yes")  ? QMessageBox::Yes
                                          : answer == QLatin1String("no") ? QMessageBox::No
                                                                          : QMessageBox::Ok);
    if (keys.contains(answer))
        QTest::keyClick(focus, keys.value(answer));
    else if (answer == QLatin1String("close"))
        box->close();
    else if (button)
        button->click();
    else
        QTest::keyClick(box, Qt::Key_Escape);
}

EscapeOnceMarked::EscapeOnceMarked(const QString &mark)
{
    connect(&m_timer, &QTimer::timeout, this, [this, mark] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->inherits("ShredDialog") && QFileInfo::exists(mark)) {
            QTest::keyClick(modal, Qt::Key_Escape);
            m_timer.stop();
        }
    });
    m_timer.start(10);
}
