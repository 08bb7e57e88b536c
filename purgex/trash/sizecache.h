// A trash folder's size cache ("directorysizes": one "SIZE MTIME NAME" line for each folder
// item, the name percent-encoded), which file managers read instead of measuring the folders,
// kept in step with what a removal took.
#ifndef SIZECACHE_H
#define SIZECACHE_H

#include "fs/heldfolder.h"

#include <QByteArray>
#include <QSet>

#include <vector>

namespace purgex {

class SizeCache
{
public:
    // Larger than any cache a file manager writes: such a file is not read.
    static constexpr qint64 maxSize = 16 * 1024 * 1024;
    // The most of a damaged one that is overwritten: what it holds on the disk, never its
    // holes. One that holds more is left as it is.
    static constexpr qint64 maxOverwritten = 64 * 1024 * 1024;
    static const QByteArray fileName;

    // Where a file holds data on the disk: its holes left out.
    struct Extent
    {
        qint64 offset;
        qint64 length;
    };
    // The extents of the open regular file `fd` of `size` bytes; false when they add up to
    // more than maxOverwritten, or can't be told.
    static bool dataExtents(int fd, qint64 size, std::vector<Extent> *extents);

    // A cache too large to read, as it is now: what of it is to be overwritten before it goes.
    struct Damage
    {
        bool damaged = false;   // a regular file too large to read
        bool overLimit = false; // it holds more than maxOverwritten: it stays
        qint64 data = 0;        // the bytes it holds on the disk
    };
    Damage damage() const;

    enum class Upkeep {
        Unchanged,  // there is none, or nothing in it had to go
        Rewritten,  // the lines of what went are out
        Emptied,    // every line had to go: the file is to be removed
        TooLarge,   // too large to read: the file is to be removed
        Unlinked    // it was no regular file (a link, say), and it is gone
    };

    // The cache of the trash folder `trash`, whose items are in `files`.
    SizeCache(HeldFolderPointer trash, HeldFolderPointer files);

    // Takes out the lines of the items named in `touched` (a removal reached them: their sizes
    // are no longer known) and of those no longer in "files". The file is read only when it is
    // a regular file of a sane size, through the trash folder's handle, and replaced whole.
    // When every line has to go it is left to the caller to remove it, as a file too large to
    // read is, unless `rewriteEmptied` asks for an empty one in its place.
    Upkeep keepInStep(const QSet<QByteArray> &touched, bool rewriteEmptied) const;

    const HeldFolderPointer &trash() const { return m_trash; }
    QByteArray path() const { return m_trash->pathOf(fileName); }

private:
    HeldFolderPointer m_trash;
    HeldFolderPointer m_files;
};

} // namespace purgex

#endif // SIZECACHE_H
