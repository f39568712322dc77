#pragma once

#include "airmonitor/survey/ChannelSurvey.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The survey as CSV text in the program's text file encoding (Windows-31J, CR LF). Both files
// open with the same header lines naming model, band, threshold, source and start.
using FrequencyText = std::function<QString(int channel)>;

// One row per history row, oldest first: start and end time, the number of sweeps (more than
// one for averaged rows, whose levels carry a decimal) and a level per channel (empty where the
// channel was not measured).
QByteArray sweepsCsv(const ChannelSurvey &survey, const FrequencyText &frequency);
// One row per channel: frequency, occupancy, mean, maximum, 90th percentile, sweeps and the
// channel's place in the quiet ranking (1 is the quietest).
QByteArray summaryCsv(const ChannelSurvey &survey, const FrequencyText &frequency);

// The local date and time with milliseconds, as the CSV files write it.
QString surveyTimeText(qint64 ms);
