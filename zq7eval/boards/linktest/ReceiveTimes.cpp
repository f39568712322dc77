/*
 * Keeps one entry per read, each holding the running byte total and the time, and looks a byte up
 * by dropping the older entries.
 */
#include "linktest/ReceiveTimes.h"

void ReceiveTimes::clear()
{
    m_reads.clear();
    m_total = 0;
}

void ReceiveTimes::read(qint64 bytes, qint64 ns)
{
    if (bytes <= 0)
        return;
    m_total += bytes;
    m_reads.push_back({m_total, ns});
}

qint64 ReceiveTimes::timeOfByte(qint64 index, qint64 fallbackNs)
{
    // After reads of 4 and 3 bytes, byte 5 drops the entry ending at 4 and takes the time of the
    // one ending at 7.
    while (!m_reads.empty() && m_reads.front().endIndex < index)
        m_reads.pop_front();
    if (index <= 0 || m_reads.empty())
        return fallbackNs;
    return m_reads.front().ns;
}
