#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QPainter>
#include <QRect>

#include <functional>

// Draws a whole chart into any paint device: the screen, an image, a printer or a metafile.
// The overlay runs last, on the same painter, with the mapping of this drawing.
using ChartOverlay = std::function<void(QPainter &, const ChartMapping &)>;

void renderChart(QPainter &painter, const QRect &bounds, const ChartModel &model,
                 const ChartOverlay &overlay = {});
