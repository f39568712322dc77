#include "chart/ChartFramePainter.h"

#include "chart/ChartScale.h"
#include "chart/ChartText.h"

#include <QFontMetrics>
#include <QLinearGradient>

namespace {

const QColor GridColour(0xBE, 0xC4, 0xCA);
const QColor WallColour(0x60, 0x68, 0x70);
const QColor TitleColour(0x10, 0x20, 0x50);
constexpr int TickLength = 4;
constexpr int MinorTickLength = 2;

// What one drawing needs besides the painter.
struct Drawing
{
    const ChartModel &model;
    const ChartMapping &map;
    const ChartText &text;
};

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

void drawGrid(QPainter &painter, const Drawing &f, const QList<double> &labels)
{
    const QRect plot = f.map.plotRect();
    const int depth = f.map.depth();
    const QPoint back = depthShift(depth);
    // Solid: dotted lines cost the raster engine more than everything else in a chart.
    painter.setPen(QPen(GridColour, 1));
    for (double value : majorValues(f.model.leftAxis())) {
        const int y = f.map.yForValue(value);
        if (y <= plot.top() || y >= plot.bottom())
            continue;
        painter.drawLine(QPoint(plot.left(), y) + back, QPoint(plot.right(), y) + back);
        if (depth > 0)
            painter.drawLine(QPoint(plot.left(), y), QPoint(plot.left(), y) + back);
    }
    const ChartAxis &bottom = f.model.bottomAxis();
    const double shift = bottom.gridCentered ? bottom.increment / 2 : 0;
    for (double value : labels) {
        const int x = f.map.xForValue(value + shift);
        if (x > plot.left() && x < plot.right())
            painter.drawLine(QPoint(x, plot.top()) + back, QPoint(x, plot.bottom()) + back);
    }
}

void drawLeftScale(QPainter &painter, const Drawing &f)
{
    const QRect plot = f.map.plotRect();
    const ChartAxis &axis = f.model.leftAxis();
    painter.setPen(QPen(ChartAxisColour, 1));
    for (double value : majorValues(axis)) {
        const int y = f.map.yForValue(value);
        painter.drawLine(plot.left() - TickLength, y, plot.left(), y);
        const QString label = QString::number(value);
        f.text.draw(painter, plot.left() - TickLength - 4 - f.text.width(label),
                    y + f.text.ascent() / 2 - 1, label);
    }
    for (double value : minorValues(axis)) {
        const int y = f.map.yForValue(value);
        painter.drawLine(plot.left() - MinorTickLength, y, plot.left(), y);
    }
    painter.save();
    painter.translate(f.map.bounds().left() + 10 + f.text.ascent(), plot.center().y());
    painter.rotate(-90);
    f.text.drawCentred(painter, 0, 0, axis.title);
    painter.restore();
}

void drawBottomScale(QPainter &painter, const Drawing &f, const QList<double> &labels)
{
    const QRect plot = f.map.plotRect();
    painter.setPen(QPen(ChartAxisColour, 1));
    const int labelBaseline = plot.bottom() + TickLength + 3 + f.text.ascent();
    for (double value : labels) {
        const int x = f.map.xForValue(value);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + TickLength);
        f.text.drawCentred(painter, x, labelBaseline, QString::number(value));
    }
    const int titleBaseline = labelBaseline + f.map.titleLineHeight() + 4;
    f.text.drawCentred(painter, plot.center().x(), titleBaseline, f.model.bottomAxis().title);
}

void drawTitles(QPainter &painter, const Drawing &f)
{
    painter.setPen(TitleColour);
    int baseline = f.map.bounds().top() + 8 + f.text.ascent();
    for (const QString &line : f.model.titleLines()) {
        f.text.drawCentred(painter, f.map.bounds().center().x(), baseline, line);
        baseline += f.map.titleLineHeight();
    }
}

} // namespace

const QColor ChartAxisColour(0x30, 0x30, 0x38);

void drawChartFrame(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const ChartText text(model.font());
    const Drawing drawing{model, map, text};
    const QList<double> labels = labelValues(model.bottomAxis(), map, QFontMetrics(model.font()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(model.font());
    drawBackground(painter, map.bounds(), model);
    drawWalls(painter, map);
    drawGrid(painter, drawing, labels);
    drawLeftScale(painter, drawing);
    drawBottomScale(painter, drawing, labels);
    drawTitles(painter, drawing);
    painter.restore();
}
