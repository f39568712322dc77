#pragma once

#include "boards/BoardFrame.h"

// What one link test is asked to do.
struct LinkTestSettings
{
    static constexpr int MinIntervalMs = 100;
    static constexpr int MaxIntervalMs = 60000;
    static constexpr int MinWindowMs = 10;
    static constexpr int MaxWindowMs = 60000;
    static constexpr int MaxCount = 1000000;

    CommunicationId id;
    int intervalMs = 1000;
    // How long a poll waits for its report. It also ends at the next poll: the board's report
    // carries no poll number, so a report cannot be told apart from the next poll's answer.
    int answerWindowMs = 1000;
    int count = 0;             // 0: until stopped
    bool measureLevel = false; // "@RA" before each poll
};
