#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QColor>
#include <QPainter>

// Everything of a chart that does not change with its points: the scales and over them the
// title lines.
void drawChartFrame(QPainter &painter, const ChartModel &model, const ChartMapping &map);

// The background, the walls and grid, the scales with their labels and the axis titles.
void drawChartScales(QPainter &painter, const ChartModel &model, const ChartMapping &map);
void drawChartTitles(QPainter &painter, const ChartModel &model, const ChartMapping &map);

extern const QColor ChartAxisColour;
