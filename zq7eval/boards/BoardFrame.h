#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The 8-contact boards' frames as they ride inside the module's data-transmission command
// ("@DT", the frame length, the frame bytes), and the conversion between a contact or output
// byte and the nine-element bit array the board windows work with.

// Elements 0 to 7 are bits 0 (least significant) to 7 of a byte, each 0 or 1; element 8 is
// spare and never read.
using TByteArray = std::array<std::uint8_t, 9>;

TByteArray ByteToByteArray(std::uint8_t cByte);
std::uint8_t ByteArrayToByte(const TByteArray &cByteArray);

enum BoardKind : std::uint8_t
{
    BoardKindState = 0x01,
    BoardKindLatched = 0x02,
    BoardKindPoll = 0x03,
    BoardKindSetId = 0x0F
};

// A board's communication ID: the low 16 bits of the number typed into an ID field (the lower
// eight decimal digits of a module's serial number), sent high byte first.
struct CommunicationId
{
    std::uint8_t high = 0;
    std::uint8_t low = 0;

    static CommunicationId fromFieldValue(qint64 value);
    bool matches(std::uint8_t idHigh, std::uint8_t idLow) const
    {
        return idHigh == high && idLow == low;
    }
};

namespace BoardFrame {

// The ID field's value as the hexadecimal text beside it: upper case, no leading zeros.
QString hexText(qint64 fieldValue);

// Latch time in units of 100 ms, remainder dropped, kept to eight bits.
std::uint8_t latchByte(int latchMs);

// Each frame as the command string that carries it ("@DT", the frame length as two digits, the
// frame bytes); every byte is the one character of that code and nothing is escaped.
QString poll(CommunicationId id);
QString state(CommunicationId id, const TByteArray &bits);
QString latched(CommunicationId id, std::uint8_t latch, const TByteArray &bits);
QString setId(CommunicationId id);

} // namespace BoardFrame
