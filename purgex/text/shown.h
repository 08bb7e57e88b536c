// How purgex shows what it names: paths as the user reads them, sizes and counts.
#ifndef SHOWN_H
#define SHOWN_H

#include <QByteArray>
#include <QString>

namespace purgex {

// The path as the user reads it: decoded, with control characters shown as their symbols
// (a line feed as U+2424) and those that change the writing direction as U+FFFD, so that a
// name never breaks a line, hides what follows, or turns the rest of a sentence around. Every
// path, name and mount source that purgex shows goes through it.
QString displayPath(const QByteArray &path);

// The system's words for the errno `error` (strerror's), in the locale's language.
QString displayError(int error);

// A size in the locale's format ("2.3 GB").
QString displaySize(qint64 bytes);

// A count as a translated plural takes it: tr()'s number is an int.
int pluralCount(qint64 count);

} // namespace purgex

#endif // SHOWN_H
