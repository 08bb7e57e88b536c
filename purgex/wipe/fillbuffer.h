// What the fill writes: one buffer, aligned for direct writes and random once; before each
// write the first words of every block are drawn anew, so that no two blocks written are alike.
#ifndef FILLBUFFER_H
#define FILLBUFFER_H

#include "wipe/randomwords.h"

#include <QtGlobal>

namespace purgex {

class FillBuffer
{
public:
    // The unit of direct writes, and of the words drawn anew.
    static constexpr qint64 blockSize = 4096;

    // A buffer of `size` bytes, a whole number of blocks.
    explicit FillBuffer(qint64 size);
    ~FillBuffer();
    FillBuffer(const FillBuffer &) = delete;
    FillBuffer &operator=(const FillBuffer &) = delete;

    // False when there was no memory for it.
    bool isValid() const { return m_data; }
    // The buffer, its first `bytes` ready to be written.
    const char *refreshed(qint64 bytes);

private:
    RandomWords m_random;
    quint64 *m_data;
};

} // namespace purgex

#endif // FILLBUFFER_H
