// Fixtures of the tests that run the worker or the survey as an ordinary user (through shredrun),
// and that hold what the survey counted against what the removal then did.
#ifndef USERSUPPORT_H
#define USERSUPPORT_H

#include "removal/shredthread.h"
#include "removal/treesurvey.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The command that runs shredrun, as an ordinary user when the tests run as root and that
// can be had (else as ourselves: `uid` 0 then tells the caller to skip). Sets the user's ids.
QStringList asOrdinaryUser(uid_t *uid, gid_t *gid);
// Lets that user into `folder` (mode 0755), as into any folder on the way to a home.
void letOthersIn(const QString &folder);

// What the survey counts for `path`, to hold against what the removal then did.
purgex::TreeSurvey::Findings countOf(const QByteArray &path);
void compareCount(const purgex::TreeSurvey::Findings &counted, const ShredThread &worker);

#endif // USERSUPPORT_H
