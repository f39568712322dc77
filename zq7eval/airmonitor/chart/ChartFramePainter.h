#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QColor>
#include <QPainter>

// Everything of a chart that does not change with its points: the background, the walls and
// grid, the scales with their labels, the axis titles and the title lines.
void drawChartFrame(QPainter &painter, const ChartModel &model, const ChartMapping &map);

extern const QColor ChartAxisColour;
