#include "link/ReceiveRing.h"

void ReceiveRing::ClearRingBuf()
{
    m_readIndex = 0;
    m_writeIndex = 0;
    m_count = 0;
}

bool ReceiveRing::put(quint8 byte)
{
    if (isFull())
        return false;
    m_entries[m_writeIndex] = byte;
    m_writeIndex = advance(m_writeIndex);
    ++m_count;
    return true;
}

quint16 ReceiveRing::TakeByte()
{
    const quint16 value = m_entries[m_readIndex];
    m_readIndex = advance(m_readIndex);
    --m_count;
    return value;
}
