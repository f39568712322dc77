#include "LinkFixture.h"
#include "link/IdleDriver.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr int TimeoutMs = 400;

// The transmit queue against the simulator with the idle pump driven as in the program, and
// a short reply timeout so that a lost answer costs the test little time.
class ReplyTimeoutTest : public LinkFixture
{
protected:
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

    // What the measurements and the console build on: levels, given-up and refused lines.
    void recordLineFates()
    {
        events.clear();
        QObject::connect(&link, &ModuleLink::replyGivenUp,
                         [this](QString line) { events << "given up " + line; });
        QObject::connect(&link, &ModuleLink::lineRefused,
                         [this](QString line) { events << "refused " + line; });
    }

    // Lets the event loop run (and the driver pump) for a while.
    static void runFor(int ms)
    {
        runUntil([] { return false; }, ms);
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

// The answer to the first line comes after the timeout, while the second line (same code) would
// be waiting for its own slower answer. It must never be taken for the second line's: the
// second line goes only after it, and gets its own answer.
struct LateCase
{
    const char *name;
    zq7sim::HeldAnswer first;  // held past the timeout
    zq7sim::HeldAnswer second; // slower than the gap, within the timeout
    QStringList lines;
    QStringList fates; // what the link reports
};

class LateAnswerTest : public ReplyTimeoutTest, public testing::WithParamInterface<LateCase>
{
};

TEST_P(LateAnswerTest, LateAnswerIsNeverTakenForTheNextLine)
{
    const LateCase &c = GetParam();
    recordLineFates();
    sim->setLevels(0x03, {-70, -80});
    sim->holdNextAnswer(c.first);
    send(c.lines);
    ASSERT_TRUE(runUntil([&] { return sim->received() == (c.lines[0] + "\r\n").toLatin1(); }));
    sim->holdNextAnswer(c.second);
    ASSERT_TRUE(runUntil([&] { return sim->received().count("\r\n") == 2; }, 3000));
    ASSERT_TRUE(runUntil([&] { return link.TxReady(); }, 3000));
    runFor(100);
    EXPECT_EQ(events, c.fates);
    EXPECT_TRUE(screen.contains(noticeFor(c.lines[0]))) << screen.join("|").toStdString();
    EXPECT_EQ(sim->received(), (c.lines.join("\r\n") + "\r\n").toLatin1());
}

INSTANTIATE_TEST_SUITE_P(
    SameCodeAndError, LateAnswerTest,
    testing::Values(LateCase{"SameCode",
                             {"RA", std::chrono::milliseconds(TimeoutMs + 250), {}},
                             {"RA", 300ms, {}},
                             {"@RA", "@RA"},
                             {"given up @RA", "level 80"}},
                    LateCase{"Error",
                             {"EI", std::chrono::milliseconds(TimeoutMs + 250), 0x02},
                             {"EI", 300ms, {}},
                             {"@EI07", "@EI"},
                             {"given up @EI07"}}),
    [](const testing::TestParamInfo<LateCase> &info) { return std::string(info.param.name); });

// The program is held up longer than the timeout (a busy machine, a stopped process) while the
// whole answer arrives: the answer is there, so it is used and nothing is given up.
TEST_F(ReplyTimeoutTest, AnswerThatArrivedWhileTheProgramWasHeldUpIsUsed)
{
    recordLineFates();
    sim->setLevel(0x03, -70);
    send({"@RA"});
    link.IdlePump(); // writes the line; no event is handled from here until the stall is over
    ASSERT_TRUE(sim->waitForSent("*RA=46\r\n"));
    QThread::msleep(TimeoutMs + 300);
    ASSERT_TRUE(runUntil([&] { return link.TxReady(); }));
    runFor(TimeoutMs + 100);
    EXPECT_EQ(events, QStringList{"level 70"});
    EXPECT_TRUE(screen.filter(ModuleLink::NoReplyNotice.mid(2)).isEmpty());
}

// An answer whose bytes are still coming at the deadline is waited for, piece by piece.
TEST_F(ReplyTimeoutTest, SlowAnswerStillArrivingAtTheDeadlineIsTakenWhole)
{
    recordLineFates();
    sim->dropCommands(1);
    send({"@RA"});
    ASSERT_TRUE(runUntil([&] { return sim->received() == "@RA\r\n"; }));
    for (const QByteArray piece : {"*R", "A=4", "6\r\n"}) {
        runFor(TimeoutMs - 100);
        sim->inject(piece);
    }
    ASSERT_TRUE(runUntil([&] { return link.TxReady(); }));
    runFor(TimeoutMs + 100);
    EXPECT_EQ(events, QStringList{"level 70"});
    EXPECT_TRUE(screen.filter(ModuleLink::NoReplyNotice.mid(2)).isEmpty());
}

} // namespace
