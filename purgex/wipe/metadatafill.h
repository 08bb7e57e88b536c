// Where a file system keeps the contents of small files in its metadata (btrfs), which no
// data reaches: the stage of a fill that takes the free metadata space, while the data is held.
#ifndef METADATAFILL_H
#define METADATAFILL_H

#include <QtGlobal>

namespace purgex {

class FillFiles;
class WipeJob;

// How many extended attributes the stage puts on one unnamed file.
constexpr int attributesPerFile = 4096;

// Whether the open `fd` is on btrfs.
bool isBtrfs(int fd);

// Takes the free metadata space of the file system of `folder` by extended attributes on
// unnamed files in `files`, until there is no room or `job` is cancelled. Returns what is
// still free of it then, on the disk (each copy counted): 0 where that can't be told.
qint64 fillMetadata(int folder, FillFiles &files, const WipeJob &job);

} // namespace purgex

#endif // METADATAFILL_H
