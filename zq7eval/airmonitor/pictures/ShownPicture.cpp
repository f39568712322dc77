/*
 * Loads a picture file by trying its bytes as an enhanced metafile, then as a Windows metafile,
 * then as a bitmap, and returns at the first that fits. So at most one of m_emf, m_wmf and
 * m_bitmap is filled, and size(), draw() and toMimeData() pick their branch by that.
 */
#include "ShownPicture.h"

#include "ClipboardPicture.h"

#include <QFile>
#include <QMimeData>
#include <QPainter>

#include <stdexcept>

namespace {

std::runtime_error readError(const QString &path)
{
    return std::runtime_error(
        QStringLiteral("%1 is not a valid picture file.").arg(path).toStdString());
}

} // namespace

ShownPicture ShownPicture::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    ShownPicture picture;
    // The raw bytes are kept so that toMimeData() can hand a metafile on unchanged.
    picture.m_bytes = file.readAll();
    if ((picture.m_emf = EmfPicture::fromBytes(picture.m_bytes)))
        return picture;
    if ((picture.m_wmf = WmfPicture::fromBytes(picture.m_bytes)))
        return picture;
    if (picture.m_bitmap.loadFromData(picture.m_bytes))
        return picture;
    // Reached only when all three readers refuse the bytes.
    throw readError(path);
}

bool ShownPicture::isNull() const
{
    return !m_emf && !m_wmf && m_bitmap.isNull();
}

QSize ShownPicture::size() const
{
    if (m_emf)
        return m_emf->size();
    if (m_wmf)
        return m_wmf->size();
    return m_bitmap.size();
}

void ShownPicture::draw(QPainter &painter, const QRectF &target) const
{
    if (m_emf)
        m_emf->draw(painter, target);
    else if (m_wmf)
        m_wmf->draw(painter, target);
    else if (!m_bitmap.isNull())
        painter.drawImage(target, m_bitmap);
}

QImage ShownPicture::rendered() const
{
    QImage image(size(), QImage::Format_RGB32);
    // A metafile paints only its own shapes, and a new QImage starts uninitialised, so the ground
    // is filled first.
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), size()));
    return image;
}

QMimeData *ShownPicture::toMimeData() const
{
    if (m_emf)
        return clipboardPicture(ClipboardMetafile::Emf, m_bytes, rendered());
    if (m_wmf)
        return clipboardPicture(ClipboardMetafile::Wmf, m_bytes, rendered());
    return clipboardPicture(ClipboardMetafile::None, {}, m_bitmap);
}
