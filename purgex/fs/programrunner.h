// Runs an outside program and waits for it.
#ifndef PROGRAMRUNNER_H
#define PROGRAMRUNNER_H

#include <QByteArray>
#include <QList>

#include <functional>

#include <sys/types.h>

namespace purgex {

// Where `name` is found in the absolute folders of PATH: an absolute path, or empty when
// no executable file of that name is there. A name with a "/" is returned as it is.
QByteArray findProgram(const QByteArray &name);

// Whether the program may be stopped by the signals that ask a process to end (SIGTERM,
// SIGHUP, SIGINT), or holds them: they stay pending until it has ended, whoever sends them.
enum class StopSignals { Default, Held };

// Starts `program` (found as findProgram finds it) with `arguments`, the process's environment
// (or `environment`, "NAME=value" each, where given) and current folder, standard input, output
// and error from the descriptors given (standard input from /dev/null, and ours for the others,
// where -1), no other descriptor, and no signal blocked but the stop signals where they are
// held. With `ownSession`, in a session of its own, out of reach of our terminal's signals.
// Returns its process id, or -1 when it could not be started.
pid_t startProgram(const QByteArray &program, const QList<QByteArray> &arguments, int input, int output, int errors,
                   StopSignals stopSignals = StopSignals::Default, bool ownSession = false,
                   const QList<QByteArray> *environment = nullptr);

// Starts `program` (looked up as findProgram does) with the process's environment
// and current folder, standard input from /dev/null, standard output to `output` (ours when
// -1), our standard error, and no other descriptor; waits for it without a time limit.
// With `lastError`, what it writes to its standard error still reaches ours, and its last
// line is kept there. Returns its exit status, -1 when it crashed, -2 when it could not be
// started. With `whileRunning`, that is called every `intervalMs` while the program runs (as
// long as a pipe for its standard error could be had to wait on), from the calling thread.
int runProgram(const QByteArray &program, const QList<QByteArray> &arguments, int output = -1,
               QByteArray *lastError = nullptr, StopSignals stopSignals = StopSignals::Default,
               const std::function<void()> &whileRunning = {}, int intervalMs = 0);

} // namespace purgex

#endif // PROGRAMRUNNER_H
