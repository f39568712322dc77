#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QFontMetrics>
#include <QList>

// Where an axis puts its labels and ticks.

// Multiples of the increment inside the range.
QList<double> majorValues(const ChartAxis &axis);
// The minor ticks between (and beside) the majors.
QList<double> minorValues(const ChartAxis &axis);
// The labels of the bottom axis: multiples of the increment, thinned out (1, 2, 5, 10, 20 ...
// increments apart) so that no two labels touch.
QList<double> labelValues(const ChartAxis &axis, const ChartMapping &map,
                          const QFontMetrics &metrics);
