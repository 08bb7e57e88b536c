// What every box of purgex does with the texts it shows.
#ifndef BOXTEXT_H
#define BOXTEXT_H

#include <QByteArray>
#include <QString>

class QFont;
class QFontMetrics;
class QMessageBox;

namespace purgex {

// The box's informative text, never read as markup: QMessageBox gives only its main text a format.
void setInformativeText(QMessageBox &box, const QString &text);

// How wide a path may be in a box, in pixels: a box must never reach off the screen.
int pathRoom();

// A shown path, name or size elided in the middle to `width` pixels, the marks of its run kept.
QString elidedRun(const QFontMetrics &metrics, const QString &shown, int width);

// The path as the user reads it, elided in the middle when it is wider than pathRoom().
QString shortenedPath(const QByteArray &path, const QFont &font);

// A shown path that a box's line breaks only after one of its slashes (but the leading one) or at
// a blank, never inside a name ("root-" and "owned.txt" on two lines): a word joiner, which has
// no width, closes every other place where a line may break, a zero-width space opens one after
// each slash.
QString unbrokenPath(const QString &shown);

} // namespace purgex

#endif // BOXTEXT_H
