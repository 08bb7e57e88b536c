#include "fs/folderlisting.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <unistd.h>

namespace purgex {

namespace {

constexpr size_t bufferSize = 32 * 1024;

struct Entry
{
    quint32 name;
    quint32 key; // an offset into the keys, or, with keyIsName set, the name is its own key
};
constexpr quint32 keyIsName = 0x80000000u;

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool isOwnKey(const char *name)
{
    for (; *name; ++name) {
        const auto c = static_cast<unsigned char>(*name);
        if (c >= 0x80 || (c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

// The sort key of a name: its lower-cased readable form as UTF-16 code units, each written
// so that comparing keys byte by byte compares code units, and no byte is NUL: a unit below
// 0x80 as that byte, any other as three bytes of 0x80 and up, most significant bits first.
void appendKey(QByteArray &keys, const char *name)
{
    const char *c = name;
    while (*c && static_cast<unsigned char>(*c) < 0x80)
        ++c;
    if (!*c) {
        for (c = name; *c; ++c)
            keys += *c >= 'A' && *c <= 'Z' ? char(*c - 'A' + 'a') : *c;
        keys += '\0';
        return;
    }
    const QString lower = QFile::decodeName(QByteArray::fromRawData(name, int(std::strlen(name)))).toLower();
    for (const QChar c : lower) {
        const ushort unit = c.unicode();
        if (unit > 0 && unit < 0x80) {
            keys += char(unit);
        } else {
            keys += char(0x80 | (unit >> 12));
            keys += char(0x80 | ((unit >> 6) & 0x3f));
            keys += char(0x80 | (unit & 0x3f));
        }
    }
    keys += '\0';
}

} // namespace

} // namespace purgex

Q_DECLARE_TYPEINFO(purgex::Entry, Q_PRIMITIVE_TYPE);

namespace purgex {

bool FolderListing::read(int folder, Order order)
{
    m_names.clear();
    m_order.clear();
    // From the start, however far the handle was read before.
    if (::lseek(folder, 0, SEEK_SET) != 0)
        return false;
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    for (;;) {
        const ssize_t count = ::getdents64(folder, buffer.get(), bufferSize);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        for (ssize_t offset = 0; offset < count;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer.get() + offset);
            offset += entry->d_reclen;
            if (!isDotOrDotDot(entry->d_name))
                add(entry->d_name, entry->d_type);
        }
    }
    m_names.squeeze();
    if (order == Order::ByName)
        sort();
    return true;
}

void FolderListing::assign(const QByteArray &name)
{
    m_names.clear();
    m_order.clear();
    add(name.constData(), DT_UNKNOWN);
}

void FolderListing::add(const char *name, unsigned char type)
{
    m_names.append(char(type));
    m_order.append(quint32(m_names.size()));
    m_names.append(name, int(std::strlen(name)) + 1);
}

void FolderListing::sort()
{
    QByteArray keys;
    QVector<Entry> entries;
    entries.reserve(m_order.size());
    for (const quint32 offset : qAsConst(m_order)) {
        const char *name = m_names.constData() + offset;
        if (isOwnKey(name)) {
            entries.append({offset, keyIsName});
        } else {
            entries.append({offset, quint32(keys.size())});
            appendKey(keys, name);
        }
    }
    const char *names = m_names.constData();
    const char *keyData = keys.constData();
    auto key = [&](const Entry &entry) {
        return entry.key == keyIsName ? names + entry.name : keyData + entry.key;
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const int order = std::strcmp(key(a), key(b));
        return order != 0 ? order < 0 : std::strcmp(names + a.name, names + b.name) < 0;
    });
    for (int i = 0; i < entries.size(); ++i)
        m_order[i] = entries.at(i).name;
}

} // namespace purgex
