/*
 * Converts between chart values and pixels and finds the bar or area point under a pixel. The
 * constructor takes the margins, and for a 3D chart the depth, off the given bounds; what remains
 * is the front plot rectangle on which the other methods build. Bars are worked out flat, then
 * shifted into the depth slot of their series. Hit testing goes back from the pixel to an index
 * and checks it against the same geometry.
 */
#include "chart/ChartMapping.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TickLength = 4;
constexpr int AreaClickTolerance = 3;

double spanOf(const AxisRange &range)
{
    return range.max - range.min;
}

// Measures the labels at the two ends of the range only, so the margin does not depend on the
// values between them.
int widestLabel(const QFontMetrics &metrics, const ChartAxis &axis)
{
    return std::max(metrics.horizontalAdvance(axis.label(axis.range.min)),
                    metrics.horizontalAdvance(axis.label(axis.range.max)));
}

} // namespace

ChartMapping::ChartMapping(const ChartModel &model, const QRect &bounds)
    : m_model(model), m_bounds(bounds)
{
    const QFontMetrics metrics(model.font());
    m_lineHeight = metrics.height();
    // With a line height of 16 and room for 2 title lines this is 8 + 32 + 8 = 48 pixels.
    const int top = 8 + model.titleRoom() * m_lineHeight + 8;
    // From the edge inwards: gap, turned axis title, gap, widest label, gap, tick. The frame
    // painter places its texts by the same distances.
    const int left =
        10 + m_lineHeight + 8 + widestLabel(metrics, model.leftAxis()) + 4 + TickLength;
    const int bottom = TickLength + 3 + m_lineHeight + 4 + m_lineHeight + 8;
    const int right = 18;
    QRect plot = bounds.adjusted(left, top, -right, -bottom);
    if (model.is3D()) {
        // Taken from the plot before it shrinks: 400 by 300 at 10 percent gives 30. The top then
        // moves down and the right side in by 30, so the back plane, shifted right and up, still
        // fits inside the margins.
        m_depth =
            int(std::lround(std::min(plot.width(), plot.height()) * model.depthPercent() / 100.0));
        plot.adjust(0, m_depth, -m_depth, 0);
    }
    m_plot = plot;
}

int ChartMapping::axisStartX() const
{
    return m_plot.left() +
           int(std::lround(m_plot.width() * m_model.bottomAxis().startPercent / 100.0));
}

int ChartMapping::axisEndX() const
{
    return m_plot.left() +
           int(std::lround(m_plot.width() * m_model.bottomAxis().endPercent / 100.0));
}

int ChartMapping::xForValue(double value) const
{
    const AxisRange &range = m_model.bottomAxis().range;
    // An empty or reversed range would divide by zero or mirror the axis, so every value falls on
    // the start.
    if (spanOf(range) <= 0)
        return axisStartX();
    const double share = (value - range.min) / spanOf(range);
    // Values outside the range are not clipped. Example: range 0 to 80 drawn from x 100 to 500
    // puts 20 at 200.
    return axisStartX() + int(std::lround(share * (axisEndX() - axisStartX())));
}

int ChartMapping::yForValue(double value) const
{
    const AxisRange &range = m_model.leftAxis().range;
    if (spanOf(range) <= 0)
        return m_plot.bottom();
    // Measured down from the maximum, because y grows downwards: with -140 to -20 drawn from y 290
    // up to 50, -80 lands at 170.
    const double share = (range.max - value) / spanOf(range);
    return m_plot.top() + int(std::lround(share * (m_plot.bottom() - m_plot.top())));
}

double ChartMapping::bottomValueAt(int x) const
{
    const AxisRange &range = m_model.bottomAxis().range;
    const int length = axisEndX() - axisStartX();
    if (length <= 0)
        return range.min;
    // The cast keeps the division from dropping the fraction. A pixel outside the axis gives a
    // value outside the range, so callers check the index they derive.
    return range.min + double(x - axisStartX()) / length * spanOf(range);
}

double ChartMapping::leftValueAt(int y) const
{
    const AxisRange &range = m_model.leftAxis().range;
    const int length = m_plot.bottom() - m_plot.top();
    if (length <= 0)
        return range.min;
    return range.max - double(y - m_plot.top()) / length * spanOf(range);
}

ChartMapping::DepthSlot ChartMapping::barSlot(int s) const
{
    int barSeries = 0;
    int order = 0;
    for (int i = 0; i < m_model.seriesCount(); ++i) {
        if (m_model.series(i).kind != SeriesKind::Bar)
            continue;
        if (i < s)
            ++order;
        ++barSeries;
    }
    if (barSeries == 0 || m_depth == 0)
        return {};
    // Earlier bar series stand further back. Two of them in a depth of 20: the first takes 10 to
    // 20, the second 0 to 10.
    const int fromFront = barSeries - 1 - order;
    return {m_depth * fromFront / barSeries, m_depth * (fromFront + 1) / barSeries};
}

int ChartMapping::barWidth(int s) const
{
    const AxisRange &range = m_model.bottomAxis().range;
    // Whole positions on the axis, both ends counted: 0 to 79 makes 80. On 800 pixels each has 10,
    // and a bar of 70 percent is 7 wide.
    const double places = std::max(1.0, std::floor(spanOf(range)) + 1);
    const double width =
        (axisEndX() - axisStartX()) / places * m_model.series(s).barWidthPercent / 100.0;
    return std::max(1, int(std::lround(width)));
}

QRect ChartMapping::barRect(int s, int index) const
{
    const ChartSeries &series = m_model.series(s);
    if (index < 0 || index >= series.points.size())
        return {};
    const int floorY = yForValue(m_model.leftAxis().range.min);
    // A value above the range is cut off at the plot's top; one at or below the minimum leaves no
    // height and gives an empty rectangle.
    const int topY = std::max(yForValue(series.points[index].value), m_plot.top());
    if (topY >= floorY)
        return {};
    const int width = barWidth(s);
    const int left = xForValue(index) - width / 2;
    // Both corners belong to a QRect, hence the - 1: a bar 7 wide around x 200 covers 197 to 203.
    return QRect(QPoint(left, topY), QPoint(left + width - 1, floorY));
}

QRect ChartMapping::barFace(int s, int index) const
{
    // Shifting an empty rectangle leaves it empty, which barAt relies on.
    const int z = barSlot(s).front;
    return barRect(s, index).translated(z, -z);
}

QPoint ChartMapping::barValuePoint(int s, int index) const
{
    const int z = barSlot(s).front;
    // An index without a point uses the range minimum, which puts the result on the floor.
    const double value = index >= 0 && index < m_model.series(s).points.size()
                             ? m_model.series(s).points[index].value
                             : m_model.leftAxis().range.min;
    return QPoint(xForValue(index) + z, yForValue(value) - z);
}

std::optional<int> ChartMapping::barAt(int s, const QPoint &pixel) const
{
    // The series number is checked before series(s) is called with it.
    if (s < 0 || s >= m_model.seriesCount() || !m_plot.contains(pixel))
        return std::nullopt;
    const int nearest = int(std::lround(bottomValueAt(pixel.x())));
    // Neighbours too: a wide bar reaches past the middle between two channels.
    for (int index : {nearest, nearest - 1, nearest + 1}) {
        const QRect bar = barFace(s, index);
        // One more pixel on each side counts as a hit, so a bar 1 pixel wide can be picked over 3.
        if (!bar.isEmpty() && bar.adjusted(-1, 0, 1, 0).contains(pixel))
            return index;
    }
    return std::nullopt;
}

std::optional<int> ChartMapping::areaPointAt(int s, const QPoint &pixel) const
{
    if (s < 0 || s >= m_model.seriesCount() || !m_plot.contains(pixel))
        return std::nullopt;
    const ChartSeries &series = m_model.series(s);
    const AxisRange &range = m_model.bottomAxis().range;
    const int index = int(std::lround(bottomValueAt(pixel.x())));
    // Rounding can reach a point just outside the shown range: with a minimum of 9.4, a pixel at
    // 9.4 rounds to 9, which is refused because 10 is the first point inside.
    if (index < 0 || index >= series.points.size() || index < std::ceil(range.min) ||
        index > std::floor(range.max))
        return std::nullopt;
    const int pointY = yForValue(series.points[index].value);
    // Anywhere below the point is inside the area; above it 3 pixels are allowed, so for a point
    // at y 100 a click at 97 counts and one at 96 does not.
    if (pixel.y() < pointY - AreaClickTolerance)
        return std::nullopt;
    return index;
}
