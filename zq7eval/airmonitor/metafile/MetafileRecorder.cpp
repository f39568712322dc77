/*
 * Filters drawing calls before they reach a concrete format. Each call first passes its pen, brush
 * or font to use(), which calls the virtual select method only when the value differs from the
 * cached one, and then writes the shape or text. A clip change empties the caches, so the next
 * call selects everything it needs again.
 */
#include "MetafileRecorder.h"

void MetafileRecorder::polygon(const QPolygon &points, const MetaPen &pen, const MetaBrush &brush)
{
    if (points.size() < 2)
        return;
    use(pen);
    use(brush);
    writePolygon(points);
}

void MetafileRecorder::polyline(const QPolygon &points, const MetaPen &pen)
{
    // An invisible pen leaves a polyline nothing to show, whereas a polygon may still have its
    // fill.
    if (points.size() < 2 || !pen.visible)
        return;
    use(pen);
    writePolyline(points);
}

void MetafileRecorder::ellipse(const QRect &box, const MetaPen &pen, const MetaBrush &brush)
{
    use(pen);
    use(brush);
    writeEllipse(box);
}

void MetafileRecorder::text(const QPoint &baselineStart, const QString &text,
                            const std::vector<int> &advances, const MetaFont &font,
                            const QColor &colour)
{
    if (text.isEmpty())
        return;
    use(font);
    // An empty optional differs from every colour, so the first text after a clip writes its
    // colour.
    if (m_textColour != colour) {
        writeTextColour(colour);
        m_textColour = colour;
    }
    writeText(baselineStart, text, advances);
}

void MetafileRecorder::clip(const std::optional<QRect> &rect)
{
    writeClip(rect);
    // Restoring the device context dropped every selection and the text colour.
    m_pen.reset();
    m_brush.reset();
    m_font.reset();
    m_textColour.reset();
}

void MetafileRecorder::use(const MetaPen &pen)
{
    if (m_pen == pen)
        return;
    selectPen(pen);
    m_pen = pen;
}

void MetafileRecorder::use(const MetaBrush &brush)
{
    if (m_brush == brush)
        return;
    selectBrush(brush);
    m_brush = brush;
}

void MetafileRecorder::use(const MetaFont &font)
{
    if (m_font == font)
        return;
    selectFont(font);
    m_font = font;
}
