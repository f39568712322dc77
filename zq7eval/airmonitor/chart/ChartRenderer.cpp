/*
 * Draws a chart in a fixed order: frame, series, axis lines, then the overlay. With a cache and an
 * unscaled pixel device the frame comes from two kept layers, the scales and a copy of them with
 * the titles on top; otherwise it is drawn directly. A layer goes through matches(), redraw(),
 * painting and markDrawn(), in that order.
 */
#include "chart/ChartRenderer.h"

#include "chart/ChartFramePainter.h"
#include "chart/ChartSeriesPainter.h"
#include "chart/ChartStraightLines.h"

#include <cstring>

namespace {

void redrawFrame(ChartRenderCache &cache, const ChartModel &model, const QSize &size, qreal ratio)
{
    // The mapping starts at (0, 0) because the layers hold the chart alone; drawFrame() puts the
    // image at its place, so moving a chart needs no redraw.
    const ChartMapping local(model, QRect(QPoint(0, 0), size));
    if (!cache.scales.matches(model, model.scalesRevision(), size, ratio)) {
        QPainter scalesPainter(&cache.scales.redraw(size, ratio));
        drawChartScales(scalesPainter, model, local);
        scalesPainter.end();
        cache.scales.markDrawn(model, model.scalesRevision());
    }
    // Both layers have the same size and format, so the scales copy over byte for byte.
    QImage &frame = cache.frame.redraw(size, ratio);
    // The copy overwrites every pixel of the reused frame image, so old titles vanish without
    // clearing. It depends on redraw() giving both layers the same size, ratio and format.
    std::memcpy(frame.bits(), cache.scales.image().constBits(), frame.sizeInBytes());
    QPainter framePainter(&frame);
    drawChartTitles(framePainter, model, local);
    framePainter.end();
    cache.frame.markDrawn(model, model.layoutRevision());
}

void drawFrame(QPainter &painter, const ChartModel &model, const ChartMapping &map,
               ChartRenderCache *cache)
{
    // Pixel devices without scaling can take the kept frame as it is; printers and vector
    // outputs always get the frame drawn anew, as vectors.
    if (!cache || !isUnscaledRaster(painter)) {
        drawChartFrame(painter, model, map);
        return;
    }
    const QRect bounds = map.bounds();
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Whatever raises the scales revision raises the layout revision too, so a matching frame also
    // means current scales.
    if (!cache->frame.matches(model, model.layoutRevision(), bounds.size(), ratio))
        redrawFrame(*cache, model, bounds.size(), ratio);
    painter.drawImage(bounds.topLeft(), cache->frame.image());
}

// Drawn over the series: the bars stand on the bottom axis.
void drawAxisLines(QPainter &painter, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    drawStraightLines(painter,
                      {QLine(plot.left(), plot.top(), plot.left(), plot.bottom()),
                       QLine(plot.left(), plot.bottom(), plot.right(), plot.bottom())},
                      ChartAxisColour);
}

} // namespace

// The image size is in device pixels: a 400 x 300 chart at ratio 1.5 needs a 600 x 450 image. The
// model is compared by address only.
bool ChartLayer::matches(const ChartModel &model, quint64 revision, const QSize &size,
                         qreal ratio) const
{
    return m_model == &model && m_revision == revision && !m_image.isNull() &&
           m_image.size() == size * ratio && m_image.devicePixelRatio() == ratio;
}

QImage &ChartLayer::redraw(const QSize &size, qreal ratio)
{
    // From here until markDrawn() the layer matches no model, so a half-drawn image is not taken
    // for a finished one.
    m_model = nullptr;
    if (m_image.size() != size * ratio || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(size * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }
    return m_image;
}

void ChartLayer::markDrawn(const ChartModel &model, quint64 revision)
{
    m_model = &model;
    m_revision = revision;
}

void renderChart(QPainter &painter, const QRect &bounds, const ChartModel &model,
                 const ChartOverlay &overlay, ChartRenderCache *cache)
{
    const ChartMapping map(model, bounds);
    painter.save();
    drawFrame(painter, model, map, cache);
    // With antialiasing off, drawStraightLines() can fill the axis lines on pixel devices.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawChartSeries(painter, model, map);
    drawAxisLines(painter, map);
    painter.restore();
    // An empty std::function tests false, and calling it would throw. The overlay has its own save
    // and restore, so its painter settings do not reach the caller.
    if (overlay) {
        painter.save();
        overlay(painter, map);
        painter.restore();
    }
}
