#pragma once

#include "chart/ChartMapping.h"
#include "chart/ChartModel.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

// Draws a whole chart into any paint device: the screen, an image, a printer or a metafile.
// The overlay runs last, on the same painter, with the mapping of this drawing.
using ChartOverlay = std::function<void(QPainter &, const ChartMapping &)>;

// One drawing kept on a pixel device, valid while its model revision, size and pixel ratio stay.
class ChartLayer
{
public:
    bool matches(const ChartModel &model, quint64 revision, const QSize &size, qreal ratio) const;
    const QImage &image() const { return m_image; }
    // The image to draw anew into: the kept one when its size still fits, so that a redraw does
    // not pay for a fresh allocation of a whole chart's pixels.
    QImage &redraw(const QSize &size, qreal ratio);
    void markDrawn(const ChartModel &model, quint64 revision);

private:
    QImage m_image;
    const ChartModel *m_model = nullptr;
    quint64 m_revision = 0;
};

// Keeps the drawn frame of a chart (background, scales, titles) between drawings on a pixel
// device, so that a repaint after point changes draws only the points and the overlay. Beneath
// it the scales are kept without the title lines, so that a new title draws only the titles.
struct ChartRenderCache
{
    ChartLayer scales;
    ChartLayer frame;
};

void renderChart(QPainter &painter, const QRect &bounds, const ChartModel &model,
                 const ChartOverlay &overlay = {}, ChartRenderCache *cache = nullptr);
