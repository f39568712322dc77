#pragma once

#include "CsvWriter.h"

#include "airmonitor/MeasurementData.h"

#include <QDateTime>

#include <array>

class ScanRun;

// The CSV rows of a frequency sweep as the sweeps complete: numbered from 1, each channel with
// the time its level reply was read (a destination sweep's levels all come in one answer).
class SweepRows
{
public:
    SweepRows(ScanRun &run, const QString &path, OutputFile::Mode mode);

    int done() const { return m_done; }
    // When the last sweep was completed; invalid before the first.
    const QDateTime &completedAt() const { return m_completedAt; }
    // The sweep has just read this channel's level.
    void noteReading(int channel);
    // The sweep is complete: its rows are written. False when the write failed, which has
    // ended the measurement.
    bool writeSweep();

private:
    ScanRun &m_run;
    CsvWriter m_csv;
    std::array<qint64, MeasurementData::Channels> m_readAt{};
    int m_done = 0;
    QDateTime m_completedAt;
};
