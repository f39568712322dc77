#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Eight command slots sent one at a time, slot TxCount first and slot 1 last, each after the
// module has answered the previous one (TxReady) and the port has written it out (TxEmpty).
class TxQueue
{
public:
    static constexpr int Slots = 8;

    int TxCount() const { return m_count; }
    bool TxReady() const { return m_ready; }
    bool TxEmpty() const { return m_empty; }
    void setTxReady(bool ready) { m_ready = ready; }
    void setTxEmpty(bool empty) { m_empty = empty; }

    // Replaces every slot and the count; a count outside 0 to 8 is refused and changes nothing.
    bool CommandOut(int count, const std::array<QString, Slots> &lines);
    // Empties the queue without touching the flags (port opened).
    void clear();
    // The lines still to go, in the order they go out (without CR LF).
    QStringList unsentLines() const;

    // The transmit step's choice: in the data modes no answer is awaited. When a line may go,
    // both flags drop, the count goes down and the line with CR LF is returned.
    std::optional<QString> takeLine(bool dataMode);

private:
    std::array<QString, Slots> m_slots;
    int m_count = 0;
    bool m_ready = true;
    bool m_empty = true;
};
