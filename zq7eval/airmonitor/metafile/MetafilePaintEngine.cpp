/*
 * Receives QPainter's drawing calls and passes them to a MetafileRecorder in whole device pixels.
 * QPainter reports state changes through updateState, which caches the transform, pen and brush
 * and sends the clip on; the draw methods then map their points with that transform and convert
 * the cached state to the recorder's plain structs. Rectangles and closed polygons meet in
 * recordShape, which hands linear gradients to fillGradientPolygon. The recorder must be begun
 * before painting starts, as begin and end here do not touch it.
 */
#include "MetafilePaintEngine.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double ScreenDpi = 96.0;
constexpr int GradientBandPixels = 2;

// The scale a transform applies to lengths (pen widths, font sizes).
double lengthScale(const QTransform &t)
{
    // The determinant is the factor for areas, so its root is the mean factor for lengths: 2
    // across and 8 down give 4. A mirroring transform has a negative determinant, hence the
    // absolute value.
    return std::sqrt(std::abs(t.determinant()));
}

// Relies on stops sorted by position. A t outside them takes the nearest end colour; between stops
// at 0.2 and 0.6, t = 0.3 gives f = 0.25, so a channel going from 0 to 200 becomes 50.
QColor colourAt(const QGradientStops &stops, double t)
{
    if (stops.isEmpty())
        return Qt::black;
    if (t <= stops.first().first)
        return stops.first().second;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const auto &[t0, c0] = stops[i - 1];
            const auto &[t1, c1] = stops[i];
            const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 0.0;
            auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
            return QColor(mix(c0.red(), c1.red()), mix(c0.green(), c1.green()),
                          mix(c0.blue(), c1.blue()));
        }
    }
    return stops.last().second;
}

// Spacings taken from the rounded position of each character in the laid-out run: rounding
// every advance on its own lets a run grow by up to half a pixel per character, so a title is no
// longer centred and a reader that places the next run at its own origin overlaps the two.
std::vector<int> runAdvances(const QString &text, const QFontMetricsF &metrics, double scale)
{
    std::vector<int> advances;
    advances.reserve(std::size_t(text.size()));
    int placed = 0;
    for (qsizetype end = 1; end <= text.size(); ++end) {
        // A surrogate pair is one character: its whole advance goes to its second half.
        if (end < text.size() && text[end - 1].isHighSurrogate()) {
            advances.push_back(0);
            continue;
        }
        // Measured from the start of the run each time: ends at 5.4, 10.8 and 16.2 round to 5, 11
        // and 16, which gives the advances 5, 6 and 5.
        const int position = int(std::lround(metrics.horizontalAdvance(text.left(end)) * scale));
        advances.push_back(position - placed);
        placed = position;
    }
    return advances;
}

} // namespace

MetafilePaintEngine::MetafilePaintEngine(MetafileRecorder &recorder)
    : QPaintEngine(QPaintEngine::AllFeatures), m_recorder(recorder)
{
}

bool MetafilePaintEngine::begin(QPaintDevice *)
{
    setActive(true);
    return true;
}

bool MetafilePaintEngine::end()
{
    setActive(false);
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform)
        m_transform = painter()->combinedTransform();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & (DirtyClipEnabled | DirtyClipRegion | DirtyClipPath | DirtyTransform))
        updateClip();
}

void MetafilePaintEngine::updateClip()
{
    if (!painter()->hasClipping()) {
        m_recorder.clip(std::nullopt);
        return;
    }
    // The painter reports the clip in logical coordinates. Mapped to the device and rounded
    // outwards, a rotated or non-rectangular clip is kept as its bounding rectangle.
    const QRectF logical = painter()->clipBoundingRect();
    m_recorder.clip(painter()->combinedTransform().mapRect(logical).toAlignedRect());
}

MetaPen MetafilePaintEngine::metaPen() const
{
    // Every invisible pen gets the same values, so the recorder finds them equal and selects no
    // new one.
    if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush)
        return {Qt::black, 1, false};
    // A cosmetic pen ignores the transform. Others scale with it: width 1.5 under a scale of 2
    // gives 3, and a result that rounds to 0 is raised to 1.
    const double width = m_pen.isCosmetic() ? std::max(1.0, m_pen.widthF())
                                            : m_pen.widthF() * lengthScale(m_transform);
    return {m_pen.color(), std::max(1, int(std::lround(width))), true};
}

MetaBrush MetafilePaintEngine::metaBrush() const
{
    if (m_brush.style() == Qt::NoBrush)
        return {Qt::black, false};
    if (const QGradient *g = m_brush.gradient())
        return {colourAt(g->stops(), 0.5), true};
    return {m_brush.color(), true};
}

MetaFont MetafilePaintEngine::metaFont(const QFont &font) const
{
    // pixelSize() is -1 for a font set in points; 9 points then make 9 * 96 / 72 = 12 pixels
    // before scaling.
    const double pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * ScreenDpi / 72.0;
    // The direction of the transformed x axis. Device y grows downwards, so a positive angle is
    // clockwise on screen and the sign is flipped for MetaFont: a title rotated by -90 degrees
    // gets 900.
    const double degrees = std::atan2(m_transform.m12(), m_transform.m11()) * 180.0 / M_PI;
    return {QFontInfo(font).family(),
            std::max(1, int(std::lround(pixels * lengthScale(m_transform)))), font.bold(),
            font.italic(), -int(std::lround(degrees * 10.0))};
}

void MetafilePaintEngine::recordShape(const QPolygonF &devicePolygon)
{
    // The bands have no pen, so the outline follows as a polyline, closed by repeating the first
    // point. It comes last, or the bands would cover it.
    if (m_brush.gradient() && m_brush.style() == Qt::LinearGradientPattern) {
        fillGradientPolygon(devicePolygon);
        QPolygon outline = devicePolygon.toPolygon();
        outline << outline.first();
        m_recorder.polyline(outline, metaPen());
        return;
    }
    m_recorder.polygon(devicePolygon.toPolygon(), metaPen(), metaBrush());
}

// Bands of solid colour across the gradient's direction, clipped to the polygon's bounds: the
// chart fills only rectangles with gradients, and every reader of both formats draws bands.
void MetafilePaintEngine::fillGradientPolygon(const QPolygonF &polygon)
{
    const auto *gradient = static_cast<const QLinearGradient *>(m_brush.gradient());
    const QTransform brushToDevice = m_brush.transform() * m_transform;
    const QPointF start = brushToDevice.map(gradient->start());
    const QPointF stop = brushToDevice.map(gradient->finalStop());
    const QRect bounds = polygon.boundingRect().toAlignedRect();
    const bool vertical = std::abs(stop.y() - start.y()) >= std::abs(stop.x() - start.x());
    const double from = vertical ? start.y() : start.x();
    const double to = vertical ? stop.y() : stop.x();
    const int first = vertical ? bounds.top() : bounds.left();
    const int extent = vertical ? bounds.height() : bounds.width();
    const MetaPen noPen{Qt::black, 1, false};
    // An extent of 5 gives bands of 2, 2 and 1 pixels with centres at 1, 3 and 4.5; over a
    // gradient from 0 to 5 they take t = 0.2, 0.6 and 0.9.
    for (int offset = 0; offset < extent; offset += GradientBandPixels) {
        const int length = std::min(GradientBandPixels, extent - offset);
        const double centre = first + offset + length / 2.0;
        const double t = to != from ? std::clamp((centre - from) / (to - from), 0.0, 1.0) : 0.0;
        const QRect band = vertical ? QRect(bounds.left(), first + offset, bounds.width(), length)
                                    : QRect(first + offset, bounds.top(), length, bounds.height());
        // Built from width and height because QRect::right() and bottom() lie one pixel short,
        // which would leave gaps between the bands.
        const QPolygon corners({band.topLeft(), QPoint(band.left() + band.width(), band.top()),
                                QPoint(band.left() + band.width(), band.top() + band.height()),
                                QPoint(band.left(), band.top() + band.height())});
        m_recorder.polygon(corners, noPen, {colourAt(gradient->stops(), t), true});
    }
}

void MetafilePaintEngine::drawRects(const QRectF *rects, int count)
{
    for (int i = 0; i < count; ++i)
        recordShape(m_transform.map(QPolygonF(rects[i])));
}

void MetafilePaintEngine::drawLines(const QLineF *lines, int count)
{
    const MetaPen pen = metaPen();
    for (int i = 0; i < count; ++i) {
        const QLineF line = m_transform.map(lines[i]);
        m_recorder.polyline(QPolygon({line.p1().toPoint(), line.p2().toPoint()}), pen);
    }
}

void MetafilePaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    const QPolygonF polygon = m_transform.map(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode == PolylineMode)
        m_recorder.polyline(polygon.toPolygon(), metaPen());
    else
        recordShape(polygon);
}

void MetafilePaintEngine::drawEllipse(const QRectF &rect)
{
    // Up to scaling, the box stays parallel to the axes and an ellipse record can describe it; a
    // rotated or sheared one becomes a path.
    if (m_transform.type() <= QTransform::TxScale) {
        m_recorder.ellipse(m_transform.mapRect(rect).toRect(), metaPen(), metaBrush());
        return;
    }
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path);
}

void MetafilePaintEngine::drawPath(const QPainterPath &path)
{
    const MetaPen pen = metaPen();
    // Fill and outline are recorded apart: the fill polygons join overlapping subpaths to keep
    // holes open, and a pen would make those joins visible.
    if (m_brush.style() != Qt::NoBrush) {
        for (const QPolygonF &polygon : path.toFillPolygons(m_transform))
            m_recorder.polygon(polygon.toPolygon(), {Qt::black, 1, false}, metaBrush());
    }
    for (const QPolygonF &polygon : path.toSubpathPolygons(m_transform))
        m_recorder.polyline(polygon.toPolygon(), pen);
}

void MetafilePaintEngine::drawTextItem(const QPointF &origin, const QTextItem &item)
{
    const QString text = item.text();
    const std::vector<int> advances =
        runAdvances(text, QFontMetricsF(item.font()), lengthScale(m_transform));
    m_recorder.text(m_transform.map(origin).toPoint(), text, advances, metaFont(item.font()),
                    m_pen.color());
}
