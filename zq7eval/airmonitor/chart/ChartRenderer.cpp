#include "chart/ChartRenderer.h"

#include "chart/ChartScale.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

const QColor AxisColour(0x30, 0x30, 0x38);
const QColor GridColour(0x90, 0x98, 0xA0);
const QColor WallColour(0x60, 0x68, 0x70);
const QColor TitleColour(0x10, 0x20, 0x50);
constexpr int TickLength = 4;
constexpr int MinorTickLength = 2;

QPoint depthShift(int z)
{
    return {z, -z};
}

void drawBackground(QPainter &painter, const QRect &bounds, const ChartModel &model)
{
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, model.gradientStart());
    gradient.setColorAt(1, model.gradientEnd());
    painter.fillRect(bounds, gradient);
}

void drawWalls(QPainter &painter, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    painter.setPen(QPen(WallColour, 1));
    painter.setBrush(Qt::NoBrush);
    if (map.depth() == 0) {
        painter.drawRect(plot);
        return;
    }
    const QPoint back = depthShift(map.depth());
    painter.drawRect(plot.translated(back));
    painter.drawLine(plot.topLeft(), plot.topLeft() + back);
    painter.drawLine(plot.bottomLeft(), plot.bottomLeft() + back);
    painter.drawLine(plot.bottomRight(), plot.bottomRight() + back);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
}

void drawGrid(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    const QPoint back = depthShift(map.depth());
    painter.setPen(QPen(GridColour, 1, Qt::DotLine));
    for (double value : majorValues(model.leftAxis())) {
        const int y = map.yForValue(value);
        if (y > plot.top() && y < plot.bottom())
            painter.drawLine(QPoint(plot.left(), y) + back, QPoint(plot.right(), y) + back);
        if (map.depth() > 0 && y > plot.top() && y < plot.bottom())
            painter.drawLine(QPoint(plot.left(), y), QPoint(plot.left(), y) + back);
    }
    const ChartAxis &bottom = model.bottomAxis();
    const double shift = bottom.gridCentered ? bottom.increment / 2 : 0;
    for (double value : labelValues(bottom, map, QFontMetrics(model.font()))) {
        const int x = map.xForValue(value + shift);
        if (x > plot.left() && x < plot.right())
            painter.drawLine(QPoint(x, plot.top()) + back, QPoint(x, plot.bottom()) + back);
    }
}

void drawBarBox(QPainter &painter, const QRect &face, int depth, const QColor &colour, bool outline)
{
    painter.setPen(outline ? QPen(colour.darker(250), 1) : QPen(Qt::NoPen));
    if (depth > 0) {
        const QPoint d = depthShift(depth);
        const QPolygon top({face.topLeft(), face.topLeft() + d, face.topRight() + QPoint(1, 0) + d,
                            face.topRight() + QPoint(1, 0)});
        const QPolygon side({face.topRight() + QPoint(1, 0), face.topRight() + QPoint(1, 0) + d,
                             face.bottomRight() + QPoint(1, 0) + d,
                             face.bottomRight() + QPoint(1, 0)});
        painter.setBrush(colour.lighter(115));
        painter.drawPolygon(top);
        painter.setBrush(colour.darker(135));
        painter.drawPolygon(side);
    }
    if (outline) {
        painter.setBrush(colour);
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(face, colour);
    }
}

void drawBars(QPainter &painter, const ChartModel &model, const ChartMapping &map, int s)
{
    const ChartSeries &series = model.series(s);
    const ChartMapping::DepthSlot slot = map.barSlot(s);
    const QPoint front = depthShift(slot.front);
    const AxisRange &range = model.bottomAxis().range;
    const int first = std::max(0, int(std::floor(range.min)) - 1);
    const int last = std::min(int(series.points.size()) - 1, int(std::ceil(range.max)) + 1);
    for (int i = first; i <= last; ++i) {
        const QRect face = map.barRect(s, i);
        if (!face.isEmpty())
            drawBarBox(painter, face.translated(front), slot.back - slot.front, series.colourOf(i),
                       series.barOutline);
    }
}

// Index range of the points that can show, one beyond each end so that edges reach the border.
std::pair<int, int> visiblePoints(const ChartSeries &series, const AxisRange &range)
{
    return {std::max(0, int(std::floor(range.min)) - 1),
            std::min(int(series.points.size()) - 1, int(std::ceil(range.max)) + 1)};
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
// is a handful of polygons even for thousands of samples.
void drawAreaFront(QPainter &painter, const ChartSeries &series, const QPolygon &tops, int first,
                   int floorY)
{
    painter.setPen(Qt::NoPen);
    int runStart = 0;
    for (int k = 1; k < tops.size(); ++k) {
        const QColor colour = series.colourOf(first + k);
        const bool runEnds = k + 1 == tops.size() || series.colourOf(first + k + 1) != colour;
        if (!runEnds)
            continue;
        QPolygon run(tops.begin() + runStart, tops.begin() + k + 1);
        run << QPoint(tops[k].x(), floorY) << QPoint(tops[runStart].x(), floorY);
        painter.setBrush(colour);
        painter.drawPolygon(run);
        runStart = k;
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

void drawSeries(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    painter.save();
    painter.setClipRect(plot.adjusted(0, -map.depth(), map.depth(), 0));
    for (int s = 0; s < model.seriesCount(); ++s) {
        if (model.series(s).kind == SeriesKind::Bar)
            drawBars(painter, model, map, s);
        else
            drawArea(painter, model, map, s);
    }
    painter.restore();
}

void drawLeftAxis(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    const ChartAxis &axis = model.leftAxis();
    const QFontMetrics metrics(model.font());
    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    const QList<double> majors = majorValues(axis);
    for (double value : majors) {
        const int y = map.yForValue(value);
        painter.drawLine(plot.left() - TickLength, y, plot.left(), y);
        const QString label = QString::number(value);
        const int width = metrics.horizontalAdvance(label);
        painter.drawText(plot.left() - TickLength - 4 - width, y + metrics.ascent() / 2 - 1, label);
    }
    for (double value : minorValues(axis)) {
        const int y = map.yForValue(value);
        painter.drawLine(plot.left() - MinorTickLength, y, plot.left(), y);
    }
    painter.save();
    painter.translate(map.bounds().left() + 10 + metrics.ascent(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(-metrics.horizontalAdvance(axis.title) / 2, 0, axis.title);
    painter.restore();
}

void drawBottomAxis(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const QRect plot = map.plotRect();
    const ChartAxis &axis = model.bottomAxis();
    const QFontMetrics metrics(model.font());
    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
    const int labelBaseline = plot.bottom() + TickLength + 3 + metrics.ascent();
    for (double value : labelValues(axis, map, metrics)) {
        const int x = map.xForValue(value);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + TickLength);
        const QString label = QString::number(value);
        painter.drawText(x - metrics.horizontalAdvance(label) / 2, labelBaseline, label);
    }
    const int titleBaseline = labelBaseline + metrics.descent() + 4 + metrics.ascent();
    painter.drawText(plot.center().x() - metrics.horizontalAdvance(axis.title) / 2, titleBaseline,
                     axis.title);
}

void drawTitles(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const QFontMetrics metrics(model.font());
    painter.setPen(TitleColour);
    int baseline = map.bounds().top() + 8 + metrics.ascent();
    for (const QString &line : model.titleLines()) {
        const int x = map.bounds().center().x() - metrics.horizontalAdvance(line) / 2;
        painter.drawText(x, baseline, line);
        baseline += map.titleLineHeight();
    }
}

} // namespace

void renderChart(QPainter &painter, const QRect &bounds, const ChartModel &model,
                 const ChartOverlay &overlay)
{
    const ChartMapping map(model, bounds);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(model.font());
    drawBackground(painter, bounds, model);
    drawWalls(painter, map);
    drawGrid(painter, model, map);
    drawSeries(painter, model, map);
    drawLeftAxis(painter, model, map);
    drawBottomAxis(painter, model, map);
    drawTitles(painter, model, map);
    painter.restore();
    if (overlay) {
        painter.save();
        overlay(painter, map);
        painter.restore();
    }
}
