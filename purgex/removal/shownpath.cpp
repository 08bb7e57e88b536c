/*
 * Puts a target's name and folder into the sentence for its kind, either whole or elided to the
 * width of a box.
 */
#include "removal/shownpath.h"

#include "gui/boxtext.h"

#include <QApplication>
#include <QFontMetrics>

namespace purgex {

QString shownPath(const RemovalTarget &target, const QByteArray &original, const QByteArray &path, PathLength length)
{
    const RemovalTarget::Shown shown = target.shown(original, path);
    const QString frame = RemovalTarget::frameOf(shown.kind);
    if (length == PathLength::Whole)
        return shown.folder.isEmpty() ? frame.arg(shown.name) : frame.arg(shown.name, shown.folder);
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    const int room = pathRoom();
    // The name takes at most half the room, the folder what is left of it.
    const auto fit = [&](const QString &text, const QString &around, int share) {
        // With a room of 400 and 80 taken by the words around, the text gets 320; it is never
        // given less than 100, a quarter.
        return elidedRun(metrics, text, qMax(share - metrics.horizontalAdvance(around), room / 4));
    };
    if (shown.kind == RemovalTarget::Shown::Path)
        return elidedRun(metrics, shown.name, room);
    if (shown.folder.isEmpty())
        return frame.arg(fit(shown.name, frame.arg(QString()), room));
    const QString name = fit(shown.name, QString(), room / 2);
    // The name has to be fitted first, since its real width is taken off here: a short one leaves
    // the folder more than half.
    return frame.arg(name, fit(shown.folder, frame.arg(name, QString()), room));
}

QString shownPath(const RemovalTarget &target, PathLength length)
{
    return shownPath(target, target.originalPath(), target.path(), length);
}

} // namespace purgex
