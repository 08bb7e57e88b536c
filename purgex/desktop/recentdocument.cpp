#include "desktop/recentdocument.h"

#include "desktop/fileuri.h"
#include "fs/paths.h"

#include <cctype>

namespace purgex {

namespace {

// KDE's escapes in a value: "\s", "\t", "\n", "\r", "\\" and "\xHH".
QByteArray unescaped(const QByteArray &value)
{
    QByteArray plain;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c != '\\' || i + 1 == value.size()) {
            plain.append(c);
            continue;
        }
        const char next = value.at(++i);
        switch (next) {
        case 's': plain.append(' '); break;
        case 't': plain.append('\t'); break;
        case 'n': plain.append('\n'); break;
        case 'r': plain.append('\r'); break;
        case 'x':
            if (i + 2 < value.size()) {
                bool ok = false;
                const int byte = value.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) {
                    plain.append(char(byte));
                    i += 2;
                    break;
                }
            }
            plain.append("\\x");
            break;
        default: plain.append(next); break;
        }
    }
    return plain;
}

// The value with "$$" as "$", and "$NAME" and "${NAME}" as the environment has them, as KDE reads
// a path. A null array for "$(...)", whose value only running a command would give.
QByteArray expanded(const QByteArray &value)
{
    QByteArray result;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) != '$' || i + 1 == value.size()) {
            result.append(value.at(i));
            continue;
        }
        const char next = value.at(i + 1);
        if (next == '$') {
            result.append('$');
            ++i;
        } else if (next == '(') {
            return QByteArray();
        } else {
            const bool braced = next == '{';
            int end = i + (braced ? 2 : 1);
            while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value.at(end))) || value.at(end) == '_'))
                ++end;
            const QByteArray name = value.mid(i + (braced ? 2 : 1), end - i - (braced ? 2 : 1));
            if (name.isEmpty() || (braced && (end == value.size() || value.at(end) != '}'))) {
                result.append('$');
                continue;
            }
            result.append(qgetenv(name.constData()));
            i = braced ? end : end - 1;
        }
    }
    return result;
}

// The local path of a record's address once expanded: a "file:" URI (with "//" or, as KDE
// writes a path it put "$HOME" in, without), or a path.
QByteArray localPathOf(const QByteArray &address)
{
    QByteArray path = address;
    if (address.startsWith("file:")) {
        const QByteArray rest = address.mid(5);
        path = pathOfFileUri(rest.startsWith("//") ? address : "file://" + rest);
    }
    return path.startsWith('/') ? cleanAbsolutePath(path) : QByteArray();
}

} // namespace

QList<QByteArray> recentDocumentPaths(const QByteArray &record)
{
    bool inEntry = false;
    for (QByteArray line : record.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!inEntry || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        if (key != "URL" && key != "URL[$e]")
            continue;
        // KDE reads the address as a path, its variables expanded; a dollar sign of the name
        // stands there doubled twice, once for the record and once for the path.
        const QByteArray once = expanded(unescaped(line.mid(equals + 1).trimmed()));
        QList<QByteArray> paths;
        for (const QByteArray &address : {once, once.contains("$$") ? expanded(once) : QByteArray()}) {
            const QByteArray path = address.isEmpty() ? QByteArray() : localPathOf(address);
            if (!path.isEmpty() && !paths.contains(path))
                paths.append(path);
        }
        return paths;
    }
    return {};
}

} // namespace purgex
