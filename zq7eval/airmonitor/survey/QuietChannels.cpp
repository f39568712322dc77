/*
 * Filters out unmeasured channels, then sorts the rest by a chain of tie-breakers.
 */
#include "QuietChannels.h"

#include <algorithm>
#include <tuple>

QList<ChannelSummary> rankQuietest(const QList<ChannelSummary> &channels)
{
    QList<ChannelSummary> ranked;
    for (const ChannelSummary &channel : channels) {
        // Without readings a summary holds occupancy 0 and p90 -255, which would rank it quietest.
        if (channel.sweeps > 0)
            ranked.append(channel);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const ChannelSummary &a, const ChannelSummary &b) {
                         return std::tie(a.occupancy, a.p90, a.mean, a.channel) <
                                std::tie(b.occupancy, b.p90, b.mean, b.channel);
                     });
    return ranked;
}
