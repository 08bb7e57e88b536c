#include "programrunner.h"

#include <QProcess>

int runProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments);
}
