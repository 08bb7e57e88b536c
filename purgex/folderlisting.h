// The names in one folder, in the order the removal visits them.
#ifndef FOLDERLISTING_H
#define FOLDERLISTING_H

#include <QByteArray>
#include <QVector>

// Names are kept as the bytes the folder holds. They are ordered by their lower-cased
// readable form, compared by UTF-16 code unit (the order of QDir::Name | QDir::IgnoreCase);
// names that read the same, such as two invalid encodings, are ordered by their bytes.
class FolderListing
{
public:
    // Reads every entry of the open folder but "." and ".."; false with errno set when
    // the folder cannot be read to its end.
    bool read(int folder);
    // A listing of the one name given.
    void assign(const QByteArray &name);

    int size() const { return m_order.size(); }
    const char *at(int index) const { return m_names.constData() + m_order.at(index); }

private:
    void add(const char *name);
    void sort();

    QByteArray m_names;       // each name followed by a NUL
    QVector<quint32> m_order; // offsets into m_names, in visiting order
};

#endif // FOLDERLISTING_H
