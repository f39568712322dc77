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

inline QImage svgImage(const QString &svgPath)
{
    QSvgRenderer renderer(svgPath);
    QImage image(ChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), ChartSize));
    return image;
}

// The share of pixels whose colour channels all lie within a small distance.
inline double similarity(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 0;
    qint64 close = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            close += std::abs(p.red() - q.red()) <= 40 && std::abs(p.green() - q.green()) <= 40 &&
                     std::abs(p.blue() - q.blue()) <= 40;
        }
    }
    return double(close) / (a.width() * a.height());
}
