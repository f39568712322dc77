#pragma once

#include <QDateTime>

#include <cstdint>
#include <optional>

enum class PollOutcome
{
    Waiting,  // inside its answer window
    Answered, // its report came inside the window
    Late,     // its report came after the window
    Lost      // no report (yet: a late report may still come)
};

// One poll of a link test: when its last byte was written, what became of it, and the contact
// byte and round trip of its answer, the channel's level before it when that was asked.
struct PollRecord
{
    int number = 0; // 1 for the first poll of the run
    QDateTime sentUtc;
    qint64 sentNs = 0; // the run's clock, for the round trip
    PollOutcome outcome = PollOutcome::Waiting;
    std::optional<double> rttMs;
    std::optional<std::uint8_t> contacts;
    std::optional<int> levelDbm;
};
