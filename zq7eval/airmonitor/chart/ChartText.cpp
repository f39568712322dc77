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

ChartText::ChartText(const QFont &font) : m_font(font), m_ascent(QFontMetrics(font).ascent()) {}

const QStaticText &ChartText::layout(const QString &text) const
{
    const QString key = m_font.key() + QChar(0) + text;
    if (QStaticText *cached = cache().object(key))
        return *cached;
    auto *prepared = new QStaticText(text);
    prepared->setTextFormat(Qt::PlainText);
    prepared->setPerformanceHint(QStaticText::AggressiveCaching);
    prepared->prepare(QTransform(), m_font);
    cache().insert(key, prepared);
    return *prepared;
}

int ChartText::width(const QString &text) const
{
    return qRound(layout(text).size().width());
}

void ChartText::draw(QPainter &painter, int x, int baseline, const QString &text) const
{
    painter.drawStaticText(x, baseline - m_ascent, layout(text));
}

void ChartText::drawCentred(QPainter &painter, int x, int baseline, const QString &text) const
{
    draw(painter, x - width(text) / 2, baseline, text);
}
