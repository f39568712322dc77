/*
 * Spreads each sweep over two stores that share one column per band channel: statistics for the
 * summaries and tenths of a dBm for the history. begin() sizes both together, so it has to run
 * before sweeps of a new band are added.
 */
#include "ChannelSurvey.h"

#include <algorithm>

QString SurveySetup::band() const
{
    return model.section(QLatin1Char(' '), -1, -1, QString::SectionSkipEmpty);
}

ChannelSurvey::ChannelSurvey(HistoryLimits limits) : m_limits(limits) {}

void ChannelSurvey::begin(const SurveySetup &setup)
{
    m_setup = setup;
    const int columns = std::max(0, setup.channelCount());
    m_history = SurveyHistory(columns, m_limits);
    m_statistics.assign(std::size_t(columns), ChannelStatistics());
    m_startMs = 0;
    m_lastMs = 0;
}

void ChannelSurvey::addSweep(qint64 timeMs, int firstChannel,
                             const QList<std::optional<int>> &levels)
{
    std::vector<qint16> tenths(m_statistics.size(), SurveyRow::NoLevel);
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const int column = firstChannel + int(i) - m_setup.firstChannel;
        if (column < 0 || column >= int(tenths.size()) || !levels[i])
            continue;
        // The clamp also bounds the tenths: -255 becomes -2550, which fits qint16 and cannot be
        // mistaken for NoLevel.
        const int level =
            std::clamp(*levels[i], ChannelStatistics::Lowest, ChannelStatistics::Highest);
        m_statistics[std::size_t(column)].add(level);
        tenths[std::size_t(column)] = qint16(level * 10);
    }
    // Asked before the row is added, since add() raises the count.
    if (m_history.sweepCount() == 0)
        m_startMs = timeMs;
    m_lastMs = timeMs;
    m_history.add(timeMs, tenths);
}

QList<ChannelSummary> ChannelSurvey::summaries() const
{
    QList<ChannelSummary> all;
    for (std::size_t i = 0; i < m_statistics.size(); ++i)
        all.append(summarise(m_setup.firstChannel + int(i), m_statistics[i], m_threshold));
    return all;
}

const ChannelStatistics &ChannelSurvey::statistics(int channel) const
{
    // A channel outside the band makes at() throw; one below it wraps to a huge index first.
    return m_statistics.at(std::size_t(channel - m_setup.firstChannel));
}
