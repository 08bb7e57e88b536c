// KDE's record of a recent document ("RecentDocuments/NAME.desktop"): the local paths it names.
#ifndef RECENTDOCUMENT_H
#define RECENTDOCUMENT_H

#include <QByteArray>
#include <QList>

namespace purgex {

// Larger than any record KDE writes: no such file is read.
constexpr qint64 maxRecentDocumentSize = 64 * 1024;

// The local paths that a KDE record names: its "URL" in "[Desktop Entry]", as a "file:" URI or a
// path, "$HOME" and the like expanded as KDE expands them. KDE doubles a dollar sign twice on its
// way there: both readings are given. "$(...)" is never run: such a record names nothing.
QList<QByteArray> recentDocumentPaths(const QByteArray &record);

} // namespace purgex

#endif // RECENTDOCUMENT_H
