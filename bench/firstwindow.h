// Shared by the benchmarks that time the real program up to its question.
#ifndef FIRSTWINDOW_H
#define FIRSTWINDOW_H

#include <QStringList>

class QProcess;

// Starts `program` with `arguments` in `process`, and returns the seconds until its first
// window is on the screen, as the X server tells (the first window mapped, seen by xev
// without polling); the program is left running.
double startUntilFirstWindow(QProcess &process, const QString &program, const QStringList &arguments);

#endif // FIRSTWINDOW_H
