// What the entry point prints, and one removal from the question to the outcome box.
#ifndef REMOVALFLOW_H
#define REMOVALFLOW_H

class QString;

// Writes the text and a line end to standard output, in the locale's encoding.
void printLine(const QString &text);

QString usageText();

// Asks for confirmation, removes `argument` while the progress dialog is shown
// and reports the outcome. Returns the exit status.
int runRemoval(const QString &argument, const QString &hint);

#endif // REMOVALFLOW_H
