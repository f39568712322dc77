/*
 * Measures and draws texts through prepared layouts in one cache that all ChartText objects share.
 * The font's key leads each cache key, so equal texts in different fonts stay apart.
 */
#include "chart/ChartText.h"

#include <QCache>
#include <QFontMetrics>

namespace {

// Labels of a few axes and three title lines per chart; the cache holds all of them.
constexpr int CachedTexts = 2000;

QCache<QString, QStaticText> &cache()
{
    static QCache<QString, QStaticText> texts(CachedTexts);
    return texts;
}

} // namespace

ChartText::ChartText(const QFont &font)
    : m_font(font), m_keyPrefix(font.key() + QChar(0)), m_ascent(QFontMetrics(font).ascent())
{
}

// The cache owns the returned layout and may delete it on a later insert, so use the reference
// before asking for another text.
const QStaticText &ChartText::layout(const QString &text) const
{
    const QString key = m_keyPrefix + text;
    if (QStaticText *cached = cache().object(key))
        return *cached;
    auto *prepared = new QStaticText(text);
    // Plain text keeps a title containing markup characters from being read as rich text.
    prepared->setTextFormat(Qt::PlainText);
    prepared->setPerformanceHint(QStaticText::AggressiveCaching);
    prepared->prepare(QTransform(), m_font);
    cache().insert(key, prepared);
    return *prepared;
}

namespace {

int widthOf(const QStaticText &layout)
{
    return qRound(layout.size().width());
}

} // namespace

int ChartText::width(const QString &text) const
{
    return widthOf(layout(text));
}

void ChartText::draw(QPainter &painter, int x, int baseline, const QString &text) const
{
    // drawStaticText() takes the top left corner: with ascent 11, baseline 50 becomes y = 39.
    painter.drawStaticText(x, baseline - m_ascent, layout(text));
}

void ChartText::drawCentred(QPainter &painter, int x, int baseline, const QString &text) const
{
    const QStaticText &prepared = layout(text);
    painter.drawStaticText(x - widthOf(prepared) / 2, baseline - m_ascent, prepared);
}
