#include "chart/ChartRenderer.h"

#include "chart/ChartFramePainter.h"
#include "chart/ChartSeriesPainter.h"

#include <QPaintEngine>

namespace {

// Pixel devices without scaling can take the kept frame as it is; printers and vector
// outputs always get the frame drawn anew, as vectors.
bool canUseCache(const QPainter &painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

void drawFrame(QPainter &painter, const ChartModel &model, const ChartMapping &map,
               ChartRenderCache *cache)
{
    if (!cache || !canUseCache(painter)) {
        drawChartFrame(painter, model, map);
        return;
    }
    const QRect bounds = map.bounds();
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (!cache->matches(model, bounds.size(), ratio)) {
        QImage frame(bounds.size() * ratio, QImage::Format_RGB32);
        frame.setDevicePixelRatio(ratio);
        QPainter framePainter(&frame);
        const ChartMapping local(model, QRect(QPoint(0, 0), bounds.size()));
        drawChartFrame(framePainter, model, local);
        framePainter.end();
        cache->store(model, frame);
    }
    painter.drawImage(bounds.topLeft(), cache->frame());
}

// Drawn over the series: the bars stand on the bottom axis.
void drawAxisLines(QPainter &painter, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    painter.setPen(QPen(ChartAxisColour, 1));
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

} // namespace

bool ChartRenderCache::matches(const ChartModel &model, const QSize &size, qreal ratio) const
{
    return m_model == &model && m_revision == model.layoutRevision() && !m_frame.isNull() &&
           m_frame.size() == size * ratio && m_frame.devicePixelRatio() == ratio;
}

void ChartRenderCache::store(const ChartModel &model, const QImage &frame)
{
    m_model = &model;
    m_revision = model.layoutRevision();
    m_frame = frame;
}

void renderChart(QPainter &painter, const QRect &bounds, const ChartModel &model,
                 const ChartOverlay &overlay, ChartRenderCache *cache)
{
    const ChartMapping map(model, bounds);
    painter.save();
    drawFrame(painter, model, map, cache);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawChartSeries(painter, model, map);
    drawAxisLines(painter, map);
    painter.restore();
    if (overlay) {
        painter.save();
        overlay(painter, map);
        painter.restore();
    }
}
