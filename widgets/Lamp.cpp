/*
 * Draws a round lamp with a radial glow and wraps it in a widget that repaints when its state
 * changes. The drawing is a free function, so other widgets can paint the same lamp.
 */
#include "widgets/Lamp.h"

#include <QPainter>
#include <QRadialGradient>

void paintLamp(QPainter &painter, const QRectF &rect, const QColor &onColour, bool on)
{
    // A dark lamp keeps its hue at a quarter of the brightness.
    const QColor base = on ? onColour : onColour.darker(400);
    QRadialGradient glow(rect.center() - QPointF(rect.width() / 5, rect.height() / 5),
                         rect.width() / 1.4);
    glow.setColorAt(0, on ? base.lighter(170) : base.lighter(130));
    glow.setColorAt(1, base);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(glow);
    // Half a pixel inward on each side keeps the one-pixel outline inside the rectangle.
    painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

Lamp::Lamp(QWidget *parent, QColor onColour) : QWidget(parent), m_onColour(onColour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Lamp::setStatus(bool on)
{
    // Setting the same state again neither repaints nor emits.
    if (m_status == on)
        return;
    m_status = on;
    update();
    emit statusChanged(on);
}

void Lamp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = qMin(width(), height());
    paintLamp(painter, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side),
              m_onColour, m_status);
}
