#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class MetafileRecorder;
class MetafilePaintEngine;

enum class MetafileFormat
{
    Emf, // enhanced metafile
    Wmf  // placeable Windows metafile
};

// A paint device whose drawing becomes a metafile: whatever draws through QPainter draws into it
// exactly as it draws on the screen, once, through the same code.
class MetafileDevice final : public QPaintDevice
{
public:
    MetafileDevice(MetafileRecorder &recorder, const QSize &size);
    ~MetafileDevice() override;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<MetafilePaintEngine> m_engine;
};

using MetafileDrawing = std::function<void(QPainter &)>;

// Writes the drawing as a metafile of the given size in pixels; false when the file could not
// be written.
bool writeMetafile(const QString &path, MetafileFormat format, const QSize &size,
                   const MetafileDrawing &draw);
// The same drawing as the bytes of a metafile (for the clipboard); empty when it failed.
QByteArray metafileBytes(MetafileFormat format, const QSize &size, const MetafileDrawing &draw);
