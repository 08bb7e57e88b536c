#include "shreddialog.h"

#include "shredthread.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

ShredDialog::ShredDialog(const QString &path, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Secure remove"));

    auto *bar = new QProgressBar(this);
    bar->setRange(0, 0); // a busy indicator: the length of a removal is not known
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);

    m_worker = new ShredThread(path, this);
    connect(this, &QDialog::rejected, this, [this] { requestCancel(); });
    connect(m_worker, &QThread::finished, this, &ShredDialog::shredFinished);
    m_worker->start(QThread::InheritPriority);
}

ShredDialog::~ShredDialog()
{
    // After Escape the worker may still be finishing its current file.
    m_worker->wait();
}

int ShredDialog::state() const
{
    return m_worker->state();
}

QString ShredDialog::errorString() const
{
    return m_worker->errorString();
}

void ShredDialog::shredFinished()
{
    close();
}

void ShredDialog::closeEvent(QCloseEvent *event)
{
    // Stay open until the worker has reached a point where it can stop.
    if (m_worker->isFinished()) {
        event->accept();
    } else {
        m_worker->cancel();
        event->ignore();
    }
}

void ShredDialog::requestCancel()
{
    if (!m_worker->isFinished())
        m_worker->cancel();
}
