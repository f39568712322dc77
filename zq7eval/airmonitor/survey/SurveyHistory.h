#pragma once

#include <QtGlobal>

#include <cstddef>
#include <deque>
#include <limits>
#include <vector>

// One row of the survey's history: the levels of one sweep, or the mean of several older ones.
struct SurveyRow
{
    static constexpr qint16 NoLevel = std::numeric_limits<qint16>::min();

    qint64 firstMs = 0; // time of the first sweep in the row (ms since the epoch)
    qint64 lastMs = 0;
    int sweeps = 1;
    std::vector<qint16> tenths; // level per channel in tenths of a dBm; NoLevel: not measured

    bool hasLevel(int column) const { return tenths[column] != NoLevel; }
    double level(int column) const { return tenths[column] / 10.0; }
};

// How many rows a survey's history keeps (see SurveyHistory).
struct HistoryLimits
{
    int fullRows = 24 * 60 * 60; // a day at one sweep a second
    int averagedRows = 2048;
    int firstSpan = 60;
};

// The sweeps of a survey in bounded memory. The newest `fullRows` sweeps are kept one row each;
// older ones are averaged into rows of `firstSpan` sweeps, and whenever there are more than
// `averagedRows` of those, neighbours are averaged pairwise. No sweep is dropped: every one
// stays counted in exactly one row.
class SurveyHistory
{
public:
    explicit SurveyHistory(int columns = 0, HistoryLimits limits = HistoryLimits());

    int columns() const { return m_columns; }
    // Levels per column, SurveyRow::NoLevel where a column was not measured.
    void add(qint64 timeMs, const std::vector<qint16> &tenths);
    void clear();

    int rowCount() const { return int(m_full.size() + m_averaged.size()); }
    // Row 0 is the newest.
    const SurveyRow &row(int age) const;
    qint64 sweepCount() const { return m_sweeps; }

    std::size_t memoryBytes() const { return rowBytes() * std::size_t(rowCount()); }
    std::size_t memoryBound() const
    {
        return rowBytes() * std::size_t(m_limits.fullRows + m_limits.averagedRows);
    }

private:
    std::size_t rowBytes() const { return sizeof(SurveyRow) + sizeof(qint16) * m_columns; }
    void averageOldestFullRow();
    void halveAveragedRows();

    int m_columns;
    HistoryLimits m_limits;
    int m_span;
    qint64 m_sweeps = 0;
    std::deque<SurveyRow> m_full;     // oldest first
    std::deque<SurveyRow> m_averaged; // oldest first
};
