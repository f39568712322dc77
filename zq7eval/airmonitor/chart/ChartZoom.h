#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QRect>

// Zoom and pan steps on a chart's axes. Each keeps the unzoomed ranges in the model, so
// ChartModel::undoZoom() always returns to them.

// Percent above 100 zooms in around the centre (125: the span becomes 100/125 of itself),
// below 100 zooms out. Both axes change.
void zoomPercent(ChartModel &model, double percent);
// Zooms both axes to a rectangle dragged on the drawing the mapping describes.
void zoomToPixels(ChartModel &model, const ChartMapping &map, const QRect &dragged);
// Moves the bottom axis by a number of pixels; the content follows the mouse.
void panPixels(ChartModel &model, const ChartMapping &map, int dx);
