/*
 * Turns paint and mouse events into work on one chart model. A press starts a pan or a zoom drag,
 * moves track whether the pointer has left the click range, and the release decides between a
 * click, a zoom and an undo. Model changes schedule a repaint, and screen and image output share
 * one render path.
 */
#include "ChartView.h"

#include "chart/ChartZoom.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A press that moves less than this is a click, not a drag.
constexpr int DragThreshold = 4;

} // namespace

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    setFixedSize(850, 420);
    setFocusPolicy(Qt::ClickFocus);
    // Qt does not erase the background before a paint, so render has to cover the whole widget or
    // old pixels stay visible.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_model, &ChartModel::changed, this, qOverload<>(&QWidget::update));
}

void ChartView::render(QPainter &painter, const QRect &bounds) const
{
    renderChart(painter, bounds, m_model, m_overlay, &m_cache);
}

QImage ChartView::renderImage() const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    render(painter, image.rect());
    return image;
}

void ChartView::zoomPercent(double percent)
{
    ::zoomPercent(m_model, percent);
    emit zoomed();
}

void ChartView::undoZoom()
{
    m_model.undoZoom();
    emit zoomUndone();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter, rect());
    if (m_drag == Drag::Zoom && m_moved) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_pressAt, m_dragAt).normalized());
    }
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    const bool pan =
        event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && event->modifiers() & Qt::ControlModifier);
    if (pan)
        m_drag = Drag::Pan;
    else if (event->button() == Qt::LeftButton)
        m_drag = Drag::Zoom;
    else
        return QWidget::mousePressEvent(event);
    m_pressAt = m_dragAt = event->position().toPoint();
    m_moved = false;
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == Drag::None)
        return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    // The distance is |dx| + |dy|: a move by 2 and 2 pixels gives 4 and counts as a drag. The flag
    // holds until the next press, so coming back to the start does not turn a drag into a click.
    if ((at - m_pressAt).manhattanLength() >= DragThreshold)
        m_moved = true;
    // Each step pans by the distance since the last event, so m_dragAt is updated only after it:
    // from x 100 to 107 pans by 7.
    if (m_drag == Drag::Pan && m_moved)
        panPixels(m_model, mapping(), at.x() - m_dragAt.x());
    m_dragAt = at;
    if (m_drag == Drag::Zoom)
        update();
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    const Drag drag = m_drag;
    m_drag = Drag::None;
    if (drag == Drag::None)
        return QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // The distance is tested again because the release may lie elsewhere than the last move event.
    if (!m_moved && (at - m_pressAt).manhattanLength() < DragThreshold)
        clickAt(m_pressAt);
    else if (drag == Drag::Zoom)
        finishZoomDrag(at);
    update();
}

void ChartView::clickAt(const QPoint &pixel)
{
    const ChartMapping map = mapping();
    // The series drawn last stands in front and takes the click first.
    for (int s = m_model.seriesCount() - 1; s >= 0; --s) {
        const auto index = m_model.series(s).kind == SeriesKind::Bar ? map.barAt(s, pixel)
                                                                     : map.areaPointAt(s, pixel);
        if (index) {
            emit seriesClicked(s, *index);
            return;
        }
    }
}

void ChartView::finishZoomDrag(const QPoint &end)
{
    // Both directions must grow: from (100, 50) a release at (200, 150) zooms, one at (200, 40)
    // undoes.
    if (end.x() > m_pressAt.x() && end.y() > m_pressAt.y()) {
        zoomToPixels(m_model, mapping(), QRect(m_pressAt, end));
        emit zoomed();
    } else {
        undoZoom();
    }
}
