/*
 * Replays a Windows metafile on a QPainter. fromBytes() checks the header, walks the records once
 * to find the window, meaning the range of coordinates the drawing covers, and keeps the bytes
 * with the offset of the first record. draw() sets up a transform from that window to the target
 * and runs a new Player over the same records. Player mirrors a GDI device context: create records
 * fill an object table, select records copy an object from it into the current state, and shape
 * and text records paint with that state. Records it does not handle are skipped.
 */
#include "WmfPicture.h"

#include "platform/TextEncoding.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <uwmf.h>

#include <cstring>
#include <variant>
#include <vector>

namespace {

QColor colour(const U_COLORREF &c)
{
    return QColor(c.Red, c.Green, c.Blue);
}

struct FontObject
{
    QFont font;
    double angle = 0; // degrees, counter-clockwise
    bool shiftJis = false;
};

using GdiObject = std::variant<std::monostate, QPen, QBrush, FontObject>;

// The state that a SAVEDC record stores and RESTOREDC brings back. It holds copies of the selected
// objects, so deleting one from the table leaves the current pen, brush or font as it is.
struct DeviceContext
{
    QPen pen{Qt::black};
    QBrush brush{Qt::white};
    FontObject font;
    QColor textColour{Qt::black};
    uint16_t textAlign = 0;
};

QPolygonF polygonFrom(const char *data, uint16_t count)
{
    QPolygonF polygon;
    polygon.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        U_POINT16 p;
        std::memcpy(&p, data + i * sizeof(U_POINT16), sizeof p);
        polygon << QPointF(p.x, p.y);
    }
    return polygon;
}

QRectF rectFrom(const U_RECT16 &r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// Plays the records of one metafile; the painter's transform maps the metafile's window.
class Player
{
public:
    explicit Player(QPainter &painter) : m_painter(painter) {}

    void play(const char *record, const char *end);

private:
    void create(const GdiObject &object);
    void select(uint16_t index);
    void text(const char *record);
    void apply();

    QPainter &m_painter;
    std::vector<GdiObject> m_objects;
    DeviceContext m_dc;
    std::vector<DeviceContext> m_saved;
};

// Records name objects by slot number, so the order of filling matters: with slots 0 to 2 in use
// and 1 deleted, the next object goes into 1, and the one after that into a new slot 3.
void Player::create(const GdiObject &object)
{
    // A new object takes the lowest free slot of the object table.
    for (GdiObject &slot : m_objects) {
        if (std::holds_alternative<std::monostate>(slot)) {
            slot = object;
            return;
        }
    }
    m_objects.push_back(object);
}

void Player::select(uint16_t index)
{
    if (index >= m_objects.size())
        return;
    const GdiObject &object = m_objects[index];
    if (const auto *pen = std::get_if<QPen>(&object))
        m_dc.pen = *pen;
    else if (const auto *brush = std::get_if<QBrush>(&object))
        m_dc.brush = *brush;
    else if (const auto *font = std::get_if<FontObject>(&object))
        m_dc.font = *font;
    apply();
}

// Font and text colour are left out, as text() sets them itself for each string.
void Player::apply()
{
    m_painter.setPen(m_dc.pen);
    m_painter.setBrush(m_dc.brush);
}

QPen penFrom(const U_PEN &pen)
{
    if ((pen.Style & 0xF) == U_PS_NULL)
        return QPen(Qt::NoPen);
    uint32_t width = 0;
    std::memcpy(&width, pen.Widthw, sizeof width);
    // The low 16 bits are the width; 0 becomes 1, since a QPen of width 0 would stay one pixel
    // wide at every scale.
    QPen qpen(colour(pen.Color), std::max<uint32_t>(1, width & 0xFFFF));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    return qpen;
}

QBrush brushFrom(const char *data)
{
    U_WLOGBRUSH brush;
    std::memcpy(&brush, data, sizeof brush);
    if (brush.Style != U_BS_SOLID)
        return QBrush(Qt::NoBrush);
    return QBrush(colour(brush.Color));
}

FontObject fontFrom(const char *data, const char *end)
{
    U_FONT header;
    const size_t fixed = offsetof(U_FONT, FaceName);
    std::memcpy(&header, data, fixed);
    const char *face = data + fixed;
    const size_t faceLength = strnlen(face, std::min<size_t>(U_LF_FACESIZE, end - face));
    FontObject object;
    object.shiftJis = header.CharSet == U_SHIFTJIS_CHARSET;
    const QByteArray faceBytes(face, qsizetype(faceLength));
    object.font.setFamily(object.shiftJis ? TextEncoding::fromCp932(faceBytes)
                                          : QString::fromLatin1(faceBytes));
    // The height may be negative in a metafile, -12 giving 12 pixels here; 0 is raised to 1
    // because Qt accepts only pixel sizes above 0.
    object.font.setPixelSize(std::max(1, std::abs(int(header.Height))));
    object.font.setBold(header.Weight >= U_FW_BOLD);
    object.font.setItalic(header.Italic != 0);
    // Escapement counts tenths of a degree: 900 is 90 degrees.
    object.angle = header.Escapement / 10.0;
    return object;
}

void Player::text(const char *record)
{
    U_POINT16 at;
    int16_t length = 0;
    uint16_t options = 0;
    const char *string = nullptr;
    const int16_t *dx = nullptr;
    U_RECT16 clip;
    if (!U_WMREXTTEXTOUT_get(record, &at, &length, &options, &string, &dx, &clip) || length <= 0)
        return;
    const QByteArray bytes(string, length);
    const QString text =
        m_dc.font.shiftJis ? TextEncoding::fromCp932(bytes) : QString::fromLatin1(bytes);
    const QFontMetricsF metrics(m_dc.font.font);
    double y = 0;
    // drawText() starts at the baseline, so y is the way from the aligned edge to it. The flags
    // share bits (U_TA_BASELINE is 24 and contains U_TA_BOTTOM, 8; U_TA_CENTER is 6 and contains
    // U_TA_RIGHT, 2), so the wider one is compared in full and tested first.
    if ((m_dc.textAlign & U_TA_BASELINE) == U_TA_BASELINE)
        y = 0;
    else if (m_dc.textAlign & U_TA_BOTTOM)
        y = -metrics.descent();
    else
        y = metrics.ascent();
    double x = 0;
    if ((m_dc.textAlign & U_TA_CENTER) == U_TA_CENTER)
        x = -metrics.horizontalAdvance(text) / 2;
    else if (m_dc.textAlign & U_TA_RIGHT)
        x = -metrics.horizontalAdvance(text);
    m_painter.save();
    // Moving the origin to the reference point first makes the text turn about that point; the
    // angle's sign flips because Qt's rotate() turns clockwise.
    m_painter.translate(at.x, at.y);
    m_painter.rotate(-m_dc.font.angle);
    m_painter.setFont(m_dc.font.font);
    m_painter.setPen(m_dc.textColour);
    m_painter.drawText(QPointF(x, y), text);
    m_painter.restore();
}

void Player::play(const char *record, const char *end)
{
    while (record < end) {
        const size_t size = U_WMRRECSAFE_get(record, end);
        // A record that does not fit in the rest of the data reports size 0 and ends the replay;
        // what was drawn before stays.
        if (size == 0)
            return;
        switch (U_WMRTYPE(record)) {
        case U_WMR_EOF:
            return;
        case U_WMR_CREATEPENINDIRECT: {
            U_PEN pen;
            if (U_WMRCREATEPENINDIRECT_get(record, &pen))
                create(penFrom(pen));
            break;
        }
        case U_WMR_CREATEBRUSHINDIRECT: {
            const char *brush = nullptr;
            if (U_WMRCREATEBRUSHINDIRECT_get(record, &brush))
                create(brushFrom(brush));
            break;
        }
        case U_WMR_CREATEFONTINDIRECT: {
            const char *font = nullptr;
            if (U_WMRCREATEFONTINDIRECT_get(record, &font))
                create(fontFrom(font, record + size));
            break;
        }
        case U_WMR_DELETEOBJECT: {
            uint16_t index = 0;
            // The slot is emptied, not erased, so the numbers of the objects behind it stay valid.
            if (U_WMRDELETEOBJECT_get(record, &index) && index < m_objects.size())
                m_objects[index] = std::monostate{};
            break;
        }
        case U_WMR_SELECTOBJECT: {
            uint16_t index = 0;
            if (U_WMRSELECTOBJECT_get(record, &index))
                select(index);
            break;
        }
        case U_WMR_SETTEXTCOLOR: {
            U_COLORREF c;
            if (U_WMRSETTEXTCOLOR_get(record, &c))
                m_dc.textColour = colour(c);
            break;
        }
        case U_WMR_SETTEXTALIGN: {
            uint16_t align = 0;
            if (U_WMRSETTEXTALIGN_get(record, &align))
                m_dc.textAlign = align;
            break;
        }
        case U_WMR_SAVEDC:
            m_painter.save();
            m_saved.push_back(m_dc);
            break;
        case U_WMR_RESTOREDC:
            // A restore without a stored state is ignored, or it would undo the save() made in
            // draw(), and with it the transform.
            if (!m_saved.empty()) {
                m_painter.restore();
                m_dc = m_saved.back();
                m_saved.pop_back();
                apply();
            }
            break;
        case U_WMR_INTERSECTCLIPRECT: {
            U_RECT16 r;
            if (U_WMRINTERSECTCLIPRECT_get(record, &r))
                m_painter.setClipRect(rectFrom(r), Qt::IntersectClip);
            break;
        }
        case U_WMR_POLYGON:
        case U_WMR_POLYLINE: {
            uint16_t count = 0;
            const char *data = nullptr;
            const bool polygon = U_WMRTYPE(record) == U_WMR_POLYGON;
            const int ok = polygon ? U_WMRPOLYGON_get(record, &count, &data)
                                   : U_WMRPOLYLINE_get(record, &count, &data);
            // The count comes from the file, so its points, 4 bytes each, must end within this
            // record before they are read.
            if (ok && data + count * sizeof(U_POINT16) <= record + size) {
                const QPolygonF points = polygonFrom(data, count);
                if (polygon)
                    m_painter.drawPolygon(points, Qt::WindingFill);
                else
                    m_painter.drawPolyline(points);
            }
            break;
        }
        case U_WMR_RECTANGLE: {
            U_RECT16 r;
            if (U_WMRRECTANGLE_get(record, &r))
                m_painter.drawRect(rectFrom(r));
            break;
        }
        case U_WMR_ELLIPSE: {
            U_RECT16 r;
            if (U_WMRELLIPSE_get(record, &r))
                m_painter.drawEllipse(rectFrom(r));
            break;
        }
        case U_WMR_EXTTEXTOUT:
            text(record);
            break;
        // Window records land here too: fromBytes() has already used them for the transform.
        default:
            break;
        }
        record += size;
    }
}

} // namespace

std::optional<WmfPicture> WmfPicture::fromBytes(const QByteArray &bytes)
{
    const char *start = bytes.constData();
    const char *end = start + bytes.size();
    U_WMRPLACEABLE placeable{};
    U_WMRHEADER header{};
    const int headerSize = wmfheader_get(start, end, &placeable, &header);
    if (headerSize <= 0)
        return std::nullopt;
    WmfPicture picture;
    picture.m_bytes = bytes;
    picture.m_firstRecord = headerSize;
    if (placeable.Key == 0x9AC6CDD7)
        picture.m_window = rectFrom(placeable.Dst);
    // The window records, when present, say what the drawing's coordinates cover.
    for (const char *record = start + headerSize; record < end;) {
        const size_t size = U_WMRRECSAFE_get(record, end);
        if (size == 0 || U_WMRTYPE(record) == U_WMR_EOF)
            break;
        U_POINT16 p;
        // A later record overrides the header's rectangle or an earlier record. Moving keeps the
        // size and resizing keeps the corner, so origin and extent may come in either order.
        if (U_WMRTYPE(record) == U_WMR_SETWINDOWORG && U_WMRSETWINDOWORG_get(record, &p))
            picture.m_window.moveTopLeft(QPointF(p.x, p.y));
        else if (U_WMRTYPE(record) == U_WMR_SETWINDOWEXT && U_WMRSETWINDOWEXT_get(record, &p))
            picture.m_window.setSize(QSizeF(p.x, p.y));
        record += size;
    }
    // Also keeps draw() from dividing by a zero width or height.
    if (picture.m_window.isEmpty())
        return std::nullopt;
    return picture;
}

void WmfPicture::draw(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // A point passes through these steps in reverse order. With a window of 1000 x 500 at (100,
    // 50) and a target of 500 x 250 at (0, 0), the point (300, 150) moves to (200, 100) and is
    // then halved to (100, 50).
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_window.width(), target.height() / m_window.height());
    painter.translate(-m_window.topLeft());
    Player player(painter);
    player.play(m_bytes.constData() + m_firstRecord, m_bytes.constData() + m_bytes.size());
    painter.restore();
}
