/*
 * Edits the text of Thunar's custom actions in place instead of writing the XML out anew: the
 * parser only tells where elements begin and end, and changes are collected as splices in offsets
 * of the original text. They are applied in one pass once the whole document has parsed, so what
 * lies outside them is copied through unchanged and a late syntax error changes nothing. The entry
 * to look for and to write comes from thunarEntry().
 */
#include "thunaractions.h"

#include <QStringView>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

// Replaces [start, end) of the original document with the text: equal ends insert, an empty text
// deletes.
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
    // Both sides must be free: only blanks back to a newline or the document's start, and a
    // newline right after. Otherwise the range stays as it was, so that what shares the line keeps
    // its place.
    if ((lineStart == 0 || document.at(lineStart - 1) == QLatin1Char('\n')) && *end < document.size()
        && document.at(*end) == QLatin1Char('\n')) {
        *start = lineStart;
        *end += 1;
    }
}

} // namespace

ThunarEntry thunarEntry(const QString &label, const QString &programPath)
{
    ThunarEntry entry;
    entry.uniqueId = QStringLiteral("harbinox-purgex");
    entry.name = label;
    entry.command = programPath + QStringLiteral(" %F");
    const QString flags = QStringLiteral("<description></description><patterns>*</patterns><directories/><audio-files/>"
                                         "<image-files/><other-files/><text-files/><video-files/></action>");
    // Escaped only here: the parser undoes it, so the plain entry.name and entry.command compare
    // equal to what is read back.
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

ThunarEdit editThunarActions(const QString &document, bool put, const ThunarEntry &entry)
{
    ThunarEdit edit;
    QXmlStreamReader reader(document);
    std::vector<Splice> splices;
    // 1 inside the root, 2 inside its children, 3 inside theirs. It goes up before the start-tag
    // checks and down after the end-tag ones, so an element has the same depth at both its tags.
    int depth = 0;
    int actionStart = -1;
    int rootEnd = -1;
    QString uniqueId, name, command;
    QString *text = nullptr; // the one of them being read
    bool placed = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Where the tag just read ends, and where it starts: at its "<", as no "<" can stand
        // inside a tag. (Between tokens the reader's offset may be one ahead.)
        const int tagEnd = int(reader.characterOffset());
        const int tagStart = int(document.lastIndexOf(QLatin1Char('<'), qMax(tagEnd - 1, 0)));
        if (reader.isStartElement()) {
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
                name.clear();
                command.clear();
            } else if (depth == 3 && actionStart >= 0) {
                text = reader.name() == QLatin1String("unique-id") ? &uniqueId
                       : reader.name() == QLatin1String("name")    ? &name
                       : reader.name() == QLatin1String("command") ? &command
                                                                   : nullptr;
            }
        } else if (reader.isCharacters()) {
            // A comment or CDATA section can split a value into several tokens, so the pieces are
            // added up.
            if (text)
                *text += reader.text();
        } else if (reader.isEndElement()) {
            text = nullptr;
            if (depth == 2 && actionStart >= 0) {
                const int end = tagEnd;
                const QString raw = document.mid(actionStart, end - actionStart);
                if (uniqueId == entry.uniqueId || entry.oldElements.contains(raw)) {
                    // When putting, the first match becomes the entry and later ones are deleted
                    // as duplicates; when removing, each match is deleted.
                    if (put && !placed) {
                        placed = true;
                        // Only these three values count, so an icon or patterns edited since are
                        // kept while they match. An old element has no unique-id and is therefore
                        // replaced.
                        const bool current = uniqueId == entry.uniqueId && name == entry.name && command == entry.command;
                        if (!current)
                            splices.push_back({actionStart, end, entry.element});
                    } else {
                        int start = actionStart, stop = end;
                        widenToLine(document, &start, &stop);
                        splices.push_back({start, stop, QString()});
                    }
                }
                actionStart = -1;
            } else if (depth == 1 && put && !placed) {
                // The root closes without a match: the entry goes in right before its end tag.
                placed = true;
                if (tagEnd == rootEnd && QStringView(document).mid(tagEnd - 2, 2) == QLatin1String("/>")) {
                    // <actions/>: opened and closed in one tag.
                    splices.push_back({tagEnd - 2, tagEnd, QStringLiteral(">") + entry.element + QStringLiteral("</actions>")});
                } else {
                    splices.push_back({tagStart, tagStart, entry.element});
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
    // When putting, this means the entry was found up to date, since a missing one leaves a
    // splice.
    if (splices.empty()) {
        edit.result = put ? ThunarEdit::Present : ThunarEdit::Unchanged;
        return edit;
    }
    std::sort(splices.begin(), splices.end(), [](const Splice &a, const Splice &b) { return a.start < b.start; });
    // The ranges must ascend and not overlap. With {10, 20, "X"} in 30 characters, this copies 0
    // to 10, adds X, then copies 20 to 30.
    int at = 0;
    for (const Splice &splice : splices) {
        edit.document.append(document.constData() + at, splice.start - at);
        edit.document += splice.text;
        at = splice.end;
    }
    edit.document.append(document.constData() + at, document.size() - at);
    edit.result = put ? ThunarEdit::Added : ThunarEdit::Removed;
    return edit;
}
