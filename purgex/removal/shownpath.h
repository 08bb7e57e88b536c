// A removal's target as a box shows it: as the user knows it, and fitted to the box.
#ifndef SHOWNPATH_H
#define SHOWNPATH_H

#include "removal/removaltarget.h"

#include <QByteArray>
#include <QString>

namespace purgex {

// How long a shown path may be: fitted, as a box shows it (each of the name and the folder
// elided in the middle, as shortenedPath() elides a path, so that the whole fits in
// pathRoom()), or whole, for a list in a box's details.
enum class PathLength { Fitted, Whole };

// RemovalTarget::shown() said: "secret plan.txt from /home/ann/Documents", or the path.
QString shownPath(const RemovalTarget &target, const QByteArray &original, const QByteArray &path,
                  PathLength length = PathLength::Fitted);
QString shownPath(const RemovalTarget &target, PathLength length = PathLength::Fitted);

} // namespace purgex

#endif // SHOWNPATH_H
