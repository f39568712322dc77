/*
 * Turns an axis range and increment into the values where labels and ticks stand. Each list comes
 * from multiplesInRange(), so values are multiples of the step counted from zero, not from the
 * start of the range.
 */
#include "chart/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace {

// A range with millions of labels would stall drawing; no axis here needs more than this.
constexpr int MaxValues = 10000;

QList<double> multiplesInRange(const AxisRange &range, double step)
{
    QList<double> values;
    if (step <= 0 || range.max < range.min)
        return values;
    // The small tolerance keeps a value on the border despite rounding. Range 3..20 with step 5
    // starts at k = 1 and gives 5, 10, 15, 20.
    const double first = std::ceil(range.min / step - 1e-9);
    for (double k = first; k * step <= range.max + 1e-9 && values.size() < MaxValues; ++k)
        values << k * step;
    return values;
}

} // namespace

QList<double> majorValues(const ChartAxis &axis)
{
    return multiplesInRange(axis.range, axis.increment);
}

QList<double> minorValues(const ChartAxis &axis)
{
    QList<double> values;
    if (axis.minorTicks <= 0 || axis.increment <= 0)
        return values;
    const double minorStep = axis.increment / (axis.minorTicks + 1);
    for (double value : multiplesInRange(axis.range, minorStep)) {
        // This is the signed distance to the nearest major. With increment 10 and four minor ticks
        // the step is 2: 8 gives -2 and stays, 10 gives 0 and is dropped.
        const double inMajor = std::remainder(value, axis.increment);
        if (std::abs(inMajor) > minorStep / 2)
            values << value;
    }
    return values;
}

QList<double> labelValues(const ChartAxis &axis, const ChartMapping &map,
                          const QFontMetrics &metrics)
{
    const double span = axis.range.max - axis.range.min;
    const int length = map.axisEndX() - map.axisStartX();
    if (axis.increment <= 0 || span <= 0 || length <= 0)
        return multiplesInRange(axis.range, axis.increment);
    const int widest = std::max(metrics.horizontalAdvance(axis.label(axis.range.min)),
                                metrics.horizontalAdvance(axis.label(axis.range.max)));
    const double pixelsPerUnit = length / span;
    double step = axis.increment;
    const double factors[] = {2, 2.5, 2};
    // At 4 pixels per unit and a widest label of 20, steps 1, 2 and 5 fall short of 28 pixels, so
    // 10 is used.
    for (int i = 0; step * pixelsPerUnit < widest + 8 && i < 60; ++i)
        step *= factors[i % 3];
    return multiplesInRange(axis.range, std::max(step, axis.increment));
}
