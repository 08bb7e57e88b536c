// The small modal window shown while a removal runs; it owns the worker.
#ifndef SHREDDIALOG_H
#define SHREDDIALOG_H

#include <QDialog>

class ShredThread;

class ShredDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShredDialog(const QString &path, QWidget *parent = nullptr);
    ~ShredDialog() override;

    int state() const;
    QString errorString() const;

protected slots:
    void shredFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void requestCancel();

    ShredThread *m_worker;
};

#endif // SHREDDIALOG_H
