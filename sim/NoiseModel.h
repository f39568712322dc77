#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace zq7sim {

// Received levels per channel: a floor near -120 dBm with jitter, a few stronger carriers
// and a slow drift. Every reading advances the model one step, so the same seed and the same
// sequence of readings give the same levels.
class NoiseModel
{
public:
    explicit NoiseModel(std::uint32_t seed);

    // The next reading of a channel in dBm (fixed when the channel is overridden).
    int read(int channel);

    void setOverride(int channel, int dBm) { overrides_[channel] = dBm; }
    void clearOverride(int channel) { overrides_.erase(channel); }
    void clearOverrides() { overrides_.clear(); }
    std::optional<int> fixedLevel(int channel) const;

private:
    std::uint32_t hash(std::uint32_t a, std::uint32_t b) const;
    int carrierLevel(int channel) const;

    std::uint32_t seed_;
    std::uint64_t step_ = 0;
    std::map<int, int> overrides_;
};

} // namespace zq7sim
