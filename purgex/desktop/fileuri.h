// Local paths as the desktop's own lists and caches name them: "file://" URIs spelled as GLib
// and KIO spell them, and the thumbnail names made of those.
#ifndef FILEURI_H
#define FILEURI_H

#include <QByteArray>
#include <QList>

namespace purgex {

// The "file://" URI of the absolute path `path`, escaped byte for byte as GLib's
// g_filename_to_uri() escapes it.
QByteArray fileUri(const QByteArray &path);

// The local path that a "file:" URI names ("file:///p", "file://localhost/p"), its escapes
// decoded; empty when it names no local path.
QByteArray pathOfFileUri(const QByteArray &uri);

// The name a thumbnail of `path` has in each of the cache's size folders: the MD5 of its URI,
// in lower-case hex, and ".png".
QByteArray thumbnailName(const QByteArray &path);

// The names a thumbnail of `path` may have: GLib's (thumbnailName()), and KIO's, the MD5 of the
// URI as QUrl encodes it, which leaves "[", "]" and ";" as they are. One where both agree.
QList<QByteArray> thumbnailNames(const QByteArray &path);

} // namespace purgex

#endif // FILEURI_H
