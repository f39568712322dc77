#pragma once

#include <optional>

namespace zq7sim {

// Channel range of one radio band of the module, as the module itself enforces it.
struct Band
{
    int mhz = 434;
    int minCh = 0;
    int maxCh = 63;

    int channelCount() const { return maxCh - minCh + 1; }
    bool contains(int channel) const { return channel >= minCh && channel <= maxCh; }
};

// The band named by its frequency text (429, 434, 1216 or 1252); nothing for any other value.
std::optional<Band> bandForMhz(int mhz);

} // namespace zq7sim
