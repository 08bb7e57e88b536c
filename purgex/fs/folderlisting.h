// The names in one folder, in the order the removal visits them.
#ifndef FOLDERLISTING_H
#define FOLDERLISTING_H

#include <QByteArray>
#include <QVector>

namespace purgex {

// Names are kept as the bytes the folder holds. They are ordered by their lower-cased
// readable form, compared by UTF-16 code unit (the order of QDir::Name | QDir::IgnoreCase);
// names that read the same, such as two invalid encodings, are ordered by their bytes.
class FolderListing
{
public:
    // Reads every entry of the open folder but "." and ".."; false with errno set when
    // the folder cannot be read to its end. In the folder's own order, when only looked up.
    enum class Order { ByName, AsStored };
    bool read(int folder, Order order = Order::ByName);
    // A listing of the one name given.
    void assign(const QByteArray &name);

    int size() const { return m_order.size(); }
    const char *at(int index) const { return m_names.constData() + m_order.at(index); }
    // What the folder says the entry is (DT_DIR, DT_REG and the like; DT_UNKNOWN when it
    // does not say): known without looking at the entry itself.
    unsigned char typeAt(int index) const { return static_cast<unsigned char>(m_names.at(int(m_order.at(index)) - 1)); }

private:
    void add(const char *name, unsigned char type);
    void sort();

    QByteArray m_names;       // each name with its type before it and a NUL after it
    QVector<quint32> m_order; // offsets into m_names, in visiting order
};

} // namespace purgex

#endif // FOLDERLISTING_H
