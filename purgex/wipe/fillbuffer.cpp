/*
 * Draws the whole buffer at random once, then redraws a single word in each block before a write,
 * which costs far less than redrawing everything.
 */
#include "wipe/fillbuffer.h"

#include <cstdlib>

namespace purgex {

FillBuffer::FillBuffer(qint64 size)
    : m_data(static_cast<quint64 *>(std::aligned_alloc(blockSize, size_t(size))))
{
    for (qint64 i = 0; m_data && i < size / 8; ++i)
        m_data[i] = m_random.next();
}

FillBuffer::~FillBuffer()
{
    std::free(m_data);
}

const char *FillBuffer::refreshed(qint64 bytes)
{
    // For 8192 bytes, words 0 and 512 are redrawn.
    for (qint64 block = 0; block < bytes / 8; block += blockSize / 8)
        m_data[block] = m_random.next();
    return reinterpret_cast<const char *>(m_data);
}

} // namespace purgex
