#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The Air monitor's measured values, shared by the frequency sweep and the time-domain sampling.
struct MeasurementData
{
    static constexpr int Channels = 80;
    static constexpr int Samples = 5001;
    static constexpr int Floor = -140;

    MeasurementData()
    {
        LevelData.fill(Floor);
        PeakData.fill(Floor);
        TimeData.fill(Floor);
    }

    static bool isChannel(int channel) { return channel >= 0 && channel < Channels; }

    // A channel's reading; it replaces a mark of a sweep that had none.
    void setLevel(int channel, qint32 level)
    {
        LevelData[channel] = level;
        LevelMissing[channel] = false;
    }
    // A sweep has no reading of this channel (its line was lost or refused). The floor stands
    // in for it, so a chart draws no bar and a file that cannot say "not measured" keeps the
    // lowest level rather than an older one.
    void markNotMeasured(int channel)
    {
        LevelData[channel] = Floor;
        LevelMissing[channel] = true;
    }
    // The channel's reading; nothing when its last sweep had none.
    std::optional<qint32> reading(int channel) const
    {
        if (LevelMissing[channel])
            return std::nullopt;
        return LevelData[channel];
    }

    std::array<qint32, Channels> LevelData;
    std::array<bool, Channels> LevelMissing{};
    std::array<qint32, Channels> PeakData;
    std::array<qint32, Samples> TimeData;
    qint32 ScanStart = 0;
    qint32 ScanEnd = Channels - 1;
    quint8 ScanChannel = 0;
    qint32 SampleIndex = 1;
};
