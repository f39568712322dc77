#pragma once

#include "airmonitor/survey/ChannelSurvey.h"
#include "chart/ChartModel.h"
#include "chart/ChartRenderer.h"

#include <QImage>
#include <QList>
#include <QStringList>

// The three charts of the survey window: the waterfall (drawn by an overlay into the plot of a
// chart without series, so it shares the chart layer's axes and pixel mapping), occupancy bars
// and level bars. All three have the same channel axis, so their columns stand one above the
// other.
namespace SurveyCharts {

// Series of the level chart in drawing order: the maximum stands behind.
inline constexpr int MaximumSeries = 0;
inline constexpr int P90Series = 1;
inline constexpr int MeanSeries = 2;
inline constexpr int OccupancySeries = 0;
// How many of the quietest channels are marked.
inline constexpr int QuietCount = 5;

void configureWaterfall(ChartModel &model, int rows);
// The time axis for a waterfall image of this many rows, one sweep a row.
void setWaterfallRows(ChartModel &model, int rows);
void configureOccupancy(ChartModel &model);
void configureLevels(ChartModel &model);

// The channel axis of all three charts for the survey's band.
void setChannels(ChartModel &model, const SurveySetup &setup);
// Bars of every channel of the band; the quietest channels' occupancy bars stand out.
void showSummaries(ChartModel &occupancy, ChartModel &levels,
                   const QList<ChannelSummary> &summaries, const QList<int> &quietest);

// The title lines of the waterfall: model, threshold, start, duration, sweeps and source.
QStringList waterfallTitles(const ChannelSurvey &survey);
QString durationText(qint64 ms);

// A green triangle standing on the channel axis under each of the quietest channels, so that
// they show even at 0 % occupancy, where their bar has no height.
ChartOverlay quietOverlay(const QList<int> &quietest);
// The waterfall image stretched over the channel columns of the plot.
ChartOverlay waterfallOverlay(const QImage &image, const SurveySetup &setup);

} // namespace SurveyCharts
