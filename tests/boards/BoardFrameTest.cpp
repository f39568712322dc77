/*
 * Pins down, byte by byte, the text lines that carry commands to the contact boards. A
 * communication ID is cut to two bytes, contact patterns go between a byte and a nine-element
 * array, and the frame builders join both behind a fixed prefix. The expected values are written
 * out by hand, so the builders are not checked against themselves. Line ends are not part of the
 * frames here.
 */
#include "boards/BoardFrame.h"
#include "boards/BoardCommands.h"

#include <gtest/gtest.h>

namespace {

// Latin-1 maps the characters 0x00 to 0xFF one to one, so a frame byte such as 0x81 held in a
// QString comes back unchanged.
QByteArray wire(const QString &command)
{
    return command.toLatin1();
}

TEST(BitConversionTest, ByteToElementsAndBack)
{
    // Element 0 is the lowest bit: 0xA5 is 1010 0101 and reads 1, 0, 1, 0, 0, 1, 0, 1 from the low
    // end. The ninth element stays 0.
    EXPECT_EQ(ByteToByteArray(0xA5), (TByteArray{1, 0, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(ByteToByteArray(0x00), TByteArray{});
    EXPECT_EQ(ByteToByteArray(0xFF), (TByteArray{1, 1, 1, 1, 1, 1, 1, 1, 0}));
    // Elements 0, 1 and 7 give 0x01 + 0x02 + 0x80 = 0x83; the ninth element differs between these
    // two lines and does not count.
    EXPECT_EQ(ByteArrayToByte(TByteArray{1, 1, 0, 0, 0, 0, 0, 1, 1}), 0x83);
    EXPECT_EQ(ByteArrayToByte(TByteArray{1, 1, 0, 0, 0, 0, 0, 1, 0}), 0x83);
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(ByteArrayToByte(ByteToByteArray(std::uint8_t(value))), value);
}

TEST(CommunicationIdTest, LowSixteenBitsHighByteFirst)
{
    // 12345678 is 0xBC614E, so the frame ID is 0x61, 0x4E, while the hexadecimal text keeps the
    // upper digits too.
    struct Case
    {
        qint64 field;
        std::uint8_t high, low;
        const char *hex;
    } cases[] = {{12345678, 0x61, 0x4E, "BC614E"},
                 {99999999, 0xE0, 0xFF, "5F5E0FF"},
                 {0, 0x00, 0x00, "0"},
                 {0x0D0A, 0x0D, 0x0A, "D0A"}};
    for (const Case &c : cases) {
        const CommunicationId id = CommunicationId::fromFieldValue(c.field);
        EXPECT_EQ(id.high, c.high) << c.field;
        EXPECT_EQ(id.low, c.low) << c.field;
        EXPECT_TRUE(id.matches(c.high, c.low));
        EXPECT_FALSE(id.matches(c.high, c.low ^ 1));
        EXPECT_FALSE(id.matches(c.high ^ 1, c.low));
        EXPECT_EQ(BoardFrame::hexText(c.field), c.hex);
    }
}

TEST(LatchByteTest, HundredsOfMillisecondsRemainderDropped)
{
    for (int ms = 0; ms <= 99; ++ms)
        EXPECT_EQ(BoardFrame::latchByte(ms), 0) << ms;
    EXPECT_EQ(BoardFrame::latchByte(1000), 10);
    EXPECT_EQ(BoardFrame::latchByte(1099), 10);
    // 25500 / 100 = 255 is the largest latch value that fits in one byte.
    EXPECT_EQ(BoardFrame::latchByte(25500), 255);
}

// Every frame starts with its kind's fixed "@DT" prefix and carries the ID and body bytes as they
// are, CR, LF and "@" included.
TEST(BoardFrameTest, FramesOfEachKind)
{
    const CommunicationId id = CommunicationId::fromFieldValue(12345678);
    const TByteArray bits = ByteToByteArray(0x81);
    // The lengths are passed explicitly because a latch byte of 0x00 would otherwise end the
    // literal early.
    struct Case
    {
        QString frame;
        QByteArray bytes;
    } cases[] = {
        {BoardFrame::poll(id), QByteArray("@DT03\x03\x61\x4E", 8)},
        {BoardFrame::state(id, bits), QByteArray("@DT04\x01\x61\x4E\x81", 9)},
        {BoardFrame::latched(id, 10, bits), QByteArray("@DT05\x02\x61\x4E\x0A\x81", 10)},
        {BoardFrame::latched(id, 0, ByteToByteArray(0x02)),
         QByteArray("@DT05\x02\x61\x4E\x00\x02", 10)},
        {BoardFrame::setId(id), QByteArray("@DT03\x0F\x61\x4E", 8)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wire(c.frame), c.bytes) << c.frame.toStdString();
}

TEST(BoardFrameTest, IdAndBodyBytesAreNotEscaped)
{
    const CommunicationId crLf = CommunicationId::fromFieldValue(0x0D0A);
    EXPECT_EQ(wire(BoardFrame::poll(crLf)), QByteArray("@DT03\x03\x0D\x0A", 8));
    const CommunicationId at = CommunicationId::fromFieldValue(0x4040);
    EXPECT_EQ(wire(BoardFrame::state(at, ByteToByteArray(0x0D))),
              QByteArray("@DT04\x01\x40\x40\x0D", 9));
    EXPECT_EQ(wire(BoardFrame::latched(at, 0x0A, ByteToByteArray(0x40))),
              QByteArray("@DT05\x02\x40\x40\x0A\x40", 10));
}

TEST(BoardCommandsTest, StoringTheIdSetsTheDestinationIdFirst)
{
    const QStringList lines =
        BoardCommands::storeIdInBoard(CommunicationId::fromFieldValue(12345678));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "@DI00");
    EXPECT_EQ(wire(lines[1]), QByteArray("@DT03\x0F\x61\x4E", 8));
}

} // namespace
