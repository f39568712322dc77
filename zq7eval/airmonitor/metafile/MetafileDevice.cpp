/*
 * Turns anything drawn through QPainter into a metafile, as a file or as bytes. writeMetafile()
 * picks a recorder for the format and lets a MetafileDevice carry the painter's calls to it
 * through its paint engine; metafileBytes() goes the same way over a temporary file and reads it
 * back.
 */
#include "MetafileDevice.h"

#include "EmfRecorder.h"
#include "MetafilePaintEngine.h"
#include "WmfRecorder.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int ScreenDpi = 96;

std::unique_ptr<MetafileRecorder> recorderFor(MetafileFormat format)
{
    if (format == MetafileFormat::Emf)
        return std::make_unique<EmfRecorder>();
    return std::make_unique<WmfRecorder>();
}

int millimetres(int pixels)
{
    return int(std::lround(pixels * 25.4 / ScreenDpi));
}

} // namespace

MetafileDevice::MetafileDevice(MetafileRecorder &recorder, const QSize &size)
    : m_size(size), m_engine(std::make_unique<MetafilePaintEngine>(recorder))
{
}

MetafileDevice::~MetafileDevice() = default;

QPaintEngine *MetafileDevice::paintEngine() const
{
    return m_engine.get();
}

int MetafileDevice::metric(PaintDeviceMetric metric) const
{
    // Size, millimetres and resolution all agree on 96 dpi: 96 pixels are 25.4 mm, reported as 25.
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return millimetres(m_size.width());
    case PdmHeightMM:
        return millimetres(m_size.height());
    case PdmNumColors:
        return 0xFFFFFF;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return ScreenDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

bool writeMetafile(const QString &path, MetafileFormat format, const QSize &size,
                   const MetafileDrawing &draw)
{
    const std::unique_ptr<MetafileRecorder> recorder = recorderFor(format);
    // An empty size is refused before begin(), so no file is opened for it.
    if (size.isEmpty() || !recorder->begin(path, size))
        return false;
    {
        // The block ends the painter first, then the device, before finish() closes the recording
        // they still write into.
        MetafileDevice device(*recorder, size);
        QPainter painter(&device);
        draw(painter);
    }
    return recorder->finish();
}

QByteArray metafileBytes(MetafileFormat format, const QSize &size, const MetafileDrawing &draw)
{
    // The directory goes with its file when the function returns, after the bytes are read.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    if (!dir.isValid() || !writeMetafile(path, format, size, draw))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
