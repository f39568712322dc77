#include "module/CommandSet.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using namespace CommandSet;

// What a builder gave against what must go on the wire; a single line is a list of one.
struct Case
{
    const char *name;
    QStringList lines;
    QStringList expected;
};

void expectEach(std::span<const Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(c.lines, c.expected) << c.name;
}

TEST(CommandSetTest, CommandLines)
{
    const Case cases[] = {
        {"ChannelAsTwoHexDigits", {setChannel(10)}, {"@CH0A"}},
        {"TopChannel", {setChannel(63)}, {"@CH3F"}},
        {"OnlyTheLowByteOfAChannel", {setChannel(0x140)}, {"@CH40"}},
        {"AllEis", {setEi(0xff)}, {"@EIFF"}},
        {"UserIdWithCheckCode", {setUserId("A5C3")}, {"@UIF000,A5C3"}},
        {"UserIdAsTheInputLineShowsIt", {setUserIdSpaced("A5C3")}, {"@UI F000,A5C3"}},
        {"FieldTextAsTyped", {channelField("0A")}, {"@CH 0A"}},
        {"OneDataByte", {dataFrame(QByteArray("!"))}, {"@DT01!"}},
        {"DataBytesAsCharacters",
         {dataFrame(QByteArray("\x03\x12\x34", 3))},
         {QString::fromLatin1("@DT03\x03\x12\x34")}},
        {"DataByteAbove127",
         {dataFrame(QByteArray("\xFF", 1))},
         {QString::fromLatin1("@DT01\xFF")}},
    };
    expectEach(cases);
}

// The sequences go out in exactly this order, each after the answer to the one before.
TEST(CommandSetTest, SequencesInWireOrder)
{
    const Case cases[] = {
        {"Opening", openingSequence(false), {"@MDCD", "@CH", "@EI"}},
        {"OpeningWithSg", openingSequence(true), {"@SG00", "@SG10", "@MDCD", "@CH", "@EI"}},
        {"IdentityReadBack", identityQueries(), {"@UI", "@GI", "@EI", "@DI", "@CH"}},
        {"AirMonitorEntry", airMonitorEntry(), {"@CH", "@EI", "@EIFF"}},
    };
    expectEach(cases);
}

} // namespace
