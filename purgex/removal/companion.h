// What goes with what a removal takes, besides what the user chose: the desktop's copies of the
// files, the Trash's size caches. The survey before the question asks each what it would take;
// the worker tells each what went, and each takes its own part through the worker.
#ifndef COMPANION_H
#define COMPANION_H

#include "removal/removaloutcome.h"
#include "removal/removaltarget.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace purgex {

// What a companion may ask of the worker while a removal runs, on the worker's thread.
class Remover
{
public:
    // Removes `entry`, a file or a link, as the worker removes a target: only while it is what
    // was looked up, even after a stop. Whether it went; `failed` says why it did not (the
    // removal itself never fails for it), `otherNames` that it was only unlinked (its data stays).
    virtual bool removeCompanion(const HeldEntry &entry, bool *failed, bool *otherNames) = 0;
    // Removes `entry` as what goes with a target in the same step (as a Trash item's record):
    // only while it is what was looked up, even after a stop; its failure is the removal's.
    virtual bool removeWithTarget(const HeldEntry &entry) = 0;
    // Overwrites the open file `fd` as shred overwrites a file, its name left as it is.
    virtual bool overwrite(int fd) = 0;
    // Whether the removal was stopped (a cancel) or failed: no more is overwritten then.
    virtual bool stopped() const = 0;
    // The work of the removal so far, for the progress window, and as it grows.
    virtual qint64 work() const = 0;
    virtual void showWork(qint64 work) = 0;
    // The entry at hand, shown in the progress window; false after a stop.
    virtual bool startEntry(const char *name) = 0;

protected:
    ~Remover() = default;
};

// What the user chose, as a sentence about what goes with it refers to it: one file, one
// folder, or several items.
enum class Chosen { File, Folder, Several };

class RemovalCompanion
{
public:
    virtual ~RemovalCompanion() = default;

    // Lines for the question, known before anything is counted: what can't be reached or
    // changed, what will be overwritten besides the files.
    virtual QStringList notes(const RemovalTargets &targets) const = 0;
    // Work the removal does for it beyond what the survey counts, as ShredThread::Progress
    // counts it.
    virtual qint64 extraWork(const RemovalTargets &targets) const { Q_UNUSED(targets) return 0; }

    // A look along with the survey, on its thread: each target, then what of it is seen, as the
    // survey walks it (`path` at or inside the target; `chosenFolder` for the target itself, a
    // folder), then the end of the target.
    class Survey
    {
    public:
        virtual ~Survey() = default;
        virtual void startTarget(const RemovalTarget &target) = 0;
        virtual void seen(const QByteArray &path, bool chosenFolder) = 0;
        virtual void endTarget() = 0;
        // Every target was seen.
        virtual void finish() = 0;
        // What was found, once the survey has seen everything: the work it adds, the line that
        // names what goes with the targets, said of what was chosen ("and its 5 thumbnails"),
        // empty when nothing does, and lines on what of it would stay.
        virtual qint64 work() const = 0;
        virtual QString goesWith(Chosen chosen) const = 0;
        virtual QStringList lines() const = 0;
    };
    // Null where it has nothing to look at.
    virtual std::unique_ptr<Survey> survey() const = 0;

    // Its part of a removal, on the worker's thread: each target as the removal comes to it
    // (`index` into the removal's targets; every one it reaches), each entry of it that went,
    // the target done where the removal took it (`gone`: all of it went), then the end of the
    // removal; last, what it says of it.
    class Work
    {
    public:
        virtual ~Work() = default;
        virtual void startTarget(size_t index, const RemovalTarget &target) = 0;
        virtual void gone(const QByteArray &path, bool chosenFolder) = 0;
        virtual void endTarget(bool gone, Remover &remover) = 0;
        virtual void finish(Remover &remover) = 0;
        virtual void report(RemovalOutcome *outcome) const = 0;
    };
    // Null where it has nothing to do.
    virtual std::unique_ptr<Work> work(const RemovalTargets &targets) const = 0;
};

using RemovalCompanions = std::vector<std::shared_ptr<const RemovalCompanion>>;

} // namespace purgex

#endif // COMPANION_H
