#include "desktop/thunaractions.h"

#include <QRegularExpression>
#include <QStringView>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace purgex {

namespace {

struct Splice
{
    int start;
    int end;
    QString text;
};

// The range that removing [start, end) takes: with its line, when the element stood alone on it.
void widenToLine(const QString &document, int *start, int *end)
{
    int lineStart = *start;
    while (lineStart > 0 && (document.at(lineStart - 1) == QLatin1Char(' ') || document.at(lineStart - 1) == QLatin1Char('\t')))
        --lineStart;
    if ((lineStart == 0 || document.at(lineStart - 1) == QLatin1Char('\n')) && *end < document.size()
        && document.at(*end) == QLatin1Char('\n')) {
        *start = lineStart;
        *end += 1;
    }
}

const char byteOrderMark[] = "\xef\xbb\xbf";

// The encodings edited here: UTF-8, and those of one byte per character that keep ASCII.
enum class Encoding { Utf8, SingleByte, Other };

Encoding encodingOf(const QString &declared)
{
    static const QRegularExpression singleByte(QStringLiteral(
        "^(us-?ascii|ascii|latin-?[0-9]+|iso[-_]?8859-[0-9]+|iso8859-[0-9]+|windows-125[0-8]|cp125[0-8]|koi8-[ru])$"));
    const QString name = declared.toLower();
    if (name.isEmpty() || name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return Encoding::Utf8;
    return singleByte.match(name).hasMatch() ? Encoding::SingleByte : Encoding::Other;
}

// What the encoding name in the XML declaration at the start says, if there is one.
QString declaredEncoding(const QString &text)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*([\"'])([A-Za-z0-9._:-]*)\\1"));
    return declaration.match(text).captured(2);
}

// How `text` reads in the document's one-character-per-byte view once written there: as its
// UTF-8 bytes, or, in a single-byte encoding, as it is, since it is written in ASCII there.
QString asRead(const QString &text, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QString::fromLatin1(text.toUtf8()) : text;
}

// `text` as written into the document: its UTF-8 bytes, or ASCII with character references.
QString asWritten(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return QString::fromLatin1(text.toUtf8());
    QString ascii;
    for (const uint c : text.toUcs4())
        ascii += c < 0x80 ? QString(QChar(c)) : QStringLiteral("&#%1;").arg(c);
    return ascii;
}

} // namespace

ThunarEntry thunarEntry(const QString &label, const QString &programPath)
{
    ThunarEntry entry;
    entry.uniqueId = QStringLiteral("harbinox-purgex");
    entry.name = label;
    // Thunar offers the entry on its folder's background too, for the folder shown, as for that
    // folder chosen: a lone folder is asked about as the whole folder, whichever it was.
    entry.command = programPath + QStringLiteral(" --selection %F");
    const QString flags = QStringLiteral("<description></description><patterns>*</patterns><directories/><audio-files/>"
                                         "<image-files/><other-files/><text-files/><video-files/></action>");
    entry.element = QStringLiteral("<action><icon></icon><name>") + label.toHtmlEscaped() + QStringLiteral("</name><unique-id>")
                    + entry.uniqueId + QStringLiteral("</unique-id><command>") + entry.command.toHtmlEscaped()
                    + QStringLiteral("</command>") + flags;
    // The first release wrote the label unescaped, and ran the program with %f.
    for (const QString &name : {QStringLiteral("Secure remove"), label}) {
        const QString old = QStringLiteral("<action><icon></icon><name>") + name + QStringLiteral("</name><command>")
                            + programPath + QStringLiteral(" %f</command>") + flags;
        if (!entry.oldElements.contains(old))
            entry.oldElements.append(old);
    }
    return entry;
}

ThunarEntry thunarWipeEntry(const QString &label, const QString &programPath)
{
    ThunarEntry entry;
    entry.uniqueId = QStringLiteral("harbinox-purgex-wipe-free-space");
    entry.name = label;
    entry.command = programPath + QStringLiteral(" --wipe-free-space %f");
    entry.element = QStringLiteral("<action><icon>drive-harddisk</icon><name>") + label.toHtmlEscaped()
                    + QStringLiteral("</name><unique-id>") + entry.uniqueId + QStringLiteral("</unique-id><command>")
                    + entry.command.toHtmlEscaped()
                    + QStringLiteral("</command><description></description><patterns>*</patterns><directories/></action>");
    return entry;
}

ThunarEdit editThunarActions(const QByteArray &file, bool put, const ThunarEntry &entry)
{
    ThunarEdit edit;
    auto refuse = [&edit](const QString &why) {
        edit.result = ThunarEdit::Refused;
        edit.error = why;
        return edit;
    };
    // Parsed as one character per byte, so that every offset the reader gives is an offset
    // into the file, whatever its encoding.
    const int bom = file.startsWith(byteOrderMark) ? 3 : 0;
    const QString document = QString::fromLatin1(file.constData() + bom, file.size() - bom);
    if (file.startsWith("\xfe\xff") || file.startsWith("\xff\xfe") || file.startsWith(QByteArray("\0", 1))
        || (file.size() > 1 && file.at(1) == '\0'))
        return refuse(QStringLiteral("it is in UTF-16 or UTF-32"));
    const QString declared = declaredEncoding(document);
    const Encoding encoding = encodingOf(declared);
    if (encoding == Encoding::Other || (bom && encoding != Encoding::Utf8))
        return refuse(QStringLiteral("it is in the encoding %1").arg(declared));
    const QString element = asWritten(entry.element, encoding);
    const QString name = asRead(entry.name, encoding);
    const QString command = asRead(entry.command, encoding);
    QStringList oldElements;
    for (const QString &old : entry.oldElements)
        oldElements.append(QString::fromLatin1(old.toUtf8()));

    QXmlStreamReader reader(document);
    std::vector<Splice> splices;
    int depth = 0;
    int actionStart = -1;
    int rootEnd = -1;
    QString uniqueId, actionName, actionCommand;
    QString *text = nullptr; // the one of them being read
    bool placed = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Where the tag just read ends, and where it starts: at its "<", as no "<" can stand
        // inside a tag. (Between tokens the reader's offset may be one ahead.)
        const int tagEnd = int(reader.characterOffset());
        const int tagStart = int(document.lastIndexOf(QLatin1Char('<'), qMax(tagEnd - 1, 0)));
        if (reader.isDTD()) {
            for (const QXmlStreamEntityDeclaration &declared : reader.entityDeclarations()) {
                if (declared.value().contains(QLatin1Char('<')) || declared.value().contains(QLatin1Char('&')))
                    return refuse(QStringLiteral("its DOCTYPE declares the entity %1, which holds markup")
                                      .arg(declared.name()));
            }
        } else if (reader.isStartElement()) {
            ++depth;
            if (depth == 1) {
                if (reader.name() != QLatin1String("actions")) {
                    edit.result = ThunarEdit::Malformed;
                    edit.error = QStringLiteral("its root element is not <actions>");
                    return edit;
                }
                rootEnd = tagEnd;
            } else if (depth == 2 && reader.name() == QLatin1String("action")) {
                actionStart = tagStart;
                uniqueId.clear();
                actionName.clear();
                actionCommand.clear();
            } else if (depth == 3 && actionStart >= 0) {
                text = reader.name() == QLatin1String("unique-id") ? &uniqueId
                       : reader.name() == QLatin1String("name")    ? &actionName
                       : reader.name() == QLatin1String("command") ? &actionCommand
                                                                   : nullptr;
            }
        } else if (reader.isCharacters()) {
            if (text)
                *text += reader.text();
        } else if (reader.isEndElement()) {
            text = nullptr;
            if (depth == 2 && actionStart >= 0) {
                const int end = tagEnd;
                const QString raw = document.mid(actionStart, end - actionStart);
                if (uniqueId == entry.uniqueId || oldElements.contains(raw)) {
                    if (put && !placed) {
                        placed = true;
                        const bool current = uniqueId == entry.uniqueId && actionName == name && actionCommand == command;
                        if (!current)
                            splices.push_back({actionStart, end, element});
                    } else {
                        int start = actionStart, stop = end;
                        widenToLine(document, &start, &stop);
                        splices.push_back({start, stop, QString()});
                    }
                }
                actionStart = -1;
            } else if (depth == 1 && put && !placed) {
                placed = true;
                if (tagEnd == rootEnd && QStringView(document).mid(tagEnd - 2, 2) == QLatin1String("/>")) {
                    // <actions/>: opened and closed in one tag.
                    splices.push_back({tagEnd - 2, tagEnd, QStringLiteral(">") + element + QStringLiteral("</actions>")});
                } else {
                    splices.push_back({tagStart, tagStart, element});
                }
            }
            --depth;
        }
    }
    if (reader.hasError()) {
        edit.result = ThunarEdit::Malformed;
        edit.error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return edit;
    }
    if (splices.empty()) {
        edit.result = put ? ThunarEdit::Present : ThunarEdit::Unchanged;
        return edit;
    }
    std::sort(splices.begin(), splices.end(), [](const Splice &a, const Splice &b) { return a.start < b.start; });
    // Every character is one byte again.
    QString edited;
    int at = 0;
    for (const Splice &splice : splices) {
        edited.append(document.constData() + at, splice.start - at);
        edited += splice.text;
        at = splice.end;
    }
    edited.append(document.constData() + at, document.size() - at);
    edit.document = file.left(bom) + edited.toLatin1();
    edit.result = put ? ThunarEdit::Added : ThunarEdit::Removed;
    return edit;
}

} // namespace purgex
