#include "chart/ChartSeriesPainter.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

QPoint depthShift(int z)
{
    return {z, -z};
}

// Index range of the points that can show, one beyond each end so that edges reach the border.
std::pair<int, int> visiblePoints(const ChartSeries &series, const AxisRange &range)
{
    return {std::max(0, int(std::floor(range.min)) - 1),
            std::min(int(series.points.size()) - 1, int(std::ceil(range.max)) + 1)};
}

void drawBarDepth(QPainter &painter, const QRect &face, int depth, const QColor &colour,
                  bool outline)
{
    const QPoint d = depthShift(depth);
    const QPoint topRight = face.topRight() + QPoint(1, 0);
    const QPoint bottomRight = face.bottomRight() + QPoint(1, 0);
    painter.setPen(outline ? QPen(colour.darker(250), 1) : QPen(Qt::NoPen));
    painter.setBrush(colour.lighter(115));
    painter.drawPolygon(QPolygon({face.topLeft(), face.topLeft() + d, topRight + d, topRight}));
    painter.setBrush(colour.darker(135));
    painter.drawPolygon(QPolygon({topRight, topRight + d, bottomRight + d, bottomRight}));
}

// Fills the rows of a rectangle above coveredFrom only.
void fillAbove(QPainter &painter, QRect rect, int coveredFrom, const QColor &colour)
{
    rect.setBottom(std::min(rect.bottom(), coveredFrom - 1));
    if (!rect.isEmpty())
        painter.fillRect(rect, colour);
}

// Solid fills only: the raster engine fills rectangles far faster than it strokes them. Rows from
// coveredFrom down are hidden by a bar in front, so they are left out.
void drawBarFace(QPainter &painter, const QRect &face, const QColor &colour, bool outline,
                 int coveredFrom)
{
    if (!outline || face.width() <= 2 || face.height() <= 2) {
        fillAbove(painter, face, coveredFrom, colour);
        return;
    }
    fillAbove(painter, face, coveredFrom, colour.darker(250));
    fillAbove(painter, face.adjusted(1, 1, -1, -1), coveredFrom, colour);
}

QRect barFace(const ChartMapping &map, int s, int i, const QRect &plot)
{
    return map.barFace(s, i).intersected(plot);
}

// The first row of a flat bar face that an opaque bar of a later series at the same point
// covers over its whole width and down to its foot; below the face when none does.
int coveredFrom(const ChartModel &model, const ChartMapping &map, int s, int i, const QRect &face,
                const QRect &plot)
{
    int first = face.bottom() + 1;
    if (map.depth() > 0)
        return first;
    for (int later = s + 1; later < model.seriesCount(); ++later) {
        const ChartSeries &series = model.series(later);
        if (series.kind != SeriesKind::Bar || i >= series.points.size() ||
            series.colourOf(i).alpha() != 255)
            continue;
        const QRect cover = barFace(map, later, i, plot);
        if (!cover.isEmpty() && cover.left() <= face.left() && cover.right() >= face.right() &&
            cover.bottom() >= face.bottom())
            first = std::min(first, cover.top());
    }
    return first;
}

void drawBars(QPainter &painter, const ChartModel &model, const ChartMapping &map, int s)
{
    const ChartSeries &series = model.series(s);
    const ChartMapping::DepthSlot slot = map.barSlot(s);
    const QRect plot = map.plotRect().adjusted(0, -map.depth(), map.depth(), 0);
    const auto [first, last] = visiblePoints(series, model.bottomAxis().range);
    for (int i = first; i <= last; ++i) {
        const QRect face = barFace(map, s, i, plot);
        if (face.isEmpty())
            continue;
        const QColor colour = series.colourOf(i);
        if (slot.back > slot.front)
            drawBarDepth(painter, face, slot.back - slot.front, colour, series.barOutline);
        drawBarFace(painter, face, colour, series.barOutline,
                    coveredFrom(model, map, s, i, face, plot));
    }
}

// Points that land on one pixel column are reduced to where the outline enters the column,
// its highest point and where it leaves: the filled shape stays exactly the same.
void appendReduced(QPolygon &outline, const QPoint &point)
{
    const int n = outline.size();
    if (n >= 3 && outline[n - 1].x() == point.x() && outline[n - 2].x() == point.x() &&
        outline[n - 3].x() == point.x()) {
        const int top = std::min(outline[n - 2].y(), outline[n - 1].y());
        outline[n - 2].setY(top);
        outline[n - 1] = point;
        return;
    }
    outline << point;
}

void drawAreaDepth(QPainter &painter, const ChartSeries &series, const QPolygon &tops, int first,
                   int depth)
{
    const QPoint d = depthShift(depth);
    painter.setPen(Qt::NoPen);
    for (int k = 1; k < tops.size(); ++k) {
        painter.setBrush(series.colourOf(first + k).lighter(112));
        painter.drawPolygon(QPolygon({tops[k - 1], tops[k], tops[k] + d, tops[k - 1] + d}));
    }
}

// Neighbouring segments of one colour are filled as one polygon: with two colours in use that
// is a handful of polygons even for thousands of samples. Segment k (from point k - 1 to k)
// takes the colour of point k.
void drawAreaFront(QPainter &painter, const ChartSeries &series, const QPolygon &tops, int first,
                   int floorY)
{
    painter.setPen(Qt::NoPen);
    QPolygon run;
    run << tops[0];
    for (int k = 1; k < tops.size(); ++k) {
        appendReduced(run, tops[k]);
        const QColor colour = series.colourOf(first + k);
        const bool runEnds = k + 1 == tops.size() || series.colourOf(first + k + 1) != colour;
        if (!runEnds)
            continue;
        const int startX = run.first().x();
        run << QPoint(tops[k].x(), floorY) << QPoint(startX, floorY);
        painter.setBrush(colour);
        painter.drawPolygon(run);
        run.clear();
        run << tops[k];
    }
}

void drawAreaLines(QPainter &painter, const ChartSeries &series, const QPolygon &tops, int floorY)
{
    painter.setPen(QPen(series.areaLineColour, 1));
    painter.drawPolyline(tops);
    for (const QPoint &top : tops)
        painter.drawLine(top, QPoint(top.x(), floorY));
}

void drawPointMarkers(QPainter &painter, const ChartSeries &series, const QPolygon &tops)
{
    painter.setPen(QPen(series.pointColour.darker(200), 1));
    painter.setBrush(series.pointColour);
    const int r = series.pointRadius;
    for (const QPoint &top : tops)
        painter.drawEllipse(top, r, r);
}

void drawArea(QPainter &painter, const ChartModel &model, const ChartMapping &map, int s)
{
    const ChartSeries &series = model.series(s);
    const auto [first, last] = visiblePoints(series, model.bottomAxis().range);
    if (last - first < 1)
        return;
    QPolygon tops;
    tops.reserve(last - first + 1);
    for (int i = first; i <= last; ++i)
        tops << QPoint(map.xForValue(i), map.yForValue(series.points[i].value));
    const int floorY = map.yForValue(model.leftAxis().range.min);
    if (map.depth() > 0)
        drawAreaDepth(painter, series, tops, first, map.depth());
    drawAreaFront(painter, series, tops, first, floorY);
    if (series.areaLinesVisible)
        drawAreaLines(painter, series, tops, floorY);
    if (series.pointsVisible)
        drawPointMarkers(painter, series, tops);
}

} // namespace

void drawChartSeries(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    const QRect clip = plot.adjusted(0, -map.depth(), map.depth(), 0);
    // A clip takes the raster engine off its fast fills; flat bars stay inside by themselves.
    for (int s = 0; s < model.seriesCount(); ++s) {
        const bool bars = model.series(s).kind == SeriesKind::Bar;
        painter.save();
        if (!bars || map.depth() > 0)
            painter.setClipRect(clip);
        if (bars)
            drawBars(painter, model, map, s);
        else
            drawArea(painter, model, map, s);
        painter.restore();
    }
}
