/*
 * Checks how a list of poll records becomes summary figures, a summary line and CSV text. The
 * records are built by hand, without a link or a clock, so the expected numbers can be worked out
 * on paper.
 */
#include "linktest/LinkTestCsv.h"
#include "linktest/LinkTestFigures.h"

#include <gtest/gtest.h>

namespace {

// Gives each record the same send time, so the CSV rows differ just in what a test sets.
PollRecord poll(int number, PollOutcome outcome, std::optional<double> rtt = std::nullopt)
{
    PollRecord p;
    p.number = number;
    p.sentUtc = QDateTime(QDate(2026, 12, 18), QTime(9, 30, 1, 5), Qt::UTC);
    p.outcome = outcome;
    p.rttMs = rtt;
    return p;
}

TEST(LinkTestFigures, CountEachSettledPollOnceAndLeaveTheWaitingOneOutOfTheRates)
{
    std::vector<PollRecord> polls;
    // 25 settled polls: the first five lost, then 18 answered, one late, one lost; then one
    // still waiting for its answer.
    for (int i = 1; i <= 5; ++i)
        polls.push_back(poll(i, PollOutcome::Lost));
    // Round trips run from 36 ms for poll 6 to 53 ms for poll 23, 18 values in rising order.
    for (int i = 6; i <= 23; ++i)
        polls.push_back(poll(i, PollOutcome::Answered, 30.0 + i));
    polls.push_back(poll(24, PollOutcome::Late));
    polls.push_back(poll(25, PollOutcome::Lost));
    polls.push_back(poll(26, PollOutcome::Waiting));

    const LinkTestFigures f = figuresOf(polls);
    EXPECT_EQ(f.sent, 26);
    EXPECT_EQ(f.answered, 18);
    EXPECT_EQ(f.lost, 6);
    EXPECT_EQ(f.late, 1);
    EXPECT_DOUBLE_EQ(*f.successPercent, 100.0 * 18 / 25);
    // The last 20 settled polls are 6 to 25, which leaves out the five early losses: 18 of 20 is
    // 90 %, against 18 of 25, or 72 %, overall.
    EXPECT_DOUBLE_EQ(*f.recentSuccessPercent, 100.0 * 18 / 20);
    EXPECT_DOUBLE_EQ(*f.rttMinMs, 36.0);
    // With 18 values the median is the mean of the 9th and 10th, 44 and 45.
    EXPECT_DOUBLE_EQ(*f.rttMedianMs, (44.0 + 45.0) / 2);
    EXPECT_DOUBLE_EQ(*f.rttP95Ms, 53.0); // rank 18 of 18 (ceil 17.1)
    EXPECT_DOUBLE_EQ(*f.rttMaxMs, 53.0);
}

TEST(LinkTestFigures, NoAnswerYetGivesNoRatesAndNoRoundTrips)
{
    const LinkTestFigures none = figuresOf({poll(1, PollOutcome::Waiting)});
    EXPECT_EQ(none.sent, 1);
    EXPECT_FALSE(none.successPercent);
    EXPECT_FALSE(none.rttMedianMs);
    EXPECT_EQ(summaryLine(none), "sent 1, answered 0, lost 0, late 0; success - % (last 20: - %); "
                                 "round trip min -, median -, p95 -, max - ms");
}

TEST(LinkTestCsv, RowsHoldTheAnswerOnlyForAnAnsweredPoll)
{
    PollRecord answered = poll(1, PollOutcome::Answered, 40.46);
    answered.contacts = 0x05;
    answered.levelDbm = -97;
    // Carries a round trip and contacts on purpose: its row must still leave those columns empty.
    // The answered poll's 40.46 ms is written as 40.5.
    PollRecord late = poll(2, PollOutcome::Late, 1200.0);
    late.contacts = 0xA5;
    EXPECT_EQ(LinkTestCsv::document({answered, late, poll(3, PollOutcome::Lost)}),
              "poll,time,answered,late,rtt_ms,contacts,level_dbm\n"
              "1,2026-12-18T09:30:01.005Z,1,0,40.5,05,-97\n"
              "2,2026-12-18T09:30:01.005Z,0,1,,,\n"
              "3,2026-12-18T09:30:01.005Z,0,0,,,\n");
}

} // namespace
