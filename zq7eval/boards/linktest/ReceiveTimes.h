#pragma once

#include <QtGlobal>

#include <deque>

// When each received byte was read off the port, kept per read so the time of the byte the
// parser has just taken can be looked up: the parser runs behind the reads, and a report's
// round trip must end when its last byte was read, not when the parser got to it.
class ReceiveTimes
{
public:
    void clear();
    // A read of `bytes` bytes at `ns` on the caller's clock.
    void read(qint64 bytes, qint64 ns);
    qint64 bytesRead() const { return m_total; }
    // The read time of byte `index` (1 for the first byte read since clear()); reads before it
    // are forgotten, since the parser never goes back. `fallbackNs` when it was never read.
    qint64 timeOfByte(qint64 index, qint64 fallbackNs);

private:
    struct Read
    {
        qint64 endIndex; // the index of its last byte
        qint64 ns;
    };
    std::deque<Read> m_reads;
    qint64 m_total = 0;
};
