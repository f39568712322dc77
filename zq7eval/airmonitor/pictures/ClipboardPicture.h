#pragma once

#include <QByteArray>
#include <QImage>

class QMimeData;

enum class ClipboardMetafile
{
    None,
    Emf,
    Wmf
};

// Clipboard data for a picture: a metafile under its MIME types (both the registered and the
// x- form, as programs ask for either) with a bitmap beside it, or a bitmap alone.
QMimeData *clipboardPicture(ClipboardMetafile kind, const QByteArray &metafile,
                            const QImage &bitmap);
