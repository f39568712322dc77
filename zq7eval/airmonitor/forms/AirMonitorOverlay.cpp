/*
 * Draws the threshold, centre and marker lines straight onto a chart's painter, using the mapping
 * to turn values into pixels. Each function sets its own pen through usePen() and leaves it set on
 * the painter.
 */
#include "AirMonitorOverlay.h"

#include <cmath>

namespace AirMonitorOverlay {

namespace {

void usePen(QPainter &painter, const QColor &colour)
{
    // Without antialiasing a one-pixel line stays sharp instead of spreading over neighbouring
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
}

} // namespace

void drawThresholdLine(QPainter &painter, const ChartMapping &map, double threshold,
                       const QColor &colour)
{
    const QRect plot = map.plotRect();
    // Only the line is rounded: at a threshold of -90.4 it stands at -90, while the bars are still
    // compared with -90.4.
    const int y = map.yForValue(std::nearbyint(threshold));
    usePen(painter, colour);
    painter.drawLine(plot.left(), y, plot.right(), y);
}

void drawCentre(QPainter &painter, const ChartMapping &map, bool fullLine, const QColor &colour)
{
    const QRect plot = map.plotRect();
    const int x = (plot.left() + plot.right()) / 2;
    usePen(painter, colour);
    if (fullLine) {
        painter.drawLine(x, plot.top(), x, plot.bottom());
        return;
    }
    // Each caret is two strokes that start 3 pixels either side of the centre and meet 8 pixels
    // into the plot.
    painter.drawLine(x + 3, plot.top(), x, plot.top() + 8);
    painter.drawLine(x - 3, plot.top(), x, plot.top() + 8);
    painter.drawLine(x + 3, plot.bottom(), x, plot.bottom() - 8);
    painter.drawLine(x - 3, plot.bottom(), x, plot.bottom() - 8);
}

void drawMarkerLines(QPainter &painter, const ChartMapping &map, const QPoint &at,
                     const QColor &colour)
{
    const QRect plot = map.plotRect();
    usePen(painter, colour);
    painter.drawLine(at.x(), plot.top(), at.x(), plot.bottom());
    painter.drawLine(plot.left(), at.y(), plot.right(), at.y());
}

} // namespace AirMonitorOverlay
