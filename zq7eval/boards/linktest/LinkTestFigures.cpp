/*
 * Derives counts, success rates and round-trip statistics from a list of poll records, keeping
 * nothing between calls. `figuresOf` takes the counts and round trips in one forward pass, then
 * walks the list backwards for the two rates. `summaryLine` prints the result, with "-" for a
 * figure that has no value.
 */
#include "linktest/LinkTestFigures.h"

#include <algorithm>
#include <cmath>

namespace {

bool settled(const PollRecord &poll)
{
    return poll.outcome != PollOutcome::Waiting;
}

// Walks back from the newest poll until `limit` settled ones are counted; a waiting poll is
// skipped without using up the limit. Three answered of four settled gives 75.0, and none settled
// gives no value instead of a division by zero.
std::optional<double> percentAnswered(std::vector<PollRecord>::const_reverse_iterator from,
                                      std::vector<PollRecord>::const_reverse_iterator to, int limit)
{
    int counted = 0;
    int answered = 0;
    for (auto it = from; it != to && counted < limit; ++it) {
        if (!settled(*it))
            continue;
        ++counted;
        answered += it->outcome == PollOutcome::Answered;
    }
    if (counted == 0)
        return std::nullopt;
    return 100.0 * answered / counted;
}

// Needs a sorted list with at least one value, since it indexes without a check. An even count
// averages the middle two: 10, 20, 30, 50 gives 25.
double median(const std::vector<double> &sorted)
{
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double nearestRank(const std::vector<double> &sorted, double fraction)
{
    // Ranks count from 1: 30 values give 28.5, rounded up to 29, so index 28 is returned. The
    // clamp keeps the rank inside a non-empty list.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

QString number(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'f', 1) : QStringLiteral("-");
}

} // namespace

LinkTestFigures figuresOf(const std::vector<PollRecord> &polls)
{
    LinkTestFigures figures;
    figures.sent = int(polls.size());
    std::vector<double> rtts;
    for (const PollRecord &poll : polls) {
        figures.answered += poll.outcome == PollOutcome::Answered;
        figures.lost += poll.outcome == PollOutcome::Lost;
        figures.late += poll.outcome == PollOutcome::Late;
        if (poll.outcome == PollOutcome::Answered && poll.rttMs)
            rtts.push_back(*poll.rttMs);
    }
    const int all = int(polls.size());
    figures.successPercent = percentAnswered(polls.rbegin(), polls.rend(), all);
    figures.recentSuccessPercent =
        percentAnswered(polls.rbegin(), polls.rend(), LinkTestFigures::RecentPolls);
    if (!rtts.empty()) {
        std::sort(rtts.begin(), rtts.end());
        figures.rttMinMs = rtts.front();
        figures.rttMedianMs = median(rtts);
        figures.rttP95Ms = nearestRank(rtts, 0.95);
        figures.rttMaxMs = rtts.back();
    }
    return figures;
}

QString summaryLine(const LinkTestFigures &f)
{
    return QStringLiteral("sent %1, answered %2, lost %3, late %4; success %5 % (last %6: %7 %); "
                          "round trip min %8, median %9, p95 %10, max %11 ms")
        .arg(f.sent)
        .arg(f.answered)
        .arg(f.lost)
        .arg(f.late)
        .arg(number(f.successPercent))
        .arg(LinkTestFigures::RecentPolls)
        .arg(number(f.recentSuccessPercent), number(f.rttMinMs), number(f.rttMedianMs),
             number(f.rttP95Ms), number(f.rttMaxMs));
}
