#pragma once

#include <QtGlobal>

#include <array>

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

    std::array<qint32, Channels> LevelData;
    std::array<qint32, Channels> PeakData;
    std::array<qint32, Samples> TimeData;
    qint32 ScanStart = 0;
    qint32 ScanEnd = Channels - 1;
    quint8 ScanChannel = 0;
    qint32 SampleIndex = 1;
};
