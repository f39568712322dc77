#pragma once

#include "chart/ChartMapping.h"

#include <QColor>
#include <QPainter>
#include <QPoint>

// The lines drawn over an Air monitor chart after each drawing, solid and one pixel wide, in
// the plot rectangle's pixel coordinates.
namespace AirMonitorOverlay {

// Across the plot at the threshold rounded to a whole dBm.
void drawThresholdLine(QPainter &painter, const ChartMapping &map, double threshold,
                       const QColor &colour);
// Down the middle of the plot, or only two 8-pixel carets at its top and bottom.
void drawCentre(QPainter &painter, const ChartMapping &map, bool fullLine, const QColor &colour);
// A vertical and a horizontal line through a point.
void drawMarkerLines(QPainter &painter, const ChartMapping &map, const QPoint &at,
                     const QColor &colour);

} // namespace AirMonitorOverlay
