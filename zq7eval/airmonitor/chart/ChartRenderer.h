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

// Keeps the drawn frame of a chart (background, scales, titles) between drawings on a pixel
// device, so that a repaint after point changes draws only the points and the overlay.
class ChartRenderCache
{
public:
    bool matches(const ChartModel &model, const QSize &size, qreal ratio) const;
    const QImage &frame() const { return m_frame; }
    void store(const ChartModel &model, const QImage &frame);

private:
    QImage m_frame;
    const ChartModel *m_model = nullptr;
    quint64 m_revision = 0;
};

void renderChart(QPainter &painter, const QRect &bounds, const ChartModel &model,
                 const ChartOverlay &overlay = {}, ChartRenderCache *cache = nullptr);
