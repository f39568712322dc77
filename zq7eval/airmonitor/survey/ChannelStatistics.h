#pragma once

#include <QtGlobal>

#include <array>

// Every level one channel has shown, as a count per whole dBm, so that occupancy can be counted
// again for any threshold and percentiles are exact, in fixed memory however long the survey.
class ChannelStatistics
{
public:
    // A module level value v (00 to FF) means -v dBm.
    static constexpr int Highest = 0;
    static constexpr int Lowest = -255;

    void add(int level);
    void clear() { *this = ChannelStatistics(); }

    qint64 count() const { return m_count; }
    // The share (0 to 1) of levels at or above the threshold; 0 without levels.
    double occupancy(double threshold) const;
    double mean() const;
    int maximum() const;
    // The lowest level that `percent` of all levels are at or below (nearest rank).
    int percentile(int percent) const;

private:
    static int binOf(int level) { return level - Lowest; }

    std::array<quint32, Highest - Lowest + 1> m_bins{};
    qint64 m_count = 0;
    qint64 m_sum = 0;
};

// What the survey shows for one channel.
struct ChannelSummary
{
    int channel = 0;
    qint64 sweeps = 0;    // the readings: sweeps that measured this channel
    double occupancy = 0; // share, 0 to 1
    double mean = 0;
    int maximum = 0;
    int p90 = 0;
};

ChannelSummary summarise(int channel, const ChannelStatistics &statistics, double threshold);
