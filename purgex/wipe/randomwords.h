// Random words for the fill: xoshiro256**, seeded from the kernel, fast enough to keep up with
// any disk.
#ifndef RANDOMWORDS_H
#define RANDOMWORDS_H

#include <QtGlobal>

namespace purgex {

class RandomWords
{
public:
    RandomWords();
    quint64 next();

private:
    quint64 m_state[4];
};

} // namespace purgex

#endif // RANDOMWORDS_H
