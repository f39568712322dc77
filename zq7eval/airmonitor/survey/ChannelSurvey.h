#pragma once

#include "airmonitor/survey/ChannelStatistics.h"
#include "airmonitor/survey/SurveyHistory.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What a survey was taken with.
struct SurveySetup
{
    QString model;        // the model's name as the selector shows it
    int firstChannel = 0; // the model's band
    int lastChannel = -1;
    bool operator==(const SurveySetup &) const = default;

    int channelCount() const { return lastChannel - firstChannel + 1; }
    // The band part of the model name ("434MHz").
    QString band() const;
};

// A channel survey over repeated sweeps of one model's band: the history of levels for the
// waterfall and the export, and per channel the statistics of every sweep since the start.
class ChannelSurvey
{
public:
    explicit ChannelSurvey(HistoryLimits limits = HistoryLimits());

    // Starts anew for a band; everything taken so far is dropped.
    void begin(const SurveySetup &setup);
    // Starts anew for the same band.
    void clear() { begin(m_setup); }

    // The levels of channels first, first + 1, ... of one complete sweep; channels outside the
    // band are ignored, channels of the band not in the sweep or without a level count as not
    // measured: they add nothing to the statistics, whose counts are the readings taken.
    void addSweep(qint64 timeMs, int firstChannel, const QList<std::optional<int>> &levels);

    const SurveySetup &setup() const { return m_setup; }
    const SurveyHistory &history() const { return m_history; }
    qint64 sweepCount() const { return m_history.sweepCount(); }
    qint64 startMs() const { return m_startMs; }
    qint64 lastMs() const { return m_lastMs; }

    double threshold() const { return m_threshold; }
    void setThreshold(double threshold) { m_threshold = threshold; }
    QString source() const { return m_source; }
    void setSource(const QString &source) { m_source = source; }

    // Every channel of the band in channel order, counted against the threshold.
    QList<ChannelSummary> summaries() const;
    const ChannelStatistics &statistics(int channel) const;

private:
    SurveySetup m_setup;
    HistoryLimits m_limits;
    SurveyHistory m_history;
    std::vector<ChannelStatistics> m_statistics;
    qint64 m_startMs = 0;
    qint64 m_lastMs = 0;
    double m_threshold = -100;
    QString m_source;
};
