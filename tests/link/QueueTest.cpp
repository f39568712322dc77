/*
 * Drives the link's transmit queue against a simulated module and checks what goes over the wire
 * and what the console shows. A test queues lines with CommandOut, and the idle driver or a direct
 * IdlePump call sends them. In command mode the next line waits until the previous one is answered
 * or markTxReady is called. Waits run the event loop through runUntil, so what the module received
 * is compared only once it has arrived.
 */
#include "LinkFixture.h"

#include "link/IdleDriver.h"

namespace {

class QueueTest : public LinkFixture
{
protected:
    // The idle pump driven by the event loop, as in the program.
    IdleDriver driver{link};

    void waitForQueueEmpty()
    {
        ASSERT_TRUE(runUntil([&] { return link.TxCount() == 0 && link.TxReady(); }));
    }
};

TEST_F(QueueTest, LinesLeaveInWireOrderEachAfterTheAnswer)
{
    // The slots are sent from the last to the first: "@MDCD" leaves first and "@EI" last.
    link.CommandOut(3, "@EI", "@CH", "@MDCD");
    waitForQueueEmpty();
    EXPECT_EQ(conversation(sim->log()),
              (QStringList{"> @MDCD", "< *MD=CD", "> @CH", "< *CH=00", "> @EI", "< *EI=01"}));
}

TEST_F(QueueTest, NewCallReplacesWaitingLines)
{
    // The unanswered "@MDCD" keeps "@CH" and "@EI" waiting in the queue, so the second CommandOut
    // has lines to replace. markTxReady then stands in for the lost answer and lets "@GI" go.
    sim->dropCommands(1);
    link.CommandOut(3, "@EI", "@CH", "@MDCD");
    ASSERT_TRUE(moduleReceived("@MDCD\r\n"));
    link.markTxReady();
    link.CommandOut(1, "@GI");
    ASSERT_TRUE(moduleSent("*GI=00\r\n"));
    waitForQueueEmpty();
    EXPECT_EQ(sim->received(), "@MDCD\r\n@GI\r\n");
}

TEST_F(QueueTest, DataModeDoesNotWaitForAnswers)
{
    link.setConsoleOrigin(true);
    link.CommandOut(1, "@MD TX");
    ASSERT_TRUE(runUntil([&] { return link.linkMode() == LinkMode::TX; }));
    sim->clearLog();
    link.CommandOut(3, "third", "second", "first");
    ASSERT_TRUE(moduleReceived("first\r\nsecond\r\nthird\r\n"));
    EXPECT_EQ(sim->sent(), "");
}

TEST_F(QueueTest, EmptySlotGoesOutAsLineEndAlone)
{
    link.CommandOut(2, "@CH", "");
    ASSERT_TRUE(moduleReceived("\r\n"));
    link.markTxReady(); // the module does not answer an empty line
    ASSERT_TRUE(moduleReceived("\r\n@CH\r\n"));
}

TEST_F(QueueTest, CountOutsideTheSlotsIsRefused)
{
    EXPECT_FALSE(link.CommandOut(9, "@CH"));
    EXPECT_FALSE(link.CommandOut(-1, "@CH"));
    EXPECT_EQ(link.TxCount(), 0);
    // Zero is a valid count that queues nothing, so the pump has nothing to send.
    EXPECT_TRUE(link.CommandOut(0, "@CH"));
    link.IdlePump();
    EXPECT_EQ(sim->received(), "");
}

TEST_F(QueueTest, SentLineEchoedInTextAndHexForm)
{
    link.CommandOut(1, "@CH");
    ASSERT_TRUE(moduleReceived("@CH\r\n"));
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(screen.first(), QString("%1:@CH\r\n").arg(int(ScreenSource::Sent)));
    // Each byte becomes two hex digits, so "@CH" CR LF gives 40 43 48 0D 0A. Only the sent form
    // gets a line break after it.
    EXPECT_EQ(screenText(ScreenSource::Sent, "@CH\r\n", true), "4043480D0A\r\n");
    EXPECT_EQ(screenText(ScreenSource::Received, "*CH=0A\r\n", true), "2A43483D30410D0A");
}

TEST_F(QueueTest, NothingEchoedOnTheAirMonitorPage)
{
    link.setMonitorMode(MonitorMode::MonitorFreq);
    link.CommandOut(1, "@CH");
    ASSERT_TRUE(moduleReceived("@CH\r\n"));
    waitForQueueEmpty();
    EXPECT_EQ(screen, QStringList{});
}

TEST_F(QueueTest, LineTakenWhileThePortIsClosedIsDropped)
{
    link.closeForSettings();
    link.CommandOut(1, "@OUT");
    link.IdlePump();
    // The pump empties the queue even with the port closed, and the line is still echoed.
    EXPECT_EQ(link.TxCount(), 0);
    EXPECT_EQ(events, QStringList{});
    ASSERT_EQ(screen.size(), 1);
    EXPECT_TRUE(screen.first().endsWith("@OUT\r\n"));
}

TEST_F(QueueTest, ReceivedBytesShownOnTheConsolePageOnly)
{
    sim->inject("*RA=10\r\n");
    ASSERT_TRUE(runUntil([&] { return screen.join("").endsWith("\r\n"); }));
    EXPECT_EQ(screen.join(""), QString("%1:*RA=10\r\n").arg(int(ScreenSource::Received)));
    screen.clear();
    link.setMonitorMode(MonitorMode::MonitorTime);
    sim->inject("*RA=11\r\n");
    // The first answer's event is still in the list, so the second makes two. Waiting for it
    // proves the answer was handled before the screen is checked.
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(screen, QStringList{});
}

} // namespace
