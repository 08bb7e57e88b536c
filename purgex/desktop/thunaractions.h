// Our entry in Thunar's custom actions (uca.xml), read with an XML parser and edited in
// place: only what carries our mark is ever changed, everything else stays byte for byte.
#ifndef THUNARACTIONS_H
#define THUNARACTIONS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace purgex {

struct ThunarEdit
{
    enum Result { Added, Present, Removed, Unchanged, Malformed, Refused };
    Result result = Unchanged;
    QByteArray document; // the new file when something changed
    QString error;       // why the document was left alone, for Malformed and Refused
};

struct ThunarEntry
{
    QString element;        // our <action> element as we write it
    QString uniqueId;       // our mark
    QString name;           // the label it shows
    QString command;        // the command it runs
    QStringList oldElements; // exactly what releases without the mark wrote (in UTF-8)
};

// Puts our element into the document (`put`) or takes every one of ours out. Ours is an
// <action> of the root <actions> whose <unique-id> is ours, or that is one of the old
// elements byte for byte. The edit works on the file's bytes, in UTF-8 (with or without a
// byte-order mark) or an encoding of one byte per character that keeps ASCII as it is; our
// element is written so that it reads the same in either. A document that is not
// well-formed, or whose root is not <actions>, is Malformed; one in another encoding, or
// whose DOCTYPE declares an entity that holds markup (whose tags stand where the reference
// is, not where they are read), is Refused.
ThunarEdit editThunarActions(const QByteArray &document, bool put, const ThunarEntry &entry);

// The entry that purgex at `programPath` puts into Thunar's menu under `label`.
ThunarEntry thunarEntry(const QString &label, const QString &programPath);
// The one that overwrites the free space of a folder's file system: on folders, and on the
// background of the folder shown.
ThunarEntry thunarWipeEntry(const QString &label, const QString &programPath);

} // namespace purgex

#endif // THUNARACTIONS_H
