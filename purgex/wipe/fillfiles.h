// What a fill holds while it fills, and how the space goes back: its files, each held open,
// with no name (or a hidden name of ours), and a hidden folder of empty files; what earlier
// runs left under those names is found again and removed.
#ifndef FILLFILES_H
#define FILLFILES_H

#include "fs/fd.h"
#include "fs/heldfolder.h"

#include <QByteArray>

#include <vector>

namespace purgex {

class FillFiles
{
public:
    // The names a fill gives what it can't leave unnamed: this and sixteen hexadecimal digits.
    static const QByteArray hiddenPrefix;

    // The files are made in `folder`, which outlives this.
    explicit FillFiles(const HeldFolder &folder);
    // Gives back whatever is still held.
    ~FillFiles();
    FillFiles(const FillFiles &) = delete;
    FillFiles &operator=(const FillFiles &) = delete;

    // A new unnamed file in the folder (O_TMPFILE), open for writing with `flags` besides.
    UniqueFd makeUnnamed(int flags = 0) const;
    // A new file for data where the file system has no unnamed files (FUSE, exFAT): under a
    // hidden name, unlinked at once; on FUSE, whose unlinked open files take a hidden name of
    // its own, ours stays in `kept` until the end, so that a later run knows it.
    UniqueFd makeHidden(QByteArray *kept) const;
    // Holds `file` until the space is given back, with the hidden name it keeps, if any.
    // Returns its descriptor, still held here.
    int hold(UniqueFd file, const QByteArray &kept = QByteArray());
    const std::vector<UniqueFd> &files() const { return m_files; }

    // The hidden folder of empty files that take the free inodes beyond what may be held open:
    // made, and held; false when it can't be, or lies on another file system.
    bool makeEmptyFilesFolder();
    // One more empty file in it; false when none can be made.
    bool addEmptyFile();

    // Closes every file, which frees its blocks, and removes every name of ours. False when a
    // name stayed (the file system stopped answering): what it holds may take the space until
    // a later run removes it.
    bool giveBack();

    // Removes what earlier fills left under our names in `folder`: regular files of ours with
    // no other name, and folders of ours with nothing but our empty files in them. Returns how
    // many files went.
    static int removeLeftovers(int folder);

private:
    const HeldFolder &m_folder;
    std::vector<UniqueFd> m_files;
    std::vector<QByteArray> m_names; // beside m_files, empty where the file has none
    QByteArray m_emptyFolderName;
    UniqueFd m_emptyFolder;
    qint64 m_emptyFiles = 0; // named from 0 on
};

} // namespace purgex

#endif // FILLFILES_H
