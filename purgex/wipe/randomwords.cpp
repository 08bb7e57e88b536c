/*
 * Four words of state are filled once at construction, and each call of next() reads them and
 * steps them on.
 */
#include "wipe/randomwords.h"

#include <cstdlib>

#include <sys/random.h>

namespace purgex {

namespace {

quint64 rotate(quint64 x, int k)
{
    // k must stay from 1 to 63: a shift by 64 bits is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

RandomWords::RandomWords()
{
    if (::getrandom(m_state, sizeof m_state, 0) != qint64(sizeof m_state))
        for (quint64 &word : m_state)
            word = quint64(std::rand()) << 32 ^ quint64(std::rand());
}

quint64 RandomWords::next()
{
    const quint64 result = rotate(m_state[1] * 5, 7) * 9;
    // Taken before m_state[1] changes below.
    const quint64 t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotate(m_state[3], 45);
    return result;
}

} // namespace purgex
