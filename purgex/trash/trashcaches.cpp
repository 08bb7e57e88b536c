/*
 * Brings the size caches into line with a removal, first in its question and then at its end.
 * Before the removal, notes() and extraWork() measure the damaged caches it reaches, to announce
 * them and to count their bytes as work. During it the worker only remembers how far the targets
 * got; finish() then has each reached cache rewritten, removed or overwritten, and report() tells
 * what became of the damaged ones. Targets and caches are tied together by the index that each
 * trash item carries.
 */
#include "trash/trashcaches.h"

#include "trash/trashitem.h"

#include "fs/fd.h"
#include "fs/statx.h"
#include "fs/writeall.h"
#include "removal/fileoverwrite.h"
#include "text/shown.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace purgex {

// What a removal does to the caches it reached, on the worker's thread.
class TrashCaches::Upkeep : public RemovalCompanion::Work
{
public:
    // Keeps references only: the caches and the targets must outlive this object, and the targets
    // must keep their order, as finish() finds them by index.
    Upkeep(const TrashCaches &caches, const RemovalTargets &targets)
        : m_caches(caches)
        , m_targets(targets)
    {
    }

    // Counts the target under way as well, since a stop may leave it partly removed: after index 4
    // has started, targets 0 to 4 count as reached.
    void startTarget(size_t index, const RemovalTarget &) override { m_reached = index + 1; }
    void gone(const QByteArray &, bool) override {}
    void endTarget(bool, Remover &) override {}
    void finish(Remover &remover) override;
    void report(RemovalOutcome *outcome) const override;

private:
    bool overwriteDamaged(const SizeCache &sizes, Remover &remover);

    const TrashCaches &m_caches;
    const RemovalTargets &m_targets;
    size_t m_reached = 0;
    QList<QByteArray> m_removed; // damaged, and removed
    QList<QByteArray> m_left;    // damaged, too large to read, and left
};

TrashCaches::TrashCaches(std::vector<SizeCache> caches)
    : m_caches(std::move(caches))
{
}

std::vector<size_t> TrashCaches::reached(const RemovalTargets &targets) const
{
    std::vector<size_t> indices;
    // Going through the caches, not the targets, gives each index once and in ascending order:
    // targets in caches 2, 0 and 2 give 0 and 2.
    for (size_t index = 0; index < m_caches.size(); ++index) {
        if (std::any_of(targets.cbegin(), targets.cend(),
                        [index](const RemovalTarget &target) {
                            const TrashItem *item = TrashItem::of(target);
                            return item && item->sizeCache() == int(index);
                        }))
            indices.push_back(index);
    }
    return indices;
}

QStringList TrashCaches::notes(const RemovalTargets &targets) const
{
    // A cache too large to read, in a trash folder the removal reaches, goes with it: what of it
    // is overwritten is counted, and said.
    QStringList lines;
    for (const size_t index : reached(targets)) {
        const SizeCache &cache = m_caches[index];
        const SizeCache::Damage damage = cache.damage();
        if (!damage.damaged)
            continue;
        const QString path = displayPath(cache.path());
        // Over the limit damage.data is only a partial sum, so the limit is named instead.
        if (damage.overLimit)
            lines.append(tr("The size cache %1 is damaged and holds more than %2: it will be left as it is.")
                             .arg(path, displaySize(SizeCache::maxOverwritten)));
        else
            lines.append(tr("The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.")
                             .arg(path, displaySize(damage.data)));
    }
    return lines;
}

qint64 TrashCaches::extraWork(const RemovalTargets &targets) const
{
    qint64 work = 0;
    for (const size_t index : reached(targets)) {
        const SizeCache::Damage damage = m_caches[index].damage();
        // The bytes count once, not once for each pass; overwriteDamaged() scales its progress to
        // match.
        if (damage.damaged && !damage.overLimit)
            work += damage.data;
    }
    return work;
}

std::unique_ptr<RemovalCompanion::Work> TrashCaches::work(const RemovalTargets &targets) const
{
    return m_caches.empty() ? nullptr : std::make_unique<Upkeep>(*this, targets);
}

void TrashCaches::Upkeep::finish(Remover &remover)
{
    const std::vector<SizeCache> &caches = m_caches.caches();
    for (size_t cache = 0; cache < caches.size(); ++cache) {
        // The items the removal reached: their sizes are no longer known.
        QSet<QByteArray> touched;
        for (size_t i = 0; i < m_reached; ++i) {
            const TrashItem *item = TrashItem::of(m_targets[i]);
            if (item && item->sizeCache() == int(cache))
                touched.insert(item->cacheKey(m_targets[i]));
        }
        // No item of this trash folder was reached, so its cache is not even opened.
        if (touched.isEmpty())
            continue;
        const SizeCache &sizes = caches[cache];
        // After a stop nothing more is overwritten: what is left is only rewritten.
        const bool stopped = remover.stopped();
        const SizeCache::Upkeep upkeep = sizes.keepInStep(touched, stopped);
        if (upkeep == SizeCache::Upkeep::Unlinked) {
            m_removed.append(sizes.path());
        } else if (!stopped && upkeep == SizeCache::Upkeep::TooLarge) {
            (overwriteDamaged(sizes, remover) ? m_removed : m_left).append(sizes.path());
        } else if (!stopped && upkeep == SizeCache::Upkeep::Emptied) {
            // keepInStep() left the emptied file in place; it is looked up anew and handed to the
            // remover, unless it is gone by now.
            const HeldEntry file = HeldEntry::lookUp(sizes.trash(), SizeCache::fileName);
            if (!file.isNull())
                remover.removeWithTarget(file);
        }
    }
}

bool TrashCaches::Upkeep::overwriteDamaged(const SizeCache &sizes, Remover &remover)
{
    // Its holes are never written: only what it holds on the disk, as shred overwrites a file
    // (three passes of random bytes, one of zeros), and that only up to a limit. A stop holds
    // between any two pieces.
    const int folder = sizes.trash()->fd();
    const char *name = SizeCache::fileName.constData();
    const UniqueFd fd(::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct statx status;
    std::vector<SizeCache::Extent> extents;
    // Checked again on the handle that is written to, as the file may have changed since it was
    // judged too large. With a second hard link the overwriting would destroy the contents under
    // the other name too.
    if (!fd || !lookUp(fd.get(), &status) || !S_ISREG(status.stx_mode) || status.stx_nlink != 1
        || !SizeCache::dataExtents(fd.get(), qint64(status.stx_size), &extents))
        return false;
    if (!remover.startEntry(name))
        return false;
    constexpr int passes = 4;
    constexpr qint64 pieceSize = 64 * 1024;
    std::vector<quint32> piece(pieceSize / sizeof(quint32));
    const qint64 workBefore = remover.work();
    qint64 data = 0;
    for (const SizeCache::Extent &extent : extents)
        data += extent.length;
    qint64 written = 0;
    bool whole = true;
    for (int pass = 0; pass < passes && whole; ++pass) {
        for (const SizeCache::Extent &extent : extents) {
            // Whole pieces, then the rest: an extent of 150 KiB is written as 64, 64 and 22 KiB.
            for (qint64 done = 0; done < extent.length && whole; done += pieceSize) {
                const qint64 length = qMin(pieceSize, extent.length - done);
                if (pass + 1 < passes)
                    QRandomGenerator::global()->fillRange(piece.data(), piece.size());
                else
                    std::fill(piece.begin(), piece.end(), 0);
                // A stop or a failed write ends all the loops through this flag, and the file then
                // keeps its name.
                whole = !remover.stopped()
                        && writeAll(fd.get(), reinterpret_cast<const char *>(piece.data()), length, extent.offset + done);
                written += length;
                // Four passes over 1 MiB write 4 MiB but show as 1 MiB of work, the amount that
                // extraWork() announced.
                remover.showWork(workBefore + written / passes);
            }
        }
        // Without a sync after each pass the page cache could merge them, and only the last would
        // reach the disk.
        whole = whole && ::fdatasync(fd.get()) == 0;
    }
    // The name goes last, once each pass has been written and synced.
    if (!whole || !wipeNameAndUnlink(folder, name))
        return false;
    remover.showWork(workBefore + data);
    return true;
}

// A cache that was merely emptied or rewritten is not mentioned: that is ordinary upkeep, not
// damage.
void TrashCaches::Upkeep::report(RemovalOutcome *outcome) const
{
    for (const QByteArray &path : m_removed)
        outcome->companionLines.append(tr("%1 was damaged (no plain file, or too large to read) and was removed.")
                                           .arg(displayPath(path)));
    for (const QByteArray &path : m_left)
        outcome->companionLines.append(tr("%1 is damaged (too large to read) and was left as it is.").arg(displayPath(path)));
}

} // namespace purgex
