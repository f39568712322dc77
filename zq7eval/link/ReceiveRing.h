#pragma once

#include <QtGlobal>

#include <array>

// The received bytes not yet consumed by the parser: 513 entries, one writer (the receive
// handler) and one reader (the idle pump), both on the GUI thread.
class ReceiveRing
{
public:
    static constexpr int Size = 513;

    int Count() const { return m_count; }
    int freeEntries() const { return Size - m_count; }
    bool isFull() const { return m_count == Size; }

    void ClearRingBuf();
    // Unread entries are never overwritten: a byte offered to a full ring is refused.
    bool put(quint8 byte)
    {
        if (isFull())
            return false;
        m_entries[m_writeIndex] = byte;
        m_writeIndex = advance(m_writeIndex);
        ++m_count;
        return true;
    }
    // Only called when Count() > 0.
    quint16 TakeByte()
    {
        const quint16 value = m_entries[m_readIndex];
        m_readIndex = advance(m_readIndex);
        --m_count;
        return value;
    }

private:
    static int advance(int index) { return index >= Size - 1 ? 0 : index + 1; }

    std::array<quint16, Size> m_entries{};
    int m_readIndex = 0;
    int m_writeIndex = 0;
    int m_count = 0;
};
