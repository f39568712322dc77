#include "LinkTestFixture.h"

#include "linktest/LinkTestCsv.h"

#include <QTimer>

#include <algorithm>
#include <set>

using namespace std::chrono_literals;

namespace {

zq7sim::Options radio(double chance, std::chrono::milliseconds delay,
                      std::chrono::milliseconds jitter = 0ms, int baud = 0)
{
    zq7sim::Options options;
    options.radio = {chance, delay, jitter};
    options.baud = baud;
    return options;
}

std::vector<PollOutcome> outcomes(const LinkTest &test)
{
    std::vector<PollOutcome> all;
    for (const PollRecord &poll : test.polls())
        all.push_back(poll.outcome);
    return all;
}

// The simulator's board answers 4 polls in 5, 30 ms +- 10 ms after the poll, on a line paced
// at 19200 baud: 500 polls at 100 ms take 50 s, kept as the one long test of the link test.
TEST_F(LinkTestFixture, FiveHundredPollsShowTheRadioPathsSuccessRateAndDelay)
{
    constexpr int Baud = 19200;
    startOn(radio(0.8, 30ms, 10ms, Baud));
    ASSERT_TRUE(runToEnd(settings(100, 1000, 500), 70000));

    const LinkTestFigures f = test.figures();
    EXPECT_EQ(f.sent, 500);
    EXPECT_EQ(pollsOnWire(), 500);
    EXPECT_EQ(f.answered + f.lost + f.late, 500) << "every poll settled exactly once";
    EXPECT_NEAR(*f.successPercent, 80.0, 3.0);
    // The poll's ten bytes out, then the report's ten up to its contact byte, at 10 bits a byte.
    const double wireMs = 20 * 10 * 1000.0 / Baud;
    EXPECT_NEAR(*f.rttMedianMs, 30.0 + wireMs, 2.0);
    EXPECT_GE(*f.rttMinMs, 20.0 + wireMs - 1.5);
    std::set<int> numbers;
    for (const PollRecord &poll : test.polls()) {
        numbers.insert(poll.number);
        if (poll.outcome == PollOutcome::Answered) {
            EXPECT_EQ(poll.contacts, 0xA5) << poll.number;
        }
    }
    EXPECT_EQ(numbers.size(), 500u);
    EXPECT_EQ(*numbers.rbegin(), 500);
    RecordProperty("success_percent", QString::number(*f.successPercent).toStdString());
    RecordProperty("median_rtt_ms", QString::number(*f.rttMedianMs).toStdString());
}

struct WindowCase
{
    const char *name;
    std::chrono::milliseconds delay;
    int windowMs;
    PollOutcome expected;
};

class AnswerWindow : public LinkTestFixture, public ::testing::WithParamInterface<WindowCase>
{
};

// A report read before the window ends answers its poll; one read after it makes the poll late
// and answers nothing, the next poll included. A busy machine only makes a report later, so the
// cases inside the window leave it some room.
TEST_P(AnswerWindow, DecidesByTheReportsReadTime)
{
    const WindowCase c = GetParam();
    startOn(radio(1.0, c.delay));
    ASSERT_TRUE(runToEnd(settings(400, c.windowMs, 3), 5000));
    EXPECT_EQ(outcomes(test), std::vector<PollOutcome>(3, c.expected));
    for (const PollRecord &poll : test.polls()) {
        if (c.expected == PollOutcome::Answered) {
            EXPECT_GE(*poll.rttMs, double(c.delay.count()));
            EXPECT_LT(*poll.rttMs, double(c.windowMs));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LinkTest, AnswerWindow,
    ::testing::Values(WindowCase{"WellInside", 40ms, 200, PollOutcome::Answered},
                      WindowCase{"JustInside", 80ms, 140, PollOutcome::Answered},
                      WindowCase{"JustPast", 150ms, 110, PollOutcome::Late},
                      WindowCase{"HeldFarPast", 300ms, 50, PollOutcome::Late}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkTestFixture, AReportWithAnotherIdAnswersNothingAndANeverAnsweredPollIsLost)
{
    startOn(radio(0.0, 20ms));
    QObject::connect(&test, &LinkTest::pollChanged, [&](int index) {
        if (test.polls()[std::size_t(index)].outcome == PollOutcome::Waiting)
            sim->inject(QByteArray("*DR=04\x01\x61\x4F\x33\r\n", 12));
    });
    ASSERT_TRUE(runToEnd(settings(300, 150, 2), 5000));
    EXPECT_EQ(outcomes(test), std::vector<PollOutcome>(2, PollOutcome::Lost));
    const LinkTestFigures f = test.figures();
    EXPECT_EQ(f.lost, 2);
    EXPECT_EQ(f.late, 0);
    EXPECT_DOUBLE_EQ(*f.successPercent, 0.0);
}

TEST_F(LinkTestFixture, AskedForTheLevelItReadsItBeforeEachPoll)
{
    startOn(radio(1.0, 10ms));
    sim->setLevel(sim->moduleState().channel, -97);
    LinkTestSettings s = settings(200, 100, 2);
    s.measureLevel = true;
    ASSERT_TRUE(runToEnd(s, 5000));
    const QByteArray poll("@DT03\x03\x61\x4E\r\n");
    EXPECT_EQ(sim->received(), "@RA\r\n" + poll + "@RA\r\n" + poll);
    for (const PollRecord &p : test.polls())
        EXPECT_EQ(p.levelDbm, -97);
    EXPECT_TRUE(LinkTestCsv::document(test.polls()).contains(",1,0,"));
    EXPECT_TRUE(LinkTestCsv::row(test.polls()[0]).endsWith(",A5,-97\n"));
}

TEST_F(LinkTestFixture, WithoutTheLevelOnlyPollsGoOut)
{
    startOn(radio(1.0, 10ms));
    ASSERT_TRUE(runToEnd(settings(150, 100, 2), 5000));
    const QByteArray poll("@DT03\x03\x61\x4E\r\n");
    EXPECT_EQ(sim->received(), poll + poll);
    EXPECT_FALSE(test.polls()[0].levelDbm);
}

// Waits until a line queued `afterMs` from now has reached the simulator: time enough for the
// poll clock to have sent again had it not stopped.
void waitPast(Session &session, zq7sim::Simulator &sim, int afterMs)
{
    QTimer::singleShot(afterMs, [&] { session.link().queueInWireOrder({"@CH"}); });
    ASSERT_TRUE(runUntil([&] { return sim.received().contains("@CH\r\n"); }, afterMs + 3000));
}

TEST_F(LinkTestFixture, StopEndsTheRunAndItsWaitingPollCountsLost)
{
    startOn(radio(0.0, 10ms));
    QSignalSpy finished(&test, &LinkTest::finished);
    ASSERT_TRUE(test.start(settings(100, 1000, 0)));
    ASSERT_TRUE(runUntil([&] { return test.polls().size() == 3; }));
    test.stop();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().value<LinkTest::End>(), LinkTest::End::Stopped);
    waitPast(session, *sim, 300);
    EXPECT_EQ(pollsOnWire(), 3);
    EXPECT_EQ(test.figures().lost, 3);
    EXPECT_TRUE(session.port().isOpen());
}

TEST_F(LinkTestFixture, PortCloseAndLineDropEndTheRun)
{
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "line drop" : "port closed");
        if (!session.port().isOpen())
            startOn(radio(1.0, 10ms));
        QSignalSpy finished(&test, &LinkTest::finished);
        ASSERT_TRUE(test.start(settings(100, 50, 0)));
        ASSERT_TRUE(runUntil([&] { return test.polls().size() == 2; }));
        if (drop)
            sim->stop();
        else
            session.port().close();
        ASSERT_TRUE(runUntil([&] { return finished.count() == 1; }));
        EXPECT_EQ(finished.first().first().value<LinkTest::End>(), LinkTest::End::PortClosed);
        EXPECT_FALSE(test.isRunning());
        EXPECT_FALSE(test.start(settings(100, 50, 0))) << "nothing starts on a closed port";
        sim.reset();
    }
}

} // namespace
