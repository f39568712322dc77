/*
 * Paints a vertical bar in the waterfall's own colours, highest level on top, with a tick and a
 * number every LabelStep dB. The bar's place is read from the waterfall's plot at each call, and
 * ticks and numbers are placed from the same rectangle, so they stay together when the plot
 * changes.
 */
#include "WaterfallScale.h"

#include "airmonitor/survey/forms/WaterfallImage.h"

#include "airmonitor/forms/ChartView.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int BarWidth = 14;
constexpr int BarLeft = 4;
constexpr int LabelGap = 4;

} // namespace

WaterfallScale::WaterfallScale(const ChartView &waterfall, QWidget *parent)
    : QWidget(parent), m_waterfall(waterfall)
{
    setObjectName(QStringLiteral("WaterfallScale"));
    setToolTip(tr("ｳｫｰﾀｰﾌｫｰﾙの色と受信ﾚﾍﾞﾙ[dBm]"));
    const QFontMetrics metrics(font());
    // Fixed to fit the longest label; the survey window leaves this width free beside its bar
    // charts.
    setFixedWidth(BarLeft + BarWidth + LabelGap +
                  metrics.horizontalAdvance(QStringLiteral("-140")) + 4);
}

// As tall as the waterfall's plot, so that the scale reads against it.
QRect WaterfallScale::barRect() const
{
    const QRect plot = m_waterfall.mapping().plotRect();
    // Converts from the chart's coordinates to this widget's, which holds only while both have the
    // same parent.
    const int top = plot.top() + m_waterfall.y() - y();
    return QRect(BarLeft, top, BarWidth, plot.height());
}

int WaterfallScale::yForLevel(double level) const
{
    const QRect bar = barRect();
    // The top level gives 0 and the bottom level 1: -100 gives 0.5, which in a bar 201 pixels high
    // is 100 rows below its top.
    const double share = (WaterfallImage::ScaleTop - level) /
                         (WaterfallImage::ScaleTop - WaterfallImage::ScaleBottom);
    return bar.top() + int(std::lround(share * (bar.height() - 1)));
}

void WaterfallScale::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bar = barRect();
    for (int row = bar.top(); row <= bar.bottom(); ++row) {
        // The reverse of yForLevel, from row to level. The lower bound of 1 avoids a division by
        // zero in a bar one pixel high.
        const double share = double(row - bar.top()) / std::max(1, bar.height() - 1);
        const double level = WaterfallImage::ScaleTop -
                             share * (WaterfallImage::ScaleTop - WaterfallImage::ScaleBottom);
        painter.setPen(QColor(WaterfallImage::colourOf(qint16(std::lround(level * 10)))));
        painter.drawLine(bar.left(), row, bar.right(), row);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    const int labelX = bar.right() + LabelGap;
    for (int level = int(WaterfallImage::ScaleBottom); level <= WaterfallImage::ScaleTop;
         level += LabelStep) {
        const int y = yForLevel(level);
        painter.drawLine(bar.right() - 3, y, bar.right(), y);
        painter.drawText(labelX, y + metrics.ascent() / 2 - 1, QString::number(level));
    }
    painter.drawText(BarLeft, bar.top() - metrics.descent() - 3, QStringLiteral("dBm"));
}
