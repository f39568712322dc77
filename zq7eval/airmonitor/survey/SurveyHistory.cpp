/*
 * Keeps sweeps in two queues, recent ones row by row and older ones as averages. Once the full
 * rows exceed their limit, add() moves the oldest into the averaged queue, and too many averaged
 * rows are then merged in pairs. m_span, the number of sweeps an averaged row takes before a new
 * one is opened, doubles with each such merge.
 */
#include "SurveyHistory.h"

#include <cmath>

namespace {

// Weighted by sweeps; a column measured in only one of the rows keeps that row's level.
void mergeInto(SurveyRow &into, const SurveyRow &from)
{
    for (std::size_t c = 0; c < into.tenths.size(); ++c) {
        const qint16 a = into.tenths[c];
        const qint16 b = from.tenths[c];
        if (b == SurveyRow::NoLevel)
            continue;
        if (a == SurveyRow::NoLevel) {
            into.tenths[c] = b;
            continue;
        }
        // For example, -800 over 3 sweeps and -840 over 1 give (-2400 - 840) / 4 = -810.
        const double mean =
            (double(a) * into.sweeps + double(b) * from.sweeps) / double(into.sweeps + from.sweeps);
        into.tenths[c] = qint16(std::lround(mean));
    }
    into.firstMs = std::min(into.firstMs, from.firstMs);
    into.lastMs = std::max(into.lastMs, from.lastMs);
    // Raised only after the loop, whose weights need the old count.
    into.sweeps += from.sweeps;
}

} // namespace

SurveyHistory::SurveyHistory(int columns, HistoryLimits limits)
    : m_columns(columns), m_limits(limits), m_span(limits.firstSpan)
{
}

void SurveyHistory::add(qint64 timeMs, const std::vector<qint16> &tenths)
{
    SurveyRow row;
    row.firstMs = timeMs;
    row.lastMs = timeMs;
    row.tenths = tenths;
    // Rows of equal width let mergeInto() index both by the same column.
    row.tenths.resize(std::size_t(m_columns), SurveyRow::NoLevel);
    m_full.push_back(std::move(row));
    ++m_sweeps;
    if (int(m_full.size()) > m_limits.fullRows)
        averageOldestFullRow();
}

void SurveyHistory::clear()
{
    m_full.clear();
    m_averaged.clear();
    m_sweeps = 0;
    m_span = m_limits.firstSpan;
}

const SurveyRow &SurveyHistory::row(int age) const
{
    const int full = int(m_full.size());
    if (age < full)
        return m_full[std::size_t(full - 1 - age)];
    // Past the full rows the age runs on into the averaged ones: with 3 full rows, age 3 is the
    // newest average.
    return m_averaged[m_averaged.size() - 1 - std::size_t(age - full)];
}

void SurveyHistory::averageOldestFullRow()
{
    SurveyRow oldest = std::move(m_full.front());
    m_full.pop_front();
    if (!m_averaged.empty() && m_averaged.back().sweeps < m_span)
        mergeInto(m_averaged.back(), oldest);
    else
        m_averaged.push_back(std::move(oldest));
    if (int(m_averaged.size()) > m_limits.averagedRows)
        halveAveragedRows();
}

void SurveyHistory::halveAveragedRows()
{
    std::deque<SurveyRow> halved;
    // Five rows become three: an odd last one moves over unmerged and goes on filling up to the
    // doubled span.
    for (std::size_t i = 0; i < m_averaged.size(); i += 2) {
        SurveyRow row = std::move(m_averaged[i]);
        if (i + 1 < m_averaged.size())
            mergeInto(row, m_averaged[i + 1]);
        halved.push_back(std::move(row));
    }
    m_averaged = std::move(halved);
    m_span *= 2;
}
