/*
 * Draws one-pixel lines by filling or stroking, depending on the paint engine, transforms and
 * antialiasing. The device test is also what lets the renderer use its kept frame.
 */
#include "chart/ChartStraightLines.h"

#include <QPaintEngine>

#include <algorithm>

bool isUnscaledRaster(const QPainter &painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

namespace {

bool canFill(const QPainter &painter)
{
    return isUnscaledRaster(painter) && !painter.testRenderHint(QPainter::Antialiasing) &&
           painter.worldTransform().type() <= QTransform::TxTranslate;
}

QRect pixelsOf(const QLine &line)
{
    // QRect includes both corners, so x from 3 to 7 is five pixels wide. A slanted line would fill
    // its whole bounding box.
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

} // namespace

void drawStraightLines(QPainter &painter, const QList<QLine> &lines, const QColor &colour)
{
    if (!canFill(painter)) {
        painter.setPen(QPen(colour, 1));
        painter.drawLines(lines);
        return;
    }
    for (const QLine &line : lines)
        painter.fillRect(pixelsOf(line), colour);
}
