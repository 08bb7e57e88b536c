// Qt's own words in purgex's windows: the boxes' standard buttons, a box's details button, the
// chooser's buttons, and the direction a language is written in.
#ifndef QTWORDS_H
#define QTWORDS_H

#include <cstddef>

namespace purgex {

struct QtWord
{
    const char *context;
    const char *source;
};

// Qt's catalogues translate these; purgex's own carry them too, for the languages that Qt
// has no catalogue of (Qt consults its own first where both are installed). Every box of
// purgex shows only these of Qt's words.
extern const QtWord qtWords[];
extern const std::size_t qtWordCount;

} // namespace purgex

#endif // QTWORDS_H
