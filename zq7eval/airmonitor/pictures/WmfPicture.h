#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <optional>

class QPainter;

// A Windows metafile (placeable or not) played back through QPainter: pens, brushes, fonts,
// polygons, polylines, rectangles, ellipses, text (Windows-31J for the Shift-JIS character set)
// and clip rectangles. Records it does not know are passed over.
class WmfPicture
{
public:
    // Empty when the bytes are not a Windows metafile.
    static std::optional<WmfPicture> fromBytes(const QByteArray &bytes);

    QSize size() const { return m_window.size().toSize(); }
    void draw(QPainter &painter, const QRectF &target) const;

private:
    QByteArray m_bytes;
    qsizetype m_firstRecord = 0;
    QRectF m_window;
};
