// Lines for whoever reads standard output or standard error: a terminal, or a log.
#ifndef CONSOLE_H
#define CONSOLE_H

#include <QString>

namespace purgex {

// Write the text and a line end to standard output or standard error, in the locale's encoding.
void printLine(const QString &text);
void printError(const QString &text);

} // namespace purgex

#endif // CONSOLE_H
