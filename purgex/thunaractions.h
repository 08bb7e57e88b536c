// Our entry in Thunar's custom actions (uca.xml), read with an XML parser and written
// atomically. Only what carries our mark is ever changed.
#ifndef THUNARACTIONS_H
#define THUNARACTIONS_H

#include <QString>
#include <QStringList>

struct ThunarEdit
{
    enum Result { Added, Present, Removed, Unchanged, Malformed };
    Result result = Unchanged;
    QString document; // the new text when something changed
    QString error;    // why the document was left alone, for Malformed
};

struct ThunarEntry
{
    QString element;        // our <action> element as we write it
    QString uniqueId;       // our mark
    QString name;           // the label it shows
    QString command;        // the command it runs
    QStringList oldElements; // exactly what releases without the mark wrote
};

// Puts our element into the document (`put`) or takes every one of ours out. Ours is an
// <action> of the root <actions> whose <unique-id> is ours, or that is one of the old
// elements byte for byte. A document that is not well-formed, or whose root is not
// <actions>, is left alone.
ThunarEdit editThunarActions(const QString &document, bool put, const ThunarEntry &entry);

// The entry that purgex at `programPath` puts into Thunar's menu under `label`.
ThunarEntry thunarEntry(const QString &label, const QString &programPath);

#endif // THUNARACTIONS_H
