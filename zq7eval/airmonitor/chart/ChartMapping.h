#pragma once

#include "chart/ChartModel.h"

#include <QPoint>
#include <QRect>

#include <optional>

// Where things of one chart land in pixels when it is drawn into a given rectangle. The
// renderer, the after-draw overlays and the click hit test all use this one mapping.
class ChartMapping
{
public:
    ChartMapping(const ChartModel &model, const QRect &bounds);

    const QRect &bounds() const { return m_bounds; }
    // The front plane of the plot: series, axes and overlays are drawn against it.
    const QRect &plotRect() const { return m_plot; }
    int depth() const { return m_depth; }
    int titleLineHeight() const { return m_lineHeight; }

    int xForValue(double value) const;
    int yForValue(double value) const;
    double bottomValueAt(int x) const;
    double leftValueAt(int y) const;
    // Left and right end of the bottom axis.
    int axisStartX() const;
    int axisEndX() const;

    // The part of the depth a bar series stands in, as offsets from the front plane: the
    // series drawn first stands at the back.
    struct DepthSlot
    {
        int front = 0;
        int back = 0;
    };
    DepthSlot barSlot(int s) const;
    // Front face of a bar, before the depth offset; empty when the bar has no height.
    QRect barRect(int s, int index) const;
    // The front face as drawn: moved back and up to the series' place in the depth.
    QRect barFace(int s, int index) const;
    // Where the bar's value lies on its drawn face: the middle of its top edge. The marker
    // lines go through it, so that they meet the bar in the 3-D view as in the flat one.
    QPoint barValuePoint(int s, int index) const;
    int barWidth(int s) const;

    // Point index under a pixel, for a click.
    std::optional<int> barAt(int s, const QPoint &pixel) const;
    std::optional<int> areaPointAt(int s, const QPoint &pixel) const;

private:
    const ChartModel &m_model;
    QRect m_bounds;
    QRect m_plot;
    int m_depth = 0;
    int m_lineHeight = 0;
};
