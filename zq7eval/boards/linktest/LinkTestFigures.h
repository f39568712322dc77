#pragma once

#include "linktest/PollRecord.h"

#include <QString>

#include <optional>
#include <vector>

// The figures of a link test so far. A poll still inside its answer window counts as sent but
// in none of the other counts, nor in the success rates.
struct LinkTestFigures
{
    static constexpr int RecentPolls = 20;

    int sent = 0;
    int answered = 0;
    int lost = 0;
    int late = 0;
    std::optional<double> successPercent;       // answered of the settled polls
    std::optional<double> recentSuccessPercent; // the same over the last 20 settled polls
    std::optional<double> rttMinMs;
    std::optional<double> rttMedianMs;
    std::optional<double> rttP95Ms; // nearest rank
    std::optional<double> rttMaxMs;
};

LinkTestFigures figuresOf(const std::vector<PollRecord> &polls);

// The figures as zq7scan writes them at the end of a run, one line.
QString summaryLine(const LinkTestFigures &figures);
