// Shared by the benchmarks.
#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QStringList>

#include <map>
#include <vector>

class QProcess;

// Starts `program` with `arguments` in `process`, and returns the seconds until its first
// window is on the screen, as the X server tells (the first window mapped, seen by xev
// without polling); the program is left running.
double startUntilFirstWindow(QProcess &process, const QString &program, const QStringList &arguments);

// Reads the command line `arguments`: "--NAME N" for each NAME of `numbers`, and anything that is
// no option as the folder to work in. False, said on standard error, for any other option.
bool readOptions(QStringList arguments, const std::map<QString, int *> &numbers, QString *folder);

// The middle of `values` (not empty).
double median(std::vector<double> values);

#endif // BENCHSUPPORT_H
