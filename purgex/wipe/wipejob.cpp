/*
 * Holds what a fill has done and carries it between processes as one line of text. The process
 * that fills sends progressLine() and, at the end, outcomeLine(); a job elsewhere passes them to
 * readLine(), and its getters then answer as though it had filled the space itself. The state is
 * not stored: state() derives it from the failure text and the cancel flag.
 */
#include "wipe/wipejob.h"

#include "removal/shredthread.h"

#include <QList>
#include <QMutexLocker>

namespace purgex {

namespace {

// "progress WRITTEN EXPECTED"; "outcome STATE WRITTEN EXPECTED TRIM TRIMMED FILES LEFTOVERS
// GIVENBACK KEPT KEPTATLEAST INODESLEFT METADATALEFT FAILURE", the failure percent-encoded, "-"
// for none.
constexpr int outcomeFields = 14;

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

} // namespace

WipeJob::WipeJob(QObject *parent)
    : QThread(parent)
    , m_begun(1)
{
}

void WipeJob::cancel()
{
    m_cancelled.storeRelaxed(1);
}

int WipeJob::state() const
{
    QMutexLocker lock(&m_mutex);
    // A failure outranks a cancel, so a fill that went wrong while being stopped still counts as
    // failed.
    return !m_failure.isEmpty() ? Failed : cancelled() ? Cancelled : Ok;
}

QString WipeJob::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_failure;
}

void WipeJob::fail(const QString &why)
{
    QMutexLocker lock(&m_mutex);
    if (m_failure.isEmpty())
        m_failure = why;
}

QByteArray WipeJob::progressLine() const
{
    return "progress " + number(written()) + ' ' + number(expected());
}

QByteArray WipeJob::outcomeLine() const
{
    // The lock is released again before state() takes it: the mutex isn't recursive, so holding it
    // across both would deadlock.
    const QString failure = errorString();
    return "outcome " + number(state()) + ' ' + number(written()) + ' ' + number(expected()) + ' '
           + number(int(m_trim)) + ' ' + number(m_trimmed) + ' ' + number(m_filesUsed) + ' '
           + number(m_leftoversRemoved) + ' ' + number(m_givenBack) + ' ' + number(m_keptFree) + ' '
           + number(m_keptFreeAtLeast) + ' ' + number(m_inodesLeft) + ' ' + number(m_metadataLeft) + ' '
           + (failure.isEmpty() ? QByteArray("-") : failure.toUtf8().toPercentEncoding());
}

QByteArray WipeJob::failureLine(const QString &why)
{
    // A fill that never ran, but failed.
    WipeJob refused;
    refused.fail(why);
    return refused.outcomeLine();
}

bool WipeJob::readLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    QList<qint64> values;
    bool numbers = true;
    // The last field of an outcome is text and stays out of the number check. Field i lands in
    // values.at(i - 1), so a full outcome gives 12 values, the state first.
    for (int i = 1; i < fields.size() && i < outcomeFields - 1; ++i) {
        bool valid = false;
        values.append(fields.at(i).toLongLong(&valid));
        numbers = numbers && valid;
    }
    if (fields.first() == "progress" && fields.size() == 3 && numbers) {
        m_written.storeRelaxed(values.at(0));
        m_expected.storeRelaxed(values.at(1));
        m_begun.storeRelaxed(1);
        return true;
    }
    // The field count is tested before values.at(3), which a shorter line may lack, and the range
    // 0 to 3 before the cast to Trim.
    if (fields.first() != "outcome" || fields.size() != outcomeFields || !numbers || values.at(3) < 0
        || values.at(3) > int(Trim::Done))
        return false;
    m_written.storeRelaxed(values.at(1));
    m_expected.storeRelaxed(values.at(2));
    m_trim = Trim(values.at(3));
    m_trimmed = values.at(4);
    m_filesUsed = int(values.at(5));
    m_leftoversRemoved = int(values.at(6));
    m_givenBack = values.at(7) != 0;
    m_keptFree = values.at(8);
    m_keptFreeAtLeast = values.at(9) != 0;
    m_inodesLeft = values.at(10);
    m_metadataLeft = values.at(11);
    if (values.at(0) == Cancelled)
        m_cancelled.storeRelaxed(1);
    if (values.at(0) == Failed) {
        const QString why = QString::fromUtf8(QByteArray::fromPercentEncoding(fields.last()));
        // state() says Failed only while there is a failure text, so a failed outcome without one
        // gets a general sentence.
        fail(why.isEmpty() || fields.last() == "-" ? tr("the fill failed without saying why.") : why);
    }
    m_outcomeRead = true;
    return true;
}

} // namespace purgex
