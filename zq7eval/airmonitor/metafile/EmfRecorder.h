/*
 * Declares a recorder that keeps the libUEMF track, the handle table and the handles of the pen,
 * brush and font in use, so that each new object can replace the one before.
 */
#pragma once

#include "metafile/MetafileRecorder.h"

#include <uemf.h>

// Enhanced metafile records through libUEMF. Pens are extended pens, since readers drop the
// width of a plain pen; text is UTF-16.
class EmfRecorder final : public MetafileRecorder
{
public:
    ~EmfRecorder() override;

    bool begin(const QString &path, const QSize &size) override;
    bool finish() override;

protected:
    void selectPen(const MetaPen &pen) override;
    void selectBrush(const MetaBrush &brush) override;
    void selectFont(const MetaFont &font) override;
    void writeTextColour(const QColor &colour) override;
    void writePolygon(const QPolygon &points) override;
    void writePolyline(const QPolygon &points) override;
    void writeEllipse(const QRect &box) override;
    void writeText(const QPoint &baselineStart, const QString &text,
                   const std::vector<int> &advances) override;
    void writeClip(const std::optional<QRect> &rect) override;

private:
    void writeDeviceDefaults();
    void append(char *record);
    void replaceObject(std::optional<uint32_t> &handle, char *createRecord, uint32_t newHandle);
    void release();

    // Owned here, and null before begin() and after finish().
    EMFTRACK *m_track = nullptr;
    EMFHANDLES *m_handles = nullptr;
    // Empty until the first object of that kind is selected.
    std::optional<uint32_t> m_pen;
    std::optional<uint32_t> m_brush;
    std::optional<uint32_t> m_font;
    // Set by any failed record and never cleared, so a single lost record makes finish() return
    // false.
    bool m_failed = false;
};
