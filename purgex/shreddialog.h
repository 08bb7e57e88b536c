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
    int filesKeptByOtherNames() const;

protected slots:
    void shredFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void requestCancel();
    void showProgress();

    ShredThread *m_worker;
    QLabel *m_progress;
    PacedAnimationDriver *m_animation;
    bool m_animationInstalled = false;
    ShredThread::Progress m_shown;
};

#endif // SHREDDIALOG_H
