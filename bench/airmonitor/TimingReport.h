#pragma once

// The printed figures both Air monitor benchmarks share: sweep times against the wire time, and
// the intervals of a repeat measurement.
#include <algorithm>
#include <cstdio>
#include <vector>

// The sweep every Air monitor benchmark times: the 64 channels of a 434 MHz kit at the module's
// 19200 baud; a channel costs 28 bytes on the wire (request and level answer), 10 bits a byte.
namespace BenchSweep {
constexpr int Baud = 19200;
constexpr int Channels = 64;
constexpr int BytesPerChannel = 28;
constexpr int Model434MHz = 5;
constexpr double WireSeconds = Channels * BytesPerChannel * 10.0 / Baud;
} // namespace BenchSweep

inline void reportSweeps(const char *what, std::vector<double> runs)
{
    using namespace BenchSweep;
    const double wire = WireSeconds;
    std::sort(runs.begin(), runs.end());
    std::printf("%s of %d channels at %d baud: wire %.3f s\n", what, Channels, Baud, wire);
    for (double s : runs)
        std::printf("  %.3f s  (%.3f x wire)\n", s, s / wire);
    std::printf("  best %.3f x, median %.3f x wire\n", runs.front() / wire,
                runs[runs.size() / 2] / wire);
}

// The intervals in milliseconds between consecutive moments given in nanoseconds.
inline std::vector<double> intervalsMs(const std::vector<long long> &nanoseconds)
{
    std::vector<double> intervals;
    for (std::size_t i = 1; i < nanoseconds.size(); ++i)
        intervals.push_back(double(nanoseconds[i] - nanoseconds[i - 1]) / 1e6);
    return intervals;
}

// False when no interval was measured.
inline bool reportIntervals(const std::vector<double> &intervals, int intervalMs)
{
    if (intervals.empty()) {
        std::printf("repeat: no samples\n");
        return false;
    }
    double sum = 0;
    for (double ms : intervals)
        sum += ms;
    const double mean = sum / double(intervals.size());
    const double worst = *std::max_element(intervals.begin(), intervals.end());
    std::printf("repeat %d ms over %zu intervals: mean %.2f ms (%+.2f %%), worst %.2f ms\n",
                intervalMs, intervals.size(), mean, (mean - intervalMs) * 100.0 / intervalMs,
                worst);
    return true;
}
