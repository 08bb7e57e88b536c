// The small modal window shown while a removal runs; it owns the worker.
#ifndef SHREDDIALOG_H
#define SHREDDIALOG_H

#include "shredthread.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

class PacedAnimationDriver;
class QLabel;

class ShredDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShredDialog(const QList<QByteArray> &paths, QWidget *parent = nullptr);
    ~ShredDialog() override;

    int state() const;
    QString errorString() const;
    // The worker, for what it reports once it has ended.
    ShredThread *worker() const { return m_worker; }

protected slots:
    void shredFinished();

public slots:
    // Escape and a close request: the worker stops after the file at hand, and the window
    // says so until it has.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showProgress();

    ShredThread *m_worker;
    QLabel *m_progress;
    PacedAnimationDriver *m_animation;
    bool m_animationInstalled = false;
    ShredThread::Progress m_shown;
    bool m_stopping = false;
};

#endif // SHREDDIALOG_H
