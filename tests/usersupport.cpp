/*
 * Picks the command line and ids for running the worker unprivileged, and sets a finished survey's
 * totals against the worker's own.
 */
#include "usersupport.h"

#include "testsupport.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace purgex;

QStringList asOrdinaryUser(uid_t *uid, gid_t *gid)
{
    *uid = ::geteuid();
    *gid = ::getegid();
    const QString shredRun = QStringLiteral(SHREDRUN);
    if (*uid != 0)
        return {shredRun};
    // Root may write anything: run the worker as an ordinary user.
    const passwd *nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // The ids change only past this check, so a fallback as root still reports 0.
    if (!nobody || setpriv.isEmpty())
        return {shredRun};
    *uid = nobody->pw_uid;
    *gid = nobody->pw_gid;
    // setpriv refuses --regid unless told what to do with supplementary groups; clearing them
    // drops root's.
    return {setpriv, QStringLiteral("--reuid=%1").arg(*uid), QStringLiteral("--regid=%1").arg(*gid),
            QStringLiteral("--clear-groups"), readableCopy(shredRun)};
}

void letOthersIn(const QString &folder)
{
    // Execute on a folder lets others pass through it; read alone would only list names.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

TreeSurvey::Findings countOf(const QByteArray &path)
{
    TreeSurvey survey(QList<QByteArray>{path});
    survey.start();
    survey.wait();
    return survey.findings();
}

void compareCount(const TreeSurvey::Findings &counted, const ShredThread &worker)
{
    // A failed check returns from this helper only, so the calling test runs on.
    QVERIFY(counted.complete);
    QCOMPARE(counted.files, worker.outcome().filesRemoved);
    QCOMPARE(counted.bytes, worker.outcome().bytesRemoved);
    QCOMPARE(counted.work, worker.progress().work);
}
