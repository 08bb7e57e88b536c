// Runs an outside program and waits for it.
#ifndef PROGRAMRUNNER_H
#define PROGRAMRUNNER_H

#include <QStringList>

// Starts `program` (looked up on PATH) with the process's environment, current
// folder and standard channels, and waits for it without a time limit. Returns
// its exit status, -1 when it crashed, -2 when it could not be started.
int runProgram(const QString &program, const QStringList &arguments);

#endif // PROGRAMRUNNER_H
