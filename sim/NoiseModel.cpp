/*
 * Computes each reading from the seed, the channel and a step counter instead of stored random
 * numbers. read() uses a waiting sequence first, then a fixed override, and otherwise a burst or
 * carrier level with jitter and drift added. The counter is common to all channels, so reading one
 * also moves the jitter and drift of the others.
 */
#include "sim/NoiseModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zq7sim {

namespace {

constexpr int floorDbm = -120;
constexpr int jitterSpan = 7;    // -3 .. +3 dB around the floor
constexpr int carrierOneIn = 12; // about one channel in twelve carries a signal
constexpr double driftAmplitude = 3.0;
constexpr double driftPeriodSteps = 2000.0;

} // namespace

NoiseModel::NoiseModel(std::uint32_t seed) : seed_(seed) {}

std::optional<int> NoiseModel::fixedLevel(int channel) const
{
    const auto it = overrides_.find(channel);
    return it == overrides_.end() ? std::nullopt : std::optional<int>(it->second);
}

void NoiseModel::setOverrideSequence(int channel, const std::deque<int> &dBm)
{
    // An empty sequence changes nothing, since front() needs an element.
    if (dBm.empty())
        return;
    sequences_[channel] = dBm;
    // The override mirrors the front of the sequence, so fixedLevel() tells the coming reading.
    overrides_[channel] = dBm.front();
}

int NoiseModel::read(int channel)
{
    // Overridden readings advance the step as well.
    const std::uint64_t step = step_++;
    // With -70, -80 the first reading gives -70 and makes -80 the override. One element is then
    // left, so later readings take -80 from fixedLevel().
    if (auto it = sequences_.find(channel); it != sequences_.end() && it->second.size() > 1) {
        const int level = it->second.front();
        it->second.pop_front();
        overrides_[channel] = it->second.front();
        return level;
    }
    if (const std::optional<int> fixed = fixedLevel(channel))
        return *fixed;
    const std::uint32_t ch = static_cast<std::uint32_t>(channel);
    const int jitter =
        static_cast<int>(hash(ch, static_cast<std::uint32_t>(step)) % jitterSpan) - jitterSpan / 2;
    // The phase depends on seed and channel but not on the step, so it stays put while channels
    // drift apart from one another.
    const double phase = (hash(ch, 0xD21F7u) % 360) * std::numbers::pi / 180.0;
    const double drift =
        driftAmplitude * std::sin(2.0 * std::numbers::pi * step / driftPeriodSteps + phase);
    const int base = burstChannels_.count(channel) ? burstLevel(channel) : carrierLevel(channel);
    return std::max(base, floorDbm) + jitter + static_cast<int>(std::lround(drift));
}

int NoiseModel::burstLevel(int channel)
{
    // Only readings that get this far are counted, not overridden ones. Of every five, numbers 0
    // and 1 are strong and 2 to 4 are at the floor.
    const std::uint64_t reading = burstReadings_[channel]++;
    return reading % BurstPeriod < BurstLength ? BurstDbm : floorDbm;
}

int NoiseModel::carrierLevel(int channel) const
{
    // No step goes into this hash, so a channel keeps its carrier, or its lack of one, for the
    // model's whole life.
    const std::uint32_t h = hash(static_cast<std::uint32_t>(channel), 0xCA221E4u);
    if (h % carrierOneIn != 0)
        return floorDbm;
    // Here h is a multiple of carrierOneIn; dividing it out first lets the remainder reach all 21
    // levels.
    return -95 + static_cast<int>((h / carrierOneIn) % 21); // -95 .. -75 dBm
}

// A small integer mix (splitmix-style) so levels need no stored random state.
std::uint32_t NoiseModel::hash(std::uint32_t a, std::uint32_t b) const
{
    std::uint64_t x =
        (static_cast<std::uint64_t>(seed_) << 32) ^ (static_cast<std::uint64_t>(a) << 16) ^ b;
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

} // namespace zq7sim
