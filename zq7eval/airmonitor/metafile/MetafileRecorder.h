#pragma once

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What a metafile record stream needs to know of QPainter's state, in device pixels.
struct MetaPen
{
    QColor colour;
    int width = 1;
    bool visible = true;
    bool operator==(const MetaPen &) const = default;
};

struct MetaBrush
{
    QColor colour;
    bool visible = true;
    bool operator==(const MetaBrush &) const = default;
};

struct MetaFont
{
    QString family;
    int pixelHeight = 12; // character height, without the internal leading
    bool bold = false;
    bool italic = false;
    int angleTenths = 0; // counter-clockwise, in tenths of a degree
    bool operator==(const MetaFont &) const = default;
};

// One record stream (EMF or WMF) being written to a file. It keeps the selected pen, brush and
// font, so that a drawing creates a graphics object only when it changes, and selects them again
// after a clip change, which restores the device context they were selected into.
class MetafileRecorder
{
public:
    virtual ~MetafileRecorder() = default;

    virtual bool begin(const QString &path, const QSize &size) = 0;
    // Writes the end record and the file; false when the file could not be written.
    virtual bool finish() = 0;

    void polygon(const QPolygon &points, const MetaPen &pen, const MetaBrush &brush);
    void polyline(const QPolygon &points, const MetaPen &pen);
    void ellipse(const QRect &box, const MetaPen &pen, const MetaBrush &brush);
    // Advances: one per character of text, in pixels along the baseline.
    void text(const QPoint &baselineStart, const QString &text, const std::vector<int> &advances,
              const MetaFont &font, const QColor &colour);
    void clip(const std::optional<QRect> &rect);

protected:
    virtual void selectPen(const MetaPen &pen) = 0;
    virtual void selectBrush(const MetaBrush &brush) = 0;
    virtual void selectFont(const MetaFont &font) = 0;
    virtual void writeTextColour(const QColor &colour) = 0;
    virtual void writePolygon(const QPolygon &points) = 0;
    virtual void writePolyline(const QPolygon &points) = 0;
    virtual void writeEllipse(const QRect &box) = 0;
    virtual void writeText(const QPoint &baselineStart, const QString &text,
                           const std::vector<int> &advances) = 0;
    // Restores the saved device context (dropping the selections), saves it again, then
    // intersects the clip with rect when there is one.
    virtual void writeClip(const std::optional<QRect> &rect) = 0;

private:
    void use(const MetaPen &pen);
    void use(const MetaBrush &brush);
    void use(const MetaFont &font);

    std::optional<MetaPen> m_pen;
    std::optional<MetaBrush> m_brush;
    std::optional<MetaFont> m_font;
    std::optional<QColor> m_textColour;
};
