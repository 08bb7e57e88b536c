// What the entry point prints, and one removal from the question to the outcome box.
#ifndef REMOVALFLOW_H
#define REMOVALFLOW_H

#include "removaltarget.h"
#include "sizecache.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Write the text and a line end to standard output or standard error, in the locale's encoding.
void printLine(const QString &text);
void printError(const QString &text);

QString usageText();

// Asks for confirmation, removes the paths (bytes, as given on the command line, or the
// URIs of Trash items) while the progress dialog is shown and reports the outcome. Without
// `canAsk`, when there is no display to ask on, nothing is removed. Returns the exit status.
int runRemoval(const QList<QByteArray> &arguments, const QString &hint, bool canAsk = true);

// The same for a file manager's selection, from a file manager that starts the entries of its
// folder's background in that folder, and those of a selection in the folder of the first item
// (Thunar): a lone folder that is the current folder is the background's, which is nobody's
// choice. It is not removed; a box says how to remove it.
int runSelectionRemoval(const QList<QByteArray> &paths, const QString &hint, bool canAsk = true);

// Says that only local files can be removed: in a box, or without a display on standard
// error. Returns the exit status, 1.
int refuseRemoteSelection(bool canAsk);

// A short message: in a box, or without a display on standard output (standard error for a
// warning).
void tell(const QString &text, bool warning, bool canAsk);

// One removal as the question shows it and the worker takes it.
struct Removal
{
    RemovalTargets targets;
    std::vector<SizeCache> sizeCaches; // those the targets' `sizeCache` index
    QString head;      // the question's first line; made of the targets when empty
    QStringList notes; // the lines below it
    // What the user chose that is left as it is, and why: in the question and the outcome,
    // which is then no success.
    QStringList leftAlone;
};

// Takes the Trash items that another file system is mounted on out of `targets`: a line for
// each, to be said.
QStringList leaveMountedItems(RemovalTargets *targets);

// Asks, removes what was counted while the progress window shows how far it is, and says how
// it went. Returns the exit status: 0 only when everything chosen went.
// With `listed`, the question comes up before the removal is known (a large Trash is listed
// meanwhile): it is asked ten times a second until it returns true, having filled `removal`
// in, and Yes waits for it.
int confirmAndRemove(Removal &removal, const std::function<bool()> &listed = {});

#endif // REMOVALFLOW_H
