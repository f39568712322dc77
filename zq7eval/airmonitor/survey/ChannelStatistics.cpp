/*
 * Counts one channel's readings in a histogram with a bin per whole dBm and answers occupancy,
 * mean, maximum and percentile from it. The mean comes from a running sum, the other three from
 * scans over the bins.
 */
#include "ChannelStatistics.h"

#include <algorithm>
#include <cmath>

void ChannelStatistics::add(int level)
{
    // Clamping keeps the bin index within 0 to 255 and the sum in step with the bins.
    const int kept = std::clamp(level, Lowest, Highest);
    ++m_bins[std::size_t(binOf(kept))];
    ++m_count;
    m_sum += kept;
}

double ChannelStatistics::occupancy(double threshold) const
{
    if (m_count == 0)
        return 0;
    // Levels are whole dBm: the lowest one at or above the threshold is its ceiling.
    const int from = std::max(Lowest, int(std::ceil(threshold)));
    qint64 above = 0;
    for (int level = from; level <= Highest; ++level)
        above += m_bins[std::size_t(binOf(level))];
    return double(above) / double(m_count);
}

double ChannelStatistics::mean() const
{
    return m_count == 0 ? 0 : double(m_sum) / double(m_count);
}

int ChannelStatistics::maximum() const
{
    for (int level = Highest; level > Lowest; --level) {
        if (m_bins[std::size_t(binOf(level))] != 0)
            return level;
    }
    return Lowest;
}

int ChannelStatistics::percentile(int percent) const
{
    if (m_count == 0)
        return Lowest;
    // Rounded up in whole numbers: with 15 readings, 90 percent gives (1350 + 99) / 100 = 14, the
    // 14th lowest. At least 1, so that 0 percent yields the lowest level present.
    const qint64 rank = std::max<qint64>(1, (m_count * percent + 99) / 100);
    qint64 seen = 0;
    for (int level = Lowest; level <= Highest; ++level) {
        seen += m_bins[std::size_t(binOf(level))];
        if (seen >= rank)
            return level;
    }
    return Highest;
}

ChannelSummary summarise(int channel, const ChannelStatistics &statistics, double threshold)
{
    return {channel,           statistics.count(),   statistics.occupancy(threshold),
            statistics.mean(), statistics.maximum(), statistics.percentile(90)};
}
