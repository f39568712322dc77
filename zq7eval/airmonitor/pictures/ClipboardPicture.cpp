/*
 * Packs a picture into a new QMimeData, which the caller owns until the clipboard takes it; a null
 * bitmap is left out, and for kind None the metafile bytes are ignored.
 */
#include "ClipboardPicture.h"

#include <QMimeData>

QMimeData *clipboardPicture(ClipboardMetafile kind, const QByteArray &metafile,
                            const QImage &bitmap)
{
    auto *data = new QMimeData;
    if (kind == ClipboardMetafile::Emf) {
        data->setData(QStringLiteral("image/emf"), metafile);
        data->setData(QStringLiteral("image/x-emf"), metafile);
    } else if (kind == ClipboardMetafile::Wmf) {
        data->setData(QStringLiteral("image/wmf"), metafile);
        data->setData(QStringLiteral("image/x-wmf"), metafile);
    }
    if (!bitmap.isNull())
        data->setImageData(bitmap);
    return data;
}
