/*
 * Writes the recorder's calls as WMF records into a libUEMF track held in memory. begin creates
 * the track and handle table, writes the header and window, and saves the device context; the
 * select and write methods then append records, and finish closes the stream and frees both
 * structures. A failed record does not stop the drawing: it sets m_failed, which makes finish
 * return false. Colours, points and rectangles pass through the small converters at the top.
 */
#include "WmfRecorder.h"

#include "platform/TextEncoding.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr unsigned ScreenDpi = 96;

U_COLORREF colourRef(const QColor &c)
{
    return colorref3_set(c.red(), c.green(), c.blue());
}

int16_t clamp16(int v)
{
    // WMF coordinates are signed 16-bit values. Clamping turns 40000 into 32767, where a plain
    // cast would wrap it to -25536.
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

U_POINT16 point16(int x, int y)
{
    return point16_set(clamp16(x), clamp16(y));
}

U_RECT16 rect16(const QRect &r)
{
    // QRect::right() is one less than left plus width: left 10 and width 30 must end at 40, not
    // 39.
    return U_RECT16_set(point16(r.left(), r.top()),
                        point16(r.left() + r.width(), r.top() + r.height()));
}

std::vector<U_POINT16> points16(const QPolygon &points)
{
    std::vector<U_POINT16> out;
    out.reserve(points.size());
    for (const QPoint &p : points)
        out.push_back(point16(p.x(), p.y()));
    return out;
}

} // namespace

WmfRecorder::~WmfRecorder()
{
    release();
}

void WmfRecorder::release()
{
    // Runs after a failed start, in finish and in the destructor; the null checks and resets make
    // a second call do nothing.
    if (m_track)
        wmf_free(&m_track);
    if (m_handles)
        wmf_htable_free(&m_handles);
    m_track = nullptr;
    m_handles = nullptr;
}

bool WmfRecorder::begin(const QString &path, const QSize &size)
{
    const QByteArray name = QFile::encodeName(path);
    if (wmf_start(name.constData(), 1 << 20, 1 << 18, &m_track) != 0 || !m_track ||
        wmf_htable_create(128, 128, &m_handles) != 0) {
        release();
        return false;
    }
    // The header takes the size in inches: 960 pixels at 96 dpi are 10 inches. With the same
    // figure as units per inch, one logical unit is one pixel.
    U_PAIRF inches{float(size.width()) / ScreenDpi, float(size.height()) / ScreenDpi};
    char *header = U_WMRHEADER_set(&inches, ScreenDpi);
    if (!header || wmf_header_append(reinterpret_cast<U_METARECORD *>(header), m_track, 1) != 0)
        m_failed = true;
    append(U_WMRSETWINDOWORG_set(point16(0, 0)));
    append(U_WMRSETWINDOWEXT_set(point16(size.width(), size.height())));
    // Comes after the window records, so that the saved state contains them and every later
    // restore keeps the mapping.
    append(U_WMRSAVEDC_set());
    writeDeviceDefaults();
    return !m_failed;
}

bool WmfRecorder::finish()
{
    if (!m_track)
        return false;
    append(U_WMRRESTOREDC_set(-1));
    append(U_WMREOF_set());
    const bool ok = !m_failed && wmf_finish(m_track) == 0;
    release();
    return ok;
}

// Written again after every restore: some readers reset them with the device context.
void WmfRecorder::writeDeviceDefaults()
{
    append(U_WMRSETBKMODE_set(U_TRANSPARENT));
    append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    append(U_WMRSETPOLYFILLMODE_set(U_WINDING));
}

void WmfRecorder::append(char *record)
{
    // A null record counts as a failure too. The last argument makes libUEMF free the record, so
    // callers must not use it afterwards.
    if (!record || wmf_append(reinterpret_cast<U_METARECORD *>(record), m_track, 1) != 0)
        m_failed = true;
}

void WmfRecorder::replaceObject(std::optional<uint32_t> &handle, char *createRecord,
                                uint32_t newHandle)
{
    // The new object is created and selected before the old one is deleted, so an object is never
    // deleted while it is still selected. The first call for a kind has no old handle to delete.
    append(createRecord);
    append(wselectobject_set(newHandle, m_handles));
    if (handle)
        append(wdeleteobject_set(&*handle, m_handles));
    handle = newHandle;
}

void WmfRecorder::selectPen(const MetaPen &pen)
{
    uint32_t handle = 0;
    // A null pen is still created and selected; otherwise the previous pen would go on outlining
    // the shapes.
    const U_PEN logPen = U_PEN_set(pen.visible ? U_PS_SOLID : U_PS_NULL,
                                   uint16_t(std::max(1, pen.width)), colourRef(pen.colour));
    char *record = wcreatepenindirect_set(&handle, m_handles, logPen);
    replaceObject(m_pen, record, handle);
}

void WmfRecorder::selectBrush(const MetaBrush &brush)
{
    uint32_t handle = 0;
    const U_WLOGBRUSH logBrush =
        U_WLOGBRUSH_set(brush.visible ? U_BS_SOLID : U_BS_NULL, colourRef(brush.colour), 0);
    char *record = wcreatebrushindirect_set(&handle, m_handles, logBrush);
    replaceObject(m_brush, record, handle);
}

void WmfRecorder::selectFont(const MetaFont &font)
{
    QByteArray face = TextEncoding::toCp932(font.family).left(U_LF_FACESIZE - 1);
    // A negative height means character height rather than cell height. The angle is given twice,
    // for the line of text and for the single characters.
    U_FONT *logFont = U_FONT_set(clamp16(-font.pixelHeight), 0, clamp16(font.angleTenths),
                                 clamp16(font.angleTenths), font.bold ? U_FW_BOLD : U_FW_NORMAL,
                                 font.italic ? 1 : 0, 0, 0, U_SHIFTJIS_CHARSET,
                                 U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                                 U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
    uint32_t handle = 0;
    char *record = wcreatefontindirect_set(&handle, m_handles, logFont);
    free(logFont);
    replaceObject(m_font, record, handle);
}

void WmfRecorder::writeTextColour(const QColor &colour)
{
    append(U_WMRSETTEXTCOLOR_set(colourRef(colour)));
}

void WmfRecorder::writePolygon(const QPolygon &points)
{
    const std::vector<U_POINT16> p = points16(points);
    // The count field has 16 bits, so it stops at 65535; 65537 points would otherwise wrap to a
    // count of 1.
    append(U_WMRPOLYGON_set(uint16_t(std::min<size_t>(p.size(), 0xFFFF)), p.data()));
}

void WmfRecorder::writePolyline(const QPolygon &points)
{
    const std::vector<U_POINT16> p = points16(points);
    append(U_WMRPOLYLINE_set(uint16_t(std::min<size_t>(p.size(), 0xFFFF)), p.data()));
}

void WmfRecorder::writeEllipse(const QRect &box)
{
    append(U_WMRELLIPSE_set(rect16(box)));
}

// Without advances: readers split a text with advances into single bytes, which breaks every
// double-byte character; the font's own advances lay it out as the chart did.
void WmfRecorder::writeText(const QPoint &baselineStart, const QString &text,
                            const std::vector<int> &)
{
    const QByteArray bytes = TextEncoding::toCp932(text).left(0x7FFF);
    append(U_WMREXTTEXTOUT_set(point16(baselineStart.x(), baselineStart.y()), int16_t(bytes.size()),
                               0, bytes.constData(), nullptr,
                               U_RECT16_set(point16(0, 0), point16(0, 0))));
}

void WmfRecorder::writeClip(const std::optional<QRect> &rect)
{
    // A clip can only be narrowed by intersecting, so a wider one needs the saved state back.
    // Saving again at once leaves one saved state for the next clip or for finish.
    append(U_WMRRESTOREDC_set(-1));
    append(U_WMRSAVEDC_set());
    writeDeviceDefaults();
    if (rect)
        append(U_WMRINTERSECTCLIPRECT_set(rect16(*rect)));
}
