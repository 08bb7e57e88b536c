// The size caches of the trash folders a removal reaches, kept in step with what it took: the
// lines of what went are taken out at the end; a cache too large to read goes, what it holds on
// the disk overwritten first.
#ifndef TRASHCACHES_H
#define TRASHCACHES_H

#include "removal/companion.h"
#include "trash/sizecache.h"

#include <QCoreApplication>

#include <vector>

namespace purgex {

class TrashCaches : public RemovalCompanion
{
    Q_DECLARE_TR_FUNCTIONS(TrashCaches)

public:
    // The caches, in the order the targets' `sizeCache` index them.
    explicit TrashCaches(std::vector<SizeCache> caches);

    QStringList notes(const RemovalTargets &targets) const override;
    qint64 extraWork(const RemovalTargets &targets) const override;
    std::unique_ptr<Survey> survey() const override { return nullptr; }
    std::unique_ptr<Work> work(const RemovalTargets &targets) const override;

    const std::vector<SizeCache> &caches() const { return m_caches; }

private:
    class Upkeep;
    // The caches that a target of `targets` is in, each once.
    std::vector<size_t> reached(const RemovalTargets &targets) const;

    const std::vector<SizeCache> m_caches;
};

} // namespace purgex

#endif // TRASHCACHES_H
