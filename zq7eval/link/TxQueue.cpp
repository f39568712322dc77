/*
 * takeLine() drops both flags with each line it hands out, so m_empty must be set again before the
 * next one leaves.
 */
#include "link/TxQueue.h"

bool TxQueue::CommandOut(int count, const std::array<QString, Slots> &lines)
{
    if (count < 0 || count > Slots)
        return false;
    m_slots = lines;
    m_count = count;
    return true;
}

void TxQueue::clear()
{
    m_slots = {};
    m_count = 0;
}

QStringList TxQueue::unsentLines() const
{
    QStringList lines;
    for (int slot = m_count; slot > 0; --slot)
        lines << m_slots[slot - 1];
    return lines;
}

std::optional<QString> TxQueue::takeLine(bool dataMode)
{
    if (dataMode)
        m_ready = true;
    if (!m_ready || !m_empty || m_count <= 0)
        return std::nullopt;
    m_ready = false;
    m_empty = false;
    // With m_count 3 the line at index 2 goes now, then 1, then 0.
    const QString line = m_slots[m_count - 1] + QStringLiteral("\r\n");
    --m_count;
    return line;
}
