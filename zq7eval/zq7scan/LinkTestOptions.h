#pragma once

#include <QtGlobal>

#include <optional>

// zq7scan linktest's own options; the interval, the count and the CSV are the common fields.
struct LinkTestOptions
{
    qint64 id = 0; // as typed into the input-board window's ID field
    int windowMs = 1000;
    std::optional<double> minSuccessPercent;
};
