#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QPainter>

// Draws the bar and area series of a chart against its mapping, clipped to the plot.
void drawChartSeries(QPainter &painter, const ChartModel &model, const ChartMapping &map);
