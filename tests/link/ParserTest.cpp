/*
 * Drives the link's response parser with bytes that the simulator sends over a pseudo-terminal.
 * The table cases send a line that stays unanswered, inject one input, run idle passes until the
 * ring is empty and then compare the panels, TxReady and the recorded events. The tests after the
 * table need several deliveries, a queue of lines or more data than one response: they cover
 * completion, recovery, payload storage, capture and a full ring. Bytes travel from the simulator
 * to the port, into the ring, and through IdlePump to the parser.
 */
#include "LinkFixture.h"

#include "module/ResponseTables.h"

namespace {

// Takes ints so that raw values need no cast. In a string literal a hex escape would also swallow
// any hex digit that follows it.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

struct ParserCase
{
    const char *name;
    QByteArray input;
    // Whether the waiting line counts as typed at the console: "*MD=TX" gives "mode 1" with true
    // and no event with false.
    bool consoleOrigin;
    bool pendingScan;
    QString panel1;
    QString panel2;
    bool txReady; // after the whole input, having waited for an answer before it
    QStringList events;
};

class ParserTest : public LinkFixture, public testing::WithParamInterface<ParserCase>
{
};

TEST_P(ParserTest, ResponseFedByteByByteThroughThePump)
{
    const ParserCase &c = GetParam();
    // Makes TxReady false first, so that a true afterwards can come from the response alone. The
    // flags below are set after this line has gone out and before the first byte of the input
    // arrives.
    sendUnanswered("@XX");
    link.setConsoleOrigin(c.consoleOrigin);
    link.setPendingData(c.pendingScan ? PendingData::PendingScan : PendingData::PendingNone);
    deliver(c.input);
    pumpRing();

    EXPECT_EQ(panel1, c.panel1);
    EXPECT_EQ(panel2, c.panel2);
    EXPECT_EQ(link.TxReady(), c.txReady);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(link.parser().ParserState(), ResponseParser::Idle);
}

const QString Hex10 = "Value > $0Ah ( 10 )";

// A numeric value is shown as received and in decimal: F000 gives 61440. In BoardReport the length
// 04 covers 01 12 34 5A, and the event carries the last three bytes; length 03 gives no event even
// though its data also starts with 01. In PayloadTakenByCount, 03 makes '*', CR and LF plain data
// rather than a new response. An unknown code leaves the link waiting, whereas a bad hex digit
// releases it and drops the rest of the ring, so the "*RA=5F" behind it gives no level event.
INSTANTIATE_TEST_SUITE_P(
    Responses, ParserTest,
    testing::Values(
        ParserCase{"Channel", "*CH=0A\r\n", false, false, "Response > CH", Hex10, true, {}},
        ParserCase{"LowerCaseHexValue",
                   "*CH=0a\r\n",
                   false,
                   false,
                   "Response > CH",
                   "Value > $0ah ( 10 )",
                   true,
                   {}},
        ParserCase{"FourCharacterValue",
                   "*UI=F000\r\n",
                   false,
                   false,
                   "Response > UI",
                   "Value > $F000h ( 61440 )",
                   true,
                   {}},
        ParserCase{"BoardReport",
                   "*DR=04" + bytes({0x01, 0x12, 0x34, 0x5A}),
                   false,
                   false,
                   "Response > DR",
                   "Value > $04h ( 4 )",
                   true,
                   {"board 12345A"}},
        ParserCase{"ShortReportIsNoBoardReport",
                   "*DR=03" + bytes({0x01, 0x12, 0x34}) + "\r\n",
                   false,
                   false,
                   "Response > DR",
                   "Value > $03h ( 3 )",
                   true,
                   {}},
        ParserCase{"EmptyDataResponseLeavesLinkWaiting",
                   "*DR=00\r\n",
                   false,
                   false,
                   "Response > DR",
                   "Value > $00h ( 0 )",
                   false,
                   {}},
        ParserCase{"PayloadTakenByCount",
                   "*DS=xy03" + bytes({'*', 0x0D, 0x0A}),
                   false,
                   true,
                   "Response > DS",
                   "Value > $03h ( 3 )",
                   true,
                   {"scan 2A0D0A"}},
        ParserCase{
            "UnknownCodeSkipped", "*XY=12\r\n", false, false, "Response > XY", "", false, {}},
        ParserCase{
            "LowerCaseCodeSkipped", "*ch=0A\r\n", false, false, "Response > ch", "", false, {}},
        ParserCase{"MissingEqualsSkipped", "*CH:0A\r\n", false, false, "", "", false, {}},
        ParserCase{"SerialNumberReadsTwoCharacters",
                   "*SN=12345678\r\n",
                   false,
                   false,
                   "Response > SN",
                   "Value > 12",
                   true,
                   {}},
        ParserCase{
            "WordValue", "*CT=OF\r\n", false, false, "Response > CT", "Value > OF", true, {}},
        ParserCase{"LevelReply",
                   "*RA=5F\r\n",
                   false,
                   false,
                   "Response > RA",
                   "Value > $5Fh ( 95 )",
                   true,
                   {"level 95"}},
        ParserCase{"CannotTransmit",
                   "*IR=01\r\n",
                   false,
                   false,
                   "Response > IR",
                   "Value > $01h ( 1 )",
                   true,
                   {"beep"}},
        ParserCase{"ModeAnswerToConsole",
                   "*MD=TX\r\n",
                   true,
                   false,
                   "Response > MD",
                   "Value > TX",
                   true,
                   {"mode 1"}},
        ParserCase{"ModeAnswerToButton",
                   "*MD=TX\r\n",
                   false,
                   false,
                   "Response > MD",
                   "Value > TX",
                   true,
                   {}},
        ParserCase{"ModeAnswerOutsideList",
                   "*MD=XX\r\n",
                   true,
                   false,
                   "Response > MD",
                   "Value > XX",
                   true,
                   {}},
        ParserCase{"NonHexValueRecovers",
                   "*CH=ZZ\r\n*RA=5F\r\n",
                   false,
                   false,
                   "Response > CH",
                   "",
                   true,
                   {}},
        ParserCase{"NonHexLengthRecovers",
                   "*DR=G1\r\n*RA=5F\r\n",
                   false,
                   false,
                   "Response > DR",
                   "",
                   true,
                   {}}),
    [](const testing::TestParamInfo<ParserCase> &info) { return info.param.name; });

TEST_F(LinkFixture, ValueCompletesOnlyWhenTheNextByteIsWaiting)
{
    sendUnanswered("@CH");
    deliver("*CH=0A");
    pumpRing();
    // The ring is empty and both value characters have been read, yet the answer still counts as
    // open until a further byte waits behind it.
    EXPECT_FALSE(link.TxReady());
    deliver("\r");
    link.IdlePump();
    EXPECT_TRUE(link.TxReady());
    EXPECT_EQ(panel2, "Value > $0Ah ( 10 )");
}

TEST_F(LinkFixture, RecoveryEmptiesRingAndLink)
{
    sendUnanswered("@CH");
    link.setConsoleOrigin(true);
    // "ZZ" is no hex value, so recovery starts there. It discards the "*EI=01" behind it as well,
    // and releases the waiting line and its console origin.
    deliver("*CH=ZZ\r\n*EI=01\r\n");
    pumpRing();
    EXPECT_EQ(link.ring().Count(), 0);
    EXPECT_TRUE(link.TxReady());
    EXPECT_FALSE(link.ConsoleOrigin());
    EXPECT_EQ(link.parser().ParserState(), ResponseParser::Idle);
}

TEST_F(LinkFixture, PwIsKindThirtyFive)
{
    deliver("*PW=01\r\n");
    // The kind is read after a fixed five passes rather than after pumpRing.
    for (int i = 0; i < 5; ++i)
        link.IdlePump();
    EXPECT_EQ(link.parser().ResponseKind(), ResponseTables::KindPW);
}

TEST_F(LinkFixture, DcAndPrDataKeptApartAndBounded)
{
    // Three payloads with three stores: the DR data 07 08 must still be in DataPayload after the
    // DC and PR responses. In the DC line two characters come before the length 02, which then
    // takes "ab".
    deliver("*DR=02" + bytes({0x07, 0x08}));
    deliver("*DC=..02ab\r\n");
    pumpRing();
    EXPECT_EQ(link.parser().dcData(), "ab");
    // A0h announces 160 bytes, of which 152 are kept. The other 8 must still be consumed, or the
    // "*RA=10" behind them would not be recognised and give level 16.
    deliver("*PR=A0" + QByteArray(160, 'p') + "*RA=10\r\n");
    pumpRing();
    EXPECT_EQ(link.parser().prData(), QByteArray(152, 'p'));
    EXPECT_EQ(link.parser().DataPayload(), bytes({0x07, 0x08}));
    EXPECT_EQ(events, QStringList{"level 16"});
}

// Armed, the capture takes the answer to "@CH" and then the answer to "@EI": an EI asked before
// the channel, and the answers to the lines that set them, are not the module's own values.
TEST_F(LinkFixture, CaptureTakesTheAnswersToTheChannelQueryThenTheEiQuery)
{
    sim->setModuleState({zq7sim::ModuleMode::CD, 0x0A, 0x03});
    link.armCapture();
    link.markTxReady();
    // The first "@EI" comes before the channel query and is passed over. "@CH" then gives 0A and
    // the second "@EI" gives 03; the answers to "@CH0B" and "@EIFF" must not replace them.
    link.queueInWireOrder({"@EI", "@CH", "@CH0B", "@EI", "@EIFF"});
    ASSERT_TRUE(runUntil([&] {
        while (!link.IdlePump()) {
        }
        return link.TxCount() == 0 && link.TxReady() && link.ring().Count() == 0;
    }));
    link.IdlePump();
    EXPECT_EQ(link.capture().SavedChannel(), 0x0A);
    EXPECT_EQ(link.capture().SavedEI(), 0x03);
}

TEST_F(LinkFixture, MoreBytesThanTheRingHoldsAreNotLost)
{
    QByteArray stream;
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        // Each line is 8 bytes with the index as two hex digits, so 99 is sent as "*RA=63" and
        // comes back as "level 99".
        stream += QStringLiteral("*RA=%1\r\n").arg(i, 2, 16, QChar('0')).toUpper().toLatin1();
        expected << QString("level %1").arg(i);
    }
    sim->inject(stream);
    // Counts port and ring together, because deliver would wait for the ring alone to hold the 800
    // bytes. No pass runs before they have arrived, so the ring is under full load.
    ASSERT_TRUE(runUntil([&] { return port.bytesAvailable() + link.ring().Count() >= 800; }));
    // Bytes still held by the port move up as the ring drains, so an empty ring alone does not end
    // the stream.
    while (link.ring().Count() > 0 || port.bytesAvailable() > 0)
        link.IdlePump();
    EXPECT_EQ(events, expected);
}

} // namespace
