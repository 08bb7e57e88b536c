// How purgex shows what it names: paths as the user reads them, sizes and counts.
#ifndef SHOWN_H
#define SHOWN_H

#include <QByteArray>
#include <QString>

namespace purgex {

// The path as the user reads it: decoded, with control characters shown as their symbols
// (a line feed as U+2424) and those that change the writing direction as U+FFFD, so that a
// name never breaks a line, hides what follows, or turns the rest of a sentence around. Every
// path and mount source that purgex shows goes through it. In a right-to-left language it is
// a left-to-right run of its own (an isolate), so that it reads as a path inside the sentence.
QString displayPath(const QByteArray &path);
// A file's name alone, the same way; in a right-to-left language a run of its own whose
// direction is its own first letter's.
QString displayName(const QByteArray &name);

// Whether what purgex shows is set in runs of their own (paths, names, sizes): in a
// right-to-left language, chosen at start-up by the catalogues installed.
void setIsolatedRuns(bool isolated);
// A shown text without the marks around its run, and the marks put back around another text
// (what is left of it once elided, say).
QString runText(const QString &shown);
QString sameRun(const QString &shown, const QString &text);

// The system's words for the errno `error` (strerror's), in the locale's language.
QString displayError(int error);

// A size in the locale's format ("2.3 GB"), a run of its own as a name is.
QString displaySize(qint64 bytes);

// A count as a translated plural takes it: tr()'s number is an int.
int pluralCount(qint64 count);

} // namespace purgex

#endif // SHOWN_H
