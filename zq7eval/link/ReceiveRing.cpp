/*
 * Empties the ring by resetting indexes and count; old entries stay in the array.
 */
#include "link/ReceiveRing.h"

void ReceiveRing::ClearRingBuf()
{
    m_readIndex = 0;
    m_writeIndex = 0;
    m_count = 0;
}
