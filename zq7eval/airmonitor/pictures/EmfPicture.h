#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;

// An enhanced metafile shown through libemf2svg's SVG, drawn by Qt Svg.
class EmfPicture
{
public:
    // Empty when the bytes are not an enhanced metafile libemf2svg can read.
    static std::optional<EmfPicture> fromBytes(const QByteArray &bytes);

    QSize size() const;
    void draw(QPainter &painter, const QRectF &target) const;

private:
    std::shared_ptr<QSvgRenderer> m_renderer;
};
