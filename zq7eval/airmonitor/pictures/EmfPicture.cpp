/*
 * Turns enhanced metafile bytes into SVG once, in fromBytes(), and lets Qt Svg scale that SVG to
 * whatever rectangle draw() is given. Copies of a picture share the one renderer.
 */
#include "EmfPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <cstdlib>

namespace {

// Every enhanced metafile starts with its header record, whose signature " EMF" stands at 40.
bool looksLikeEmf(const QByteArray &bytes)
{
    return bytes.size() >= 88 && bytes.mid(0, 4) == QByteArray("\x01\x00\x00\x00", 4) &&
           bytes.mid(40, 4) == QByteArray(" EMF");
}

} // namespace

std::optional<EmfPicture> EmfPicture::fromBytes(const QByteArray &bytes)
{
    if (!looksLikeEmf(bytes))
        return std::nullopt;
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    // emf2svg() takes a writable buffer; calling data() on this copy detaches it, so the caller's
    // bytes stay unchanged.
    QByteArray input = bytes;
    char *svg = nullptr;
    size_t svgLength = 0;
    const int ok = emf2svg(input.data(), size_t(input.size()), &svg, &svgLength, &options);
    // The QByteArray copies the text, so the C buffer can be freed right after, on success and
    // failure alike.
    const QByteArray document(svg, svg ? qsizetype(svgLength) : 0);
    std::free(svg);
    if (ok != 1 || document.isEmpty())
        return std::nullopt;
    EmfPicture picture;
    picture.m_renderer = std::make_shared<QSvgRenderer>(document);
    if (!picture.m_renderer->isValid())
        return std::nullopt;
    return picture;
}

QSize EmfPicture::size() const
{
    return m_renderer->defaultSize();
}

void EmfPicture::draw(QPainter &painter, const QRectF &target) const
{
    m_renderer->render(&painter, target);
}
