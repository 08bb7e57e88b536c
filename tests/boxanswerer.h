// Answers the message boxes of an in-process removal as a person would, and keeps what they said.
#ifndef BOXANSWERER_H
#define BOXANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

struct SeenBox
{
    QString title;
    QString text;
    QString informative;
    QString details;
    Qt::TextFormat format;
    bool noIsDefault;
    QString yesHeldBack; // what Yes read while it was disabled; empty if it never was
    QString yesText;     // what it read when the box was answered
    Qt::TextFormat informativeFormat;
    QString focused; // the text of the button that keys go to
    QMessageBox::Icon icon;
    int width; // of its frame, as it was shown
};

// Answers every message box that comes up: the first with `firstAnswer` ("yes", "no",
// "escape", "close", or a key: "return", "space", "y"), later ones with Ok. The question is
// answered once its count has ended and Yes can be pressed, or, with `waitForCount` false,
// at once.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(const QString &firstAnswer, bool waitForCount = true);

    QList<SeenBox> seen;
    // Runs once the question says all it will, right before it is answered: what happens
    // while the user reads it.
    std::function<void()> whileAsked;

private:
    void answer();

    QString m_firstAnswer;
    bool m_waitForCount;
    QString m_heldBack;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Presses Escape on the progress window (a ShredDialog) once the file `mark` exists: the user
// stopping the removal at a moment a stand-in chose.
class EscapeOnceMarked : public QObject
{
public:
    explicit EscapeOnceMarked(const QString &mark);

private:
    QTimer m_timer;
};

#endif // BOXANSWERER_H
