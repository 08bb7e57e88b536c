// What the entry point prints, and one removal from the question to the outcome box.
#ifndef REMOVALFLOW_H
#define REMOVALFLOW_H

#include <QByteArray>
#include <QList>

class QString;

// Write the text and a line end to standard output or standard error, in the locale's encoding.
void printLine(const QString &text);
void printError(const QString &text);

QString usageText();

// Asks for confirmation, removes the paths (bytes, as given on the command line) while the
// progress dialog is shown and reports the outcome. Without `canAsk`, when there is no display
// to ask on, nothing is removed. Returns the exit status.
int runRemoval(const QList<QByteArray> &arguments, const QString &hint, bool canAsk = true);

// Removes everything in the user's trash folders (each item, then its record) after one
// question, as runRemoval() removes paths; says so when there is nothing. Returns the exit
// status.
int runEmptyTrash(bool canAsk = true);

// Says that only local files can be removed: in a box, or without a display on standard
// error. Returns the exit status, 1.
int refuseRemoteSelection(bool canAsk);

#endif // REMOVALFLOW_H
