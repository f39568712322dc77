#pragma once

#include "metafile/MetafileRecorder.h"

#include <QBrush>
#include <QFont>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

// Turns QPainter's calls into metafile records: shapes become polygons, polylines and ellipses
// in device pixels, text stays text (with its font, size and angle), a linear gradient becomes
// bands of solid colour, and clipping is kept as a clip rectangle.
class MetafilePaintEngine final : public QPaintEngine
{
public:
    explicit MetafilePaintEngine(MetafileRecorder &recorder);

    bool begin(QPaintDevice *device) override;
    bool end() override;
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override;

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawRects(const QRectF *rects, int count) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPath(const QPainterPath &path) override;
    void drawTextItem(const QPointF &origin, const QTextItem &item) override;
    // Pictures have no place in a chart's vector drawing; they are not recorded.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    MetaPen metaPen() const;
    MetaBrush metaBrush() const;
    MetaFont metaFont(const QFont &font) const;
    void fillGradientPolygon(const QPolygonF &polygon);
    void recordShape(const QPolygonF &devicePolygon);
    void updateClip();

    MetafileRecorder &m_recorder;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};
