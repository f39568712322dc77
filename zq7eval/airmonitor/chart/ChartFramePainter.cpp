/*
 * Paints the parts of a chart that do not depend on its points, using pixel positions from
 * ChartMapping and texts from ChartText. The scales go from back to front: background, walls,
 * grid, then the left and bottom scales; the titles form a separate pass on top. The distances
 * used here for labels and titles match the margins that ChartMapping sets aside, so a change in
 * one needs the same change in the other. Each public pass saves and restores the painter's state.
 */
#include "chart/ChartFramePainter.h"

#include "chart/ChartScale.h"
#include "chart/ChartStraightLines.h"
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
    // These are references, so a Drawing must not outlive the model, mapping and text of the
    // function that builds it.
    const ChartModel &model;
    const ChartMapping &map;
    const ChartText &text;
};

// Depth runs to the right and up, and y grows downwards: a depth of 12 gives the shift (12, -12).
QPoint depthShift(int z)
{
    return {z, -z};
}

// The rectangle as a stroked outline covers: one pixel more to the right and below.
QList<QLine> outlineOf(const QRect &rect)
{
    // Not QRect::right(), which is left + width - 1: a rectangle at 10 with width 100 gives 110
    // here, where right() gives 109.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    return {QLine(rect.left(), rect.top(), right, rect.top()),
            QLine(right, rect.top(), right, bottom), QLine(right, bottom, rect.left(), bottom),
            QLine(rect.left(), bottom, rect.left(), rect.top())};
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
    // Without depth the front and back planes coincide, so one outline is enough.
    if (map.depth() == 0) {
        drawStraightLines(painter, outlineOf(plot), WallColour);
        return;
    }
    // The back wall is the plot outline moved by the depth. Three slanted edges join it to the
    // front; the top right corner gets none, as no front edge meets there.
    const QPoint back = depthShift(map.depth());
    drawStraightLines(painter, outlineOf(plot.translated(back)), WallColour);
    painter.setPen(QPen(WallColour, 1));
    painter.drawLine(plot.topLeft(), plot.topLeft() + back);
    painter.drawLine(plot.bottomLeft(), plot.bottomLeft() + back);
    painter.drawLine(plot.bottomRight(), plot.bottomRight() + back);
    drawStraightLines(
        painter,
        {QLine(plot.bottomLeft(), plot.bottomRight()), QLine(plot.topLeft(), plot.bottomLeft())},
        WallColour);
}

// All grid lines have one colour, so the order they are drawn in does not show.
void drawGrid(QPainter &painter, const Drawing &f, const QList<double> &labels)
{
    const QRect plot = f.map.plotRect();
    const int depth = f.map.depth();
    const QPoint back = depthShift(depth);
    QList<QLine> straight;
    QList<QLine> slanted;
    for (double value : majorValues(f.model.leftAxis())) {
        const int y = f.map.yForValue(value);
        // Lines on the plot's own edges are left out, since the walls are drawn there, and so are
        // values outside the plot.
        if (y <= plot.top() || y >= plot.bottom())
            continue;
        // The grid lies on the back wall, hence the shift; with depth, a slanted piece leads from
        // the left scale to each line.
        straight << QLine(QPoint(plot.left(), y) + back, QPoint(plot.right(), y) + back);
        if (depth > 0)
            slanted << QLine(QPoint(plot.left(), y), QPoint(plot.left(), y) + back);
    }
    const ChartAxis &bottom = f.model.bottomAxis();
    // A centred grid puts the line halfway to the next label: with an increment of 2, the line for
    // label 4 stands at 5. The test below drops a last line that lands on or past the right edge.
    const double shift = bottom.gridCentered ? bottom.increment / 2 : 0;
    for (double value : labels) {
        const int x = f.map.xForValue(value + shift);
        if (x > plot.left() && x < plot.right())
            straight << QLine(QPoint(x, plot.top()) + back, QPoint(x, plot.bottom()) + back);
    }
    // Solid: dotted lines cost the raster engine more than everything else in a chart.
    drawStraightLines(painter, straight, GridColour);
    if (!slanted.isEmpty()) {
        painter.setPen(QPen(GridColour, 1));
        painter.drawLines(slanted);
    }
}

void drawLeftScale(QPainter &painter, const Drawing &f)
{
    const QRect plot = f.map.plotRect();
    const ChartAxis &axis = f.model.leftAxis();
    const QList<double> majors = majorValues(axis);
    QList<QLine> ticks;
    for (double value : majors) {
        const int y = f.map.yForValue(value);
        ticks << QLine(plot.left() - TickLength, y, plot.left(), y);
    }
    for (double value : minorValues(axis)) {
        const int y = f.map.yForValue(value);
        ticks << QLine(plot.left() - MinorTickLength, y, plot.left(), y);
    }
    drawStraightLines(painter, ticks, ChartAxisColour);
    painter.setPen(QPen(ChartAxisColour, 1));
    for (double value : majors) {
        const int y = f.map.yForValue(value);
        const QString label = axis.label(value);
        // Right-aligned, ending 4 pixels before the tick: with the plot at 60 and a label 20 wide,
        // the text starts at 32 and ends at 52, and the tick starts at 56. Half the ascent brings
        // the baseline down so that the text is centred on the value.
        f.text.draw(painter, plot.left() - TickLength - 4 - f.text.width(label),
                    y + f.text.ascent() / 2 - 1, label);
    }
    painter.save();
    // The origin moves to the middle of the title before the turn, so the text is centred at (0,
    // 0) and reads upwards. The restore below is needed, or the bottom scale would be drawn turned
    // as well.
    painter.translate(f.map.bounds().left() + 10 + f.text.ascent(), plot.center().y());
    painter.rotate(-90);
    f.text.drawCentred(painter, 0, 0, axis.title);
    painter.restore();
}

void drawBottomScale(QPainter &painter, const Drawing &f, const QList<double> &labels)
{
    const QRect plot = f.map.plotRect();
    QList<QLine> ticks;
    for (double value : labels) {
        const int x = f.map.xForValue(value);
        ticks << QLine(x, plot.bottom(), x, plot.bottom() + TickLength);
    }
    drawStraightLines(painter, ticks, ChartAxisColour);
    painter.setPen(QPen(ChartAxisColour, 1));
    const ChartAxis &axis = f.model.bottomAxis();
    // Tick, gap and text height follow the order in which ChartMapping adds up its bottom margin.
    const int labelBaseline = plot.bottom() + TickLength + 3 + f.text.ascent();
    for (double value : labels)
        f.text.drawCentred(painter, f.map.xForValue(value), labelBaseline, axis.label(value));
    const int titleBaseline = labelBaseline + f.map.titleLineHeight() + 4;
    f.text.drawCentred(painter, plot.center().x(), titleBaseline, axis.title);
}

void drawTitles(QPainter &painter, const Drawing &f)
{
    painter.setPen(TitleColour);
    // Text is placed by its baseline, so the ascent is added to the 8 pixels of top margin.
    int baseline = f.map.bounds().top() + 8 + f.text.ascent();
    for (const QString &line : f.model.titleLines()) {
        f.text.drawCentred(painter, f.map.bounds().center().x(), baseline, line);
        baseline += f.map.titleLineHeight();
    }
}

} // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file.
const QColor ChartAxisColour(0x30, 0x30, 0x38);

void drawChartScales(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const ChartText text(model.font());
    const Drawing drawing{model, map, text};
    // Worked out once for both the grid and the bottom scale, so lines and ticks belong to the
    // same values.
    const QList<double> labels = labelValues(model.bottomAxis(), map, QFontMetrics(model.font()));
    painter.save();
    // Without smoothing, one-pixel lines at whole coordinates stay sharp instead of spreading over
    // two pixel rows.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(model.font());
    // Has to come first, as it fills the whole bounds and would cover the rest.
    drawBackground(painter, map.bounds(), model);
    drawWalls(painter, map);
    drawGrid(painter, drawing, labels);
    drawLeftScale(painter, drawing);
    drawBottomScale(painter, drawing, labels);
    painter.restore();
}

void drawChartTitles(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    const ChartText text(model.font());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(model.font());
    drawTitles(painter, Drawing{model, map, text});
    painter.restore();
}

void drawChartFrame(QPainter &painter, const ChartModel &model, const ChartMapping &map)
{
    // The scales fill the background, so the titles must follow them.
    drawChartScales(painter, model, map);
    drawChartTitles(painter, model, map);
}
