#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QPainter>

// True for a pixel device drawn without scaling or rotation: what is drawn there lands on whole
// pixels exactly as given.
bool isUnscaledRaster(const QPainter &painter);

// Horizontal and vertical one-pixel lines, ends included. On an unscaled pixel device without
// antialiasing they are filled as one-pixel rectangles: the raster engine fills far faster than
// it strokes, and the pixels are the same. Elsewhere (printers, vector outputs) they stay lines.
void drawStraightLines(QPainter &painter, const QList<QLine> &lines, const QColor &colour);
