// The worker that removes one file or folder tree on a thread of its own.
#ifndef SHREDTHREAD_H
#define SHREDTHREAD_H

#include <QMutex>
#include <QString>
#include <QThread>

class QFileInfo;

// Outcome of a removal, as read through ShredThread::state() or ShredDialog::state().
enum ShredState : qint32 {
    Ok = 0,        // nothing has failed and no cancel was requested
    Cancelled = 1, // a cancel was requested
    Failed = 2     // removing a file or folder failed
};

class ShredThread : public QThread
{
    Q_OBJECT

public:
    explicit ShredThread(const QString &path, QObject *parent = nullptr);
    ~ShredThread() override;

    int state() const;
    QString errorString() const;
    void cancel();

protected:
    void run() override;

private:
    void shredPath(const QString &path);
    void removeFile(const QString &path, QFileInfo &info);
    void removeFolder(const QString &path, QFileInfo &info);
    bool isOk() const;
    void recordFailure(bool folder, QFileInfo &info);

    const QString m_path;
    QString m_message;
    qint32 m_state = Ok;
    mutable QMutex m_mutex;
};

#endif // SHREDTHREAD_H
