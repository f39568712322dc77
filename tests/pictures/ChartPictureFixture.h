#pragma once

#include "chart/ChartRenderer.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

inline const QSize ChartSize(640, 360);

// A frequency chart as the Air monitor draws it: gradient background, Japanese titles, bars in
// two colours against the level scale.
inline void setUpBarChart(ChartModel &model)
{
    ChartAxis left;
    left.range = {-140, -60};
    left.increment = 10;
    model.setLeftAxis(left);
    ChartAxis bottom;
    bottom.range = {0, 63};
    bottom.increment = 4;
    model.setBottomAxis(bottom);
    model.setGradient(QColor(210, 205, 196), Qt::white);
    model.setTitleLines({QStringLiteral("ZQ7-USB    434MHz　周波数ドメイン"),
                         QStringLiteral("閾値 -100dBm"), QStringLiteral("ﾃｽﾄ局")});
    ChartSeries bars;
    bars.colour = QColor(166, 202, 240);
    const int s = model.addSeries(bars);
    model.resizePoints(s, 64, -140);
    for (int i = 0; i < 64; ++i) {
        const double level = -130 + (i * 37) % 60;
        model.setPoint(s, i, level, level >= -100 ? QColor(0, 0, 255) : QColor(166, 202, 240));
    }
}

inline QImage referenceImage(const ChartModel &model)
{
    QImage image(ChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderChart(painter, QRect(QPoint(0, 0), ChartSize), model);
    return image;
}

inline QImage svgImage(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    QImage image(ChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), ChartSize));
    return image;
}

// The share of pixels of a whose colour lies, channel by channel, within a small distance of the
// colours around the same place in b: a vector reader may put an edge on the next pixel or blend
// it over two, where a raster painter chose one.
inline double similarity(const QImage &a, const QImage &b, int tolerance = 40)
{
    if (a.size() != b.size())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    auto within = [tolerance](int value, int low, int high) {
        return value >= low - tolerance && value <= high + tolerance;
    };
    qint64 close = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!y.valid(col + dx, row + dy))
                        continue;
                    const QRgb q = y.pixel(col + dx, row + dy);
                    const int c[3] = {qRed(q), qGreen(q), qBlue(q)};
                    for (int i = 0; i < 3; ++i) {
                        low[i] = std::min(low[i], c[i]);
                        high[i] = std::max(high[i], c[i]);
                    }
                }
            }
            const QRgb p = x.pixel(col, row);
            close += within(qRed(p), low[0], high[0]) && within(qGreen(p), low[1], high[1]) &&
                     within(qBlue(p), low[2], high[2]);
        }
    }
    return double(close) / (x.width() * x.height());
}

// Dark and light only: libwmf names every colour of its SVG by the nearest SVG colour name, so
// its pictures can be compared by their shapes, not by their colours.
inline QImage twoTone(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < out.height(); ++row)
        for (int col = 0; col < out.width(); ++col)
            out.setPixel(col, row,
                         qGray(out.pixel(col, row)) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return out;
}
