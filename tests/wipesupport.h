// Fixtures of the wipe tests: images of real file systems on loop devices of their own, files
// full of markers removed the ordinary way and looked for afterwards, and a fill run to its end.
#ifndef WIPESUPPORT_H
#define WIPESUPPORT_H

#include "wipe/freespacewiper.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// Runs `program` to its end: whether it ended with status 0; `output` gets its standard output,
// trimmed.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

// An image of a real file system, on a loop device of its own, mounted while it is wanted.
class Volume
{
public:
    // A new image of `kind` (ext4, ext4-inline: with inline data and no journal, xfs, btrfs:
    // compressed, btrfs-plain: not, exfat-fuse) in `folder`, its mkfs given `mkfsOptions` too,
    // mounted; with `from`, a copy of that image instead.
    Volume(const QString &folder, const QString &kind, const QString &from = QString(),
           const QStringList &mkfsOptions = {});
    ~Volume();
    Volume(const Volume &) = delete;
    Volume &operator=(const Volume &) = delete;

    bool mount();
    void unmount();

    QString reason() const { return m_reason; }
    QString mountPoint() const { return m_mountPoint; }
    QString image() const { return m_image; }

private:
    QString m_image;
    QString m_mountPoint;
    QString m_kind;
    QString m_device;
    QString m_reason;
};

// How many marked files writeAndRemoveMarkedFiles() makes.
constexpr int markedFiles = 12;
// Files full of markers of their own, written to the disk, then removed the ordinary way: half
// the `free` space, or each of `size` bytes.
void writeAndRemoveMarkedFiles(const QString &folder, qint64 free, qint64 size = 0);
// How many of the removed files can still be read off the image: those whose marker is there.
int readableFiles(const QString &image);
// How many blocks of 4 KiB of the image still hold markers of removed files.
qint64 markedBlocks(const QString &image);

// A fill of the file system of `folder` (no trim afterwards), run to its end.
std::unique_ptr<purgex::FreeSpaceWiper> fillWithoutTrim(const QString &folder);
qint64 freeBlocks(const QString &folder);

#endif // WIPESUPPORT_H
