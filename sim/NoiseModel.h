#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>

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

    void setOverride(int channel, int dBm)
    {
        sequences_.erase(channel);
        overrides_[channel] = dBm;
    }
    // The channel's next readings, one after the other; the last one stays.
    void setOverrideSequence(int channel, const std::deque<int> &dBm);
    void clearOverride(int channel)
    {
        overrides_.erase(channel);
        sequences_.erase(channel);
    }
    void clearOverrides()
    {
        overrides_.clear();
        sequences_.clear();
    }
    std::optional<int> fixedLevel(int channel) const;

    // These channels carry regular bursts: a strong signal in BurstLength of every BurstPeriod
    // readings of the channel, the noise floor in the others.
    static constexpr int BurstPeriod = 5;
    static constexpr int BurstLength = 2;
    static constexpr int BurstDbm = -55;
    void setBurstChannels(const std::set<int> &channels) { burstChannels_ = channels; }

private:
    std::uint32_t hash(std::uint32_t a, std::uint32_t b) const;
    int carrierLevel(int channel) const;
    // The level before jitter and drift of a burst channel's next reading.
    int burstLevel(int channel);

    std::uint32_t seed_;
    std::uint64_t step_ = 0;
    std::map<int, int> overrides_;
    std::map<int, std::deque<int>> sequences_;
    std::set<int> burstChannels_;
    std::map<int, std::uint64_t> burstReadings_;
};

} // namespace zq7sim
