// Where a file system keeps the contents of tiny files in their inodes (ext4's inline data),
// the stage of a fill that takes every free inode, and writes it whole.
#ifndef INODEFILL_H
#define INODEFILL_H

#include <QtGlobal>

namespace purgex {

class FillFiles;
class WipeJob;
class HeldFolder;

// The most inodes the stage takes as unnamed files, each held open, and in the kernel's
// memory, until the end; the rest are taken by empty files in a hidden folder of ours.
constexpr qint64 inodesHeldOpen = 1 << 16;

// Whether the file system of the folder `files` fills keeps a file of one byte in its inode.
bool keepsInlineData(const FillFiles &files);

// Takes each free inode of the file system of `folder` by a file in `files`, until `job` is
// cancelled. Returns the free inodes left then (those the user may take; all for root), -1
// where that can't be told.
qint64 fillInodes(const HeldFolder &folder, FillFiles &files, const WipeJob &job);

} // namespace purgex

#endif // INODEFILL_H
