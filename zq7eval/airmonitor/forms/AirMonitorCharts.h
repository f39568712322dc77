#pragma once

#include "chart/ChartModel.h"

#include <QString>
#include <QStringList>

// The fixed settings of the two Air monitor charts and the texts they show.
namespace AirMonitorCharts {

// Series of Chart1 in drawing order: the peaks stand behind the levels.
inline constexpr int Series3 = 0;
inline constexpr int Series1 = 1;
// The one series of Chart2.
inline constexpr int AreaSeries1 = 0;

inline constexpr int ChannelPoints = 80;
inline constexpr int SamplePoints = 5001;
inline constexpr double LevelFloor = -140;
inline constexpr double LevelTop = -60;

QString freqHint();
QString timeHint();
QString titleLine0Empty();
QString titleLine2Empty();
// Title lines set when a model is chosen; the start-up lines differ only in line 1.
QStringList setupTitleLines();
QStringList startupTitleLines();

QString titleLine0(const QString &modelName, const QString &fileName, const QString &date);
// Line 0 of a chart showing a loaded graph file.
QString loadedTitleLine0(const QString &modelName, const QString &fileName, const QString &date);
// Line 2 of Chart1 showing a loaded graph file: no marker yet.
QString loadedFreqLine2();
QString memoLine(const QString &memo);
QString markerLine(const QString &freqText, const QString &levelText);
// A level as the titles and hints show it: whole dBm.
QString levelText(double level);
// What the titles and hints show for a point without a reading.
QString notMeasuredText();

void configureFreqChart(ChartModel &model);
void configureTimeChart(ChartModel &model);

} // namespace AirMonitorCharts
