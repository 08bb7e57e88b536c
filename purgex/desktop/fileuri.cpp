#include "desktop/fileuri.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

namespace purgex {

namespace {

// What GLib leaves as it is in a path: everything else, and every byte above ASCII, is
// written as "%XX".
bool keptInPath(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',':
    case '-': case '.': case '/': case ':': case '=': case '@': case '_': case '~':
        return true;
    default:
        return false;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QByteArray fileUri(const QByteArray &path)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uri("file://");
    uri.reserve(uri.size() + path.size() * 3);
    for (const char byte : path) {
        // Unsigned, because a byte above 0x7F may be negative as a char, and the shift below would
        // then index outside the table. 0xC3 gives 12 and 3, written "%C3".
        const auto c = static_cast<unsigned char>(byte);
        if (keptInPath(c)) {
            uri.append(byte);
        } else {
            uri.append('%');
            uri.append(hex[c >> 4]);
            uri.append(hex[c & 0xf]);
        }
    }
    return uri;
}

QByteArray pathOfFileUri(const QByteArray &uri)
{
    QByteArray rest;
    if (uri.startsWith("file:///"))
        rest = uri.mid(7);
    else if (uri.startsWith("file://localhost/"))
        rest = uri.mid(16);
    else
        return QByteArray();
    // Neither a query nor a fragment belongs to a path; a "%00" or a broken escape makes none.
    if (rest.contains('?') || rest.contains('#'))
        return QByteArray();
    QByteArray path;
    path.reserve(rest.size());
    for (int i = 0; i < rest.size(); ++i) {
        if (rest.at(i) != '%') {
            path.append(rest.at(i));
            continue;
        }
        // An escape cut short by the end, as in "/a%4", yields -1 before either digit is read.
        const int high = i + 2 < rest.size() ? hexValue(rest.at(i + 1)) : -1;
        const int low = high >= 0 ? hexValue(rest.at(i + 2)) : -1;
        if (low < 0 || (high == 0 && low == 0))
            return QByteArray();
        path.append(char(high * 16 + low));
        i += 2;
    }
    return path;
}

QByteArray thumbnailName(const QByteArray &path)
{
    return QCryptographicHash::hash(fileUri(path), QCryptographicHash::Md5).toHex() + ".png";
}

QList<QByteArray> thumbnailNames(const QByteArray &path)
{
    const QByteArray byGlib = thumbnailName(path);
    const QByteArray uri = QUrl::fromLocalFile(QFile::decodeName(path)).toEncoded(QUrl::RemovePassword | QUrl::FullyEncoded);
    const QByteArray byKio = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
    return byKio == byGlib ? QList<QByteArray>{byGlib} : QList<QByteArray>{byGlib, byKio};
}

} // namespace purgex
