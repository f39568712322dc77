/*
 * Finds a radio band by its exact MHz value in a fixed table of frequency, lowest and highest
 * channel.
 */
#include "sim/Band.h"

#include <array>

namespace zq7sim {

std::optional<Band> bandForMhz(int mhz)
{
    static constexpr std::array<Band, 4> bands{
        {{429, 7, 46}, {434, 0, 63}, {1216, 2, 20}, {1252, 2, 20}}};
    for (const Band &band : bands) {
        if (band.mhz == mhz)
            return band;
    }
    return std::nullopt;
}

} // namespace zq7sim
