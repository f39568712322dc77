/*
 * Turns zoom and pan requests into new axis ranges and hands them to ChartModel::zoomTo(). Each
 * function starts from the model's present ranges or from a mapping's pixel positions.
 */
#include "chart/ChartZoom.h"

#include <algorithm>

namespace {

AxisRange scaled(const AxisRange &range, double percent)
{
    const double centre = (range.min + range.max) / 2;
    // At 125 a range of 0 to 100 gets a half span of 40 and becomes 10 to 90.
    const double half = (range.max - range.min) / 2 * 100.0 / percent;
    return {centre - half, centre + half};
}

} // namespace

void zoomPercent(ChartModel &model, double percent)
{
    // Zero would divide by zero in scaled(), and a negative percent would swap the ends of the
    // range.
    if (percent <= 0)
        return;
    model.zoomTo(scaled(model.bottomAxis().range, percent),
                 scaled(model.leftAxis().range, percent));
}

void zoomToPixels(ChartModel &model, const ChartMapping &map, const QRect &dragged)
{
    const QRect r = dragged.normalized();
    const double x1 = map.bottomValueAt(r.left());
    const double x2 = map.bottomValueAt(r.right());
    // Pixel rows count downwards, so the bottom edge of the rectangle gives the lower value.
    const double y1 = map.leftValueAt(r.bottom());
    const double y2 = map.leftValueAt(r.top());
    if (x2 <= x1 || y2 <= y1)
        return;
    model.zoomTo({x1, x2}, {y1, y2});
}

void panPixels(ChartModel &model, const ChartMapping &map, int dx)
{
    // For a positive dx the shift is negative: the axis moves to lower values and the content goes
    // right.
    const double shift =
        map.bottomValueAt(map.axisStartX()) - map.bottomValueAt(map.axisStartX() + dx);
    const AxisRange &range = model.bottomAxis().range;
    model.zoomTo({range.min + shift, range.max + shift}, model.leftAxis().range);
}
