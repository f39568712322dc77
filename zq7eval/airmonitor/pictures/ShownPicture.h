#pragma once

#include "pictures/EmfPicture.h"
#include "pictures/WmfPicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QMimeData;
class QPainter;

// A picture file as the image viewer shows it: a bitmap (BMP, JPEG), an enhanced or a Windows
// metafile. The kind is taken from the file's content, not from its name.
class ShownPicture
{
public:
    // Throws std::runtime_error with a message naming the file when it cannot be read.
    static ShownPicture load(const QString &path);

    bool isNull() const;
    QSize size() const;
    void draw(QPainter &painter, const QRectF &target) const;
    // The picture in its own format for the clipboard, with a bitmap beside a metafile so that
    // programs that know no metafile can paste it too.
    QMimeData *toMimeData() const;

private:
    QImage rendered() const;

    QByteArray m_bytes;
    QImage m_bitmap;
    std::optional<EmfPicture> m_emf;
    std::optional<WmfPicture> m_wmf;
};
