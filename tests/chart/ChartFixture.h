#pragma once

#include "chart/ChartModel.h"

// A chart like the Air monitor's: level axis -140 .. -60, bottom axis over 4 % .. 96 %.
inline void setUpLevelChart(ChartModel &model, AxisRange bottom, double gridIncrement = 1)
{
    ChartAxis left;
    left.range = {-140, -60};
    left.increment = 10;
    left.minorTicks = 4;
    model.setLeftAxis(left);
    ChartAxis axis;
    axis.range = bottom;
    axis.increment = gridIncrement;
    axis.startPercent = 4;
    axis.endPercent = 96;
    model.setBottomAxis(axis);
}
