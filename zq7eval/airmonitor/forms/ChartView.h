#pragma once

#include "chart/ChartModel.h"
#include "chart/ChartRenderer.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

// A chart on screen. It paints through the chart layer's renderer, turns a click into the
// point under the mouse, zooms by dragging with the left button (to the lower right: zoom to
// the rectangle; to the upper left: undo) and pans horizontally by dragging with the middle
// button or with Ctrl and the left button.
class ChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartView(QWidget *parent = nullptr);

    ChartModel &model() { return m_model; }
    const ChartModel &model() const { return m_model; }
    ChartMapping mapping() const { return ChartMapping(m_model, rect()); }

    // Runs after every drawing of the chart, on screen and off it.
    void setOverlay(const ChartOverlay &overlay) { m_overlay = overlay; }
    // The whole chart with its overlay, as the screen shows it, into any painter.
    void render(QPainter &painter, const QRect &bounds) const;
    QImage renderImage() const;

    // Zoom steps from menus; each reports zoomed() or zoomUndone() as a drag does.
    void zoomPercent(double percent);
    void undoZoom();

signals:
    void seriesClicked(int series, int index);
    void zoomed();
    void zoomUndone();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag
    {
        None,
        Zoom,
        Pan
    };
    void clickAt(const QPoint &pixel);
    void finishZoomDrag(const QPoint &end);

    ChartModel m_model;
    ChartOverlay m_overlay;
    mutable ChartRenderCache m_cache;
    Drag m_drag = Drag::None;
    QPoint m_pressAt;
    QPoint m_dragAt;
    bool m_moved = false;
};
