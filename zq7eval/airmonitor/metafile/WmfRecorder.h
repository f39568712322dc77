#pragma once

#include "metafile/MetafileRecorder.h"

#include <uwmf.h>

// Placeable Windows metafile records through libUEMF. Text is Windows-31J with the Shift-JIS
// character set in the font, so that Japanese titles survive in readers of the format.
class WmfRecorder final : public MetafileRecorder
{
public:
    ~WmfRecorder() override;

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

    WMFTRACK *m_track = nullptr;
    WMFHANDLES *m_handles = nullptr;
    std::optional<uint32_t> m_pen;
    std::optional<uint32_t> m_brush;
    std::optional<uint32_t> m_font;
    bool m_failed = false;
};
