/*
 * Maps a value within a range to one of SegmentCount segments and paints each segment lit or dark.
 * Painting and segmentLit() share valueSegment(), so both follow the same rounding.
 */
#include "widgets/LedBar.h"

#include <QPainter>

#include <algorithm>

LedBar::LedBar(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(80, 12);
}

void LedBar::setRange(int min, int max)
{
    m_min = min;
    // A maximum below the minimum becomes an empty range, which lights nothing.
    m_max = std::max(min, max);
    update();
}

void LedBar::setValue(int value)
{
    m_value = value;
    update();
}

void LedBar::setStyle(Style style)
{
    m_style = style;
    update();
}

// The segment the value falls in, -1 at or below the minimum.
int LedBar::valueSegment() const
{
    if (m_value <= m_min || m_max <= m_min)
        return -1;
    const qint64 scaled = qint64(std::min(m_value, m_max) - m_min) * SegmentCount;
    // Rounds up, so any value above the minimum lights a segment. For 0 to 100, value 1 gives
    // segment 0, 50 gives 19 and 100 gives 39.
    return int(
        std::min<qint64>(SegmentCount - 1, (scaled + (m_max - m_min) - 1) / (m_max - m_min) - 1));
}

bool LedBar::segmentLit(int segment) const
{
    const int at = valueSegment();
    return m_style == Style::Led ? segment <= at : segment == at;
}

void LedBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x10, 0x14, 0x10));
    const double width = double(this->width() - 4) / SegmentCount;
    for (int i = 0; i < SegmentCount; ++i) {
        const QRectF segment(2 + i * width + 1, 3, width - 2, height() - 6);
        painter.fillRect(segment,
                         segmentLit(i) ? QColor(0x30, 0xF0, 0x40) : QColor(0x20, 0x40, 0x24));
    }
}
