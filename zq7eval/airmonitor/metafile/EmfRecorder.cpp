/*
 * Writes drawing steps as enhanced metafile records through libUEMF. begin() opens the track and
 * the handle table and writes the header, the select and write methods add records, and finish()
 * ends the list and has it written out. Every record passes through append(), whose failure flag
 * is read at the end, so the drawing methods return nothing. One saved device context stays open
 * from begin() to finish(), and writeClip() swaps it for a new one.
 */
#include "EmfRecorder.h"

#include <QFile>

#include <cmath>

namespace {

constexpr double MillimetresPerPixel = 25.4 / 96.0;

U_COLORREF colourRef(const QColor &c)
{
    return colorref3_set(c.red(), c.green(), c.blue());
}

U_RECTL rectl(const QRect &r)
{
    // QRect::right() is left + width - 1, so the far edges are computed from the size: left 10 and
    // width 5 give 15, not 14.
    return rectl_set(point32_set(r.left(), r.top()),
                     point32_set(r.left() + r.width(), r.top() + r.height()));
}

std::vector<U_POINTL> points32(const QPolygon &points)
{
    std::vector<U_POINTL> out;
    out.reserve(points.size());
    for (const QPoint &p : points)
        out.push_back(point32_set(p.x(), p.y()));
    return out;
}

} // namespace

EmfRecorder::~EmfRecorder()
{
    release();
}

void EmfRecorder::release()
{
    // Both pointers are tested and cleared, so a half-finished begin(), finish() and the
    // destructor can all come through here.
    if (m_track)
        emf_free(&m_track);
    if (m_handles)
        emf_htable_free(&m_handles);
    m_track = nullptr;
    m_handles = nullptr;
}

bool EmfRecorder::begin(const QString &path, const QSize &size)
{
    const QByteArray name = QFile::encodeName(path);
    if (emf_start(name.constData(), 1 << 20, 1 << 18, &m_track) != 0 || !m_track ||
        emf_htable_create(128, 128, &m_handles) != 0) {
        release();
        return false;
    }
    const QRect bounds(QPoint(0, 0), size);
    // The frame is in hundredths of a millimetre, taken from the rounded size: 800 pixels are
    // 211.67 mm, rounded to 212, so the frame is 21200 wide.
    const int widthMm = std::lround(size.width() * MillimetresPerPixel);
    const int heightMm = std::lround(size.height() * MillimetresPerPixel);
    const U_RECTL frame = rectl_set(point32_set(0, 0), point32_set(widthMm * 100, heightMm * 100));
    append(U_EMRHEADER_set(rectl(bounds), frame, nullptr, 0, nullptr,
                           sizel_set(size.width(), size.height()), sizel_set(widthMm, heightMm),
                           0));
    append(U_EMRSAVEDC_set());
    writeDeviceDefaults();
    return !m_failed;
}

bool EmfRecorder::finish()
{
    if (!m_track)
        return false;
    append(U_EMRRESTOREDC_set(-1));
    // The end record has to be the last one. emf_finish() runs only if every append succeeded, and
    // the library's memory is released either way.
    append(U_EMREOF_set(0, nullptr, m_track));
    const bool ok = !m_failed && emf_finish(m_track, m_handles) == 0;
    release();
    return ok;
}

// Written again after every restore: some readers reset them with the device context.
void EmfRecorder::writeDeviceDefaults()
{
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    append(U_EMRSETPOLYFILLMODE_set(U_WINDING));
}

void EmfRecorder::append(char *record)
{
    // The 1 makes emf_append() free the record, so callers pass a fresh one and do not touch it
    // again. A null record from a failed setter counts as a failure as well.
    if (!record || emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_track, 1) != 0)
        m_failed = true;
}

void EmfRecorder::replaceObject(std::optional<uint32_t> &handle, char *createRecord,
                                uint32_t newHandle)
{
    // A selected object must not be deleted, so the new one is created and selected before the old
    // one goes. The first call has no old handle to delete.
    append(createRecord);
    append(selectobject_set(newHandle, m_handles));
    if (handle)
        append(deleteobject_set(&*handle, m_handles));
    handle = newHandle;
}

void EmfRecorder::selectPen(const MetaPen &pen)
{
    const uint32_t style = (pen.visible ? U_PS_SOLID : U_PS_NULL) | U_PS_GEOMETRIC |
                           U_PS_ENDCAP_FLAT | U_PS_JOIN_MITER;
    // A width of 0 becomes 1. extcreatepen_set() copies the pen into its record, so logPen is
    // freed here.
    PU_EXTLOGPEN logPen = extlogpen_set(style, std::max(1, pen.width), U_BS_SOLID,
                                        colourRef(pen.colour), 0, 0, nullptr);
    uint32_t handle = 0;
    char *record = extcreatepen_set(&handle, m_handles, nullptr, 0, nullptr, logPen);
    free(logPen);
    replaceObject(m_pen, record, handle);
}

void EmfRecorder::selectBrush(const MetaBrush &brush)
{
    uint32_t handle = 0;
    const U_LOGBRUSH logBrush =
        logbrush_set(brush.visible ? U_BS_SOLID : U_BS_NULL, colourRef(brush.colour), 0);
    char *record = createbrushindirect_set(&handle, m_handles, logBrush);
    replaceObject(m_brush, record, handle);
}

void EmfRecorder::selectFont(const MetaFont &font)
{
    // The name field has a fixed size with a closing zero: a longer family is cut to U_LF_FACESIZE
    // - 1 units, and a shorter one is padded with zeros.
    std::u16string face = font.family.left(U_LF_FACESIZE - 1).toStdU16String();
    face.resize(U_LF_FACESIZE, u'\0');
    // A negative height asks for the character height rather than the cell height. The angle is in
    // tenths of a degree, so 900 is a quarter turn.
    const U_LOGFONT logFont = logfont_set(
        -font.pixelHeight, 0, font.angleTenths, font.angleTenths,
        font.bold ? U_FW_BOLD : U_FW_NORMAL, font.italic ? 1 : 0, 0, 0, U_DEFAULT_CHARSET,
        U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
        U_DEFAULT_PITCH | U_FF_DONTCARE, reinterpret_cast<uint16_t *>(face.data()));
    uint32_t handle = 0;
    char *record = extcreatefontindirectw_set(&handle, m_handles,
                                              reinterpret_cast<const char *>(&logFont), nullptr);
    replaceObject(m_font, record, handle);
}

void EmfRecorder::writeTextColour(const QColor &colour)
{
    append(U_EMRSETTEXTCOLOR_set(colourRef(colour)));
}

void EmfRecorder::writePolygon(const QPolygon &points)
{
    const std::vector<U_POINTL> p = points32(points);
    append(U_EMRPOLYGON_set(rectl(points.boundingRect()), p.size(), p.data()));
}

void EmfRecorder::writePolyline(const QPolygon &points)
{
    const std::vector<U_POINTL> p = points32(points);
    append(U_EMRPOLYLINE_set(rectl(points.boundingRect()), p.size(), p.data()));
}

void EmfRecorder::writeEllipse(const QRect &box)
{
    append(U_EMRELLIPSE_set(rectl(box)));
}

void EmfRecorder::writeText(const QPoint &baselineStart, const QString &text,
                            const std::vector<int> &advances)
{
    std::u16string utf16 = text.toStdU16String();
    std::vector<uint32_t> dx(advances.begin(), advances.end());
    // libUEMF reads one advance per UTF-16 unit, so the list is fitted to the text: two advances
    // for three units become three, the last 0.
    dx.resize(utf16.size(), 0);
    const U_RECTL noClip = rectl_set(point32_set(0, 0), point32_set(-1, -1));
    char *emrText = emrtext_set(point32_set(baselineStart.x(), baselineStart.y()), utf16.size(), 2,
                                utf16.data(), U_ETO_NONE, noClip, dx.data());
    append(U_EMREXTTEXTOUTW_set(noClip, U_GM_COMPATIBLE, 1.0f, 1.0f,
                                reinterpret_cast<PU_EMRTEXT>(emrText)));
    free(emrText);
}

void EmfRecorder::writeClip(const std::optional<QRect> &rect)
{
    // Intersecting can only shrink a clip, so a wider one needs the unclipped state restored and
    // saved again. The restore also brings back the pen, brush, font and text colour of that
    // state. Without a rectangle the drawing stays unclipped.
    append(U_EMRRESTOREDC_set(-1));
    append(U_EMRSAVEDC_set());
    writeDeviceDefaults();
    if (rect)
        append(U_EMRINTERSECTCLIPRECT_set(rectl(*rect)));
}
