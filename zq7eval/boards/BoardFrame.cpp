/*
 * Packs a kind byte, a communication ID and an optional payload into the text of a module command,
 * and converts bytes to and from bit arrays. The public builders differ in kind and payload and
 * all go through frame(), which puts the header on.
 */
#include "boards/BoardFrame.h"

#include "module/CommandSet.h"

TByteArray ByteToByteArray(std::uint8_t cByte)
{
    TByteArray elements{};
    for (int i = 0; i < 8; ++i)
        elements[i] = (cByte >> i) & 1;
    return elements;
}

std::uint8_t ByteArrayToByte(const TByteArray &cByteArray)
{
    std::uint8_t result = 0;
    for (int i = 0; i < 8; ++i) {
        // An element counts as set when it is exactly 1; another non-zero value leaves its bit at
        // 0.
        if (cByteArray[i] == 1)
            result |= std::uint8_t(1u << i);
    }
    return result;
}

CommunicationId CommunicationId::fromFieldValue(qint64 value)
{
    // 12345678 is 0xBC614E, so high is 0x61 and low is 0x4E; IDs that differ by a multiple of
    // 65536 give the same pair.
    return {std::uint8_t((value >> 8) & 0xFF), std::uint8_t(value & 0xFF)};
}

namespace BoardFrame {

namespace {

QString frame(BoardKind kind, CommunicationId id, QByteArray body = {})
{
    // Prepending in reverse gives the order kind, high ID byte, low ID byte, payload.
    body.prepend(char(id.low));
    body.prepend(char(id.high));
    body.prepend(char(kind));
    return CommandSet::dataFrame(body);
}

} // namespace

QString hexText(qint64 fieldValue)
{
    return QString::number(fieldValue, 16).toUpper();
}

std::uint8_t latchByte(int latchMs)
{
    // 25500 gives 255, while 25600 would wrap round to 0.
    return std::uint8_t((latchMs / 100) & 0xFF);
}

QString poll(CommunicationId id)
{
    return frame(BoardKindPoll, id);
}

QString state(CommunicationId id, const TByteArray &bits)
{
    return frame(BoardKindState, id, QByteArray(1, char(ByteArrayToByte(bits))));
}

QString latched(CommunicationId id, std::uint8_t latch, const TByteArray &bits)
{
    QByteArray body;
    body.append(char(latch));
    body.append(char(ByteArrayToByte(bits)));
    return frame(BoardKindLatched, id, body);
}

QString setId(CommunicationId id)
{
    return frame(BoardKindSetId, id);
}

} // namespace BoardFrame
