/*
 * Notes when each channel was read while a sweep runs, then writes the finished sweep as CSV or
 * JSON lines. Levels are taken from the run's data only at that point, so writeSweep() must come
 * before new readings replace them.
 */
#include "SweepRows.h"

#include "ScanOptions.h"
#include "ScanRun.h"

SweepRows::SweepRows(ScanRun &run, const QString &path, OutputFile::Mode mode)
    : m_run(run), m_csv(path, QStringLiteral("sweep"), mode,
                        run.options.json ? CsvWriter::Format::JsonLines : CsvWriter::Format::Csv)
{
}

void SweepRows::noteReading(int channel)
{
    // Guards the array index: a channel outside the range is ignored.
    if (MeasurementData::isChannel(channel))
        m_readAt[std::size_t(channel)] = QDateTime::currentMSecsSinceEpoch();
}

bool SweepRows::writeSweep()
{
    // Counted before writing, so the first sweep's rows carry number 1.
    ++m_done;
    m_completedAt = QDateTime::currentDateTimeUtc();
    const ScanOptions &options = m_run.options;
    const auto reading = [&](int c) {
        const qint64 at =
            options.destination ? m_completedAt.toMSecsSinceEpoch() : m_readAt[std::size_t(c)];
        return CsvWriter::Reading{m_run.data.reading(c), at};
    };
    m_run.progress.clear();
    return m_run.checkWritten(m_csv.output(),
                              m_csv.writeRows(
                                  m_done, options.startChannel, options.endChannel,
                                  [&](int c) { return m_run.frequency(c); }, reading));
}
