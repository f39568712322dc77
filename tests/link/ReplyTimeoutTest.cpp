#include "LinkFixture.h"
#include "link/IdleDriver.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The transmit queue against the simulator with the idle pump driven as in the program, and
// a short reply timeout so that a lost answer costs the test little time.
class ReplyTimeoutTest : public LinkFixture
{
protected:
    static constexpr int TimeoutMs = 400;

    void SetUp() override
    {
        LinkFixture::SetUp();
        link.setReplyTimeout(TimeoutMs);
        sim->setModuleState({zq7sim::ModuleMode::CD, 0x03});
        link.linkOpened(false);
        ASSERT_TRUE(runUntil([&] { return link.capture().eiCaptured() && link.TxReady(); }));
        sim->clearLog();
        screen.clear();
    }

    // Queues the lines in wire order the way a sender does.
    void send(const QStringList &lines)
    {
        link.markTxReady();
        link.queueInWireOrder(lines);
    }

    QString noticeFor(const QString &line) const
    {
        return QString::number(int(ScreenSource::Line)) + ":" + ModuleLink::NoReplyNotice.arg(line);
    }

    IdleDriver driver{link};
};

// The answer to "@DI" is lost and half an answer is left in the parser: after the timeout the
// next line goes, the console says which line had no answer, and the parser is back at its
// start, so the next answer is understood.
TEST_F(ReplyTimeoutTest, LostAnswerIsGivenUpAfterTheTimeoutAndTheQueueGoesOn)
{
    sim->dropCommands(1);
    send({"@DI", "@GI"});
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@DI\r\n"); }));
    sim->inject("*DI="); // what a cut answer leaves behind
    ASSERT_TRUE(runUntil([&] { return link.parser().ParserState() != ResponseParser::Idle; }));
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@GI\r\n"); }, 3000));
    const auto unanswered = lastArrivalOf(*sim, "@DI\r\n");
    const auto next = lastArrivalOf(*sim, "@GI\r\n");
    ASSERT_TRUE(unanswered && next);
    // The simulator logs a line when it has read it, a few milliseconds after the write.
    EXPECT_GE(*next - *unanswered, std::chrono::milliseconds(TimeoutMs) - 20ms);
    EXPECT_LT(*next - *unanswered, std::chrono::milliseconds(TimeoutMs) + 1s);
    EXPECT_TRUE(screen.contains(noticeFor("@DI"))) << screen.join("|").toStdString();

    ASSERT_TRUE(runUntil([&] { return link.TxReady(); }));
    EXPECT_EQ(panel1, "Response > GI");
    EXPECT_EQ(screen.filter(ModuleLink::NoReplyNotice.mid(2)).size(), 1);
}

TEST_F(ReplyTimeoutTest, ZeroWaitsForEver)
{
    link.setReplyTimeout(0);
    sim->dropCommands(1);
    send({"@DI", "@GI"});
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@DI\r\n"); }));
    runUntil([] { return false; }, 3 * TimeoutMs);
    EXPECT_EQ(sim->received(), "@DI\r\n");
    EXPECT_EQ(link.TxCount(), 1);
    EXPECT_TRUE(screen.filter(ModuleLink::NoReplyNotice.mid(2)).isEmpty());
}

// "@CH" is given up and "@EI" goes; the answer to "@CH" then comes after all. It is shown as
// every answer is, but it is not taken for the answer to "@EI": the queue keeps waiting for
// that one, and the channel is not captured.
TEST_F(ReplyTimeoutTest, LateAnswerIsShownAndChangesNothingElse)
{
    link.armCapture();
    sim->dropCommands(2);
    send({"@CH", "@EI", "@GI"});
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@EI\r\n"); }, 3000));

    sim->inject("*CH=0A\r\n");
    ASSERT_TRUE(runUntil([&] { return panel1 == "Response > CH" && link.ring().Count() == 0; }));
    EXPECT_EQ(panel2, "Value > $0Ah ( 10 )");
    EXPECT_FALSE(link.TxReady());
    EXPECT_EQ(link.TxCount(), 1);
    EXPECT_EQ(link.capture().SavedChannel(), 0x03);

    sim->inject("*EI=05\r\n");
    EXPECT_TRUE(runUntil([&] { return sim->received().endsWith("@GI\r\n"); }, 300));
}

} // namespace
