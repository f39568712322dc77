#include "WaterfallImage.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr QRgb NoSweep = 0xFF000000;     // a line without a row yet
constexpr QRgb NotMeasured = 0xFF404040; // a channel the sweep left out

struct Stop
{
    double level;
    QRgb colour;
};

// Dark blue at the floor through cyan, green and yellow to red at the top of the level axis.
constexpr std::array<Stop, 6> Stops{{
    {-140, qRgb(0, 0, 96)},
    {-120, qRgb(0, 80, 255)},
    {-105, qRgb(0, 200, 200)},
    {-90, qRgb(0, 200, 0)},
    {-75, qRgb(255, 230, 0)},
    {-60, qRgb(255, 0, 0)},
}};

int mix(int a, int b, double share)
{
    return a + int((b - a) * share + 0.5);
}

QRgb scaleColour(double level)
{
    // Levels off the scale take the colour of its nearer end. A level of -130 lies halfway between
    // the first two stops and gives red 0, green 40, blue 176.
    const double kept = std::clamp(level, WaterfallImage::ScaleBottom, WaterfallImage::ScaleTop);
    for (std::size_t i = 1; i < Stops.size(); ++i) {
        if (kept > Stops[i].level)
            continue;
        const Stop &low = Stops[i - 1];
        const Stop &high = Stops[i];
        const double share = (kept - low.level) / (high.level - low.level);
        return qRgb(mix(qRed(low.colour), qRed(high.colour), share),
                    mix(qGreen(low.colour), qGreen(high.colour), share),
                    mix(qBlue(low.colour), qBlue(high.colour), share));
    }
    return Stops.back().colour;
}

// One colour per tenth of a dB over the scale, worked out once.
const std::array<QRgb, 801> &colourTable()
{
    // 80 dB in tenths, both ends included, make 801 entries: index 0 is -140 dBm, 400 is -100 and
    // 800 is -60.
    static const std::array<QRgb, 801> table = [] {
        std::array<QRgb, 801> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = scaleColour(WaterfallImage::ScaleBottom + double(i) / 10.0);
        return colours;
    }();
    return table;
}

} // namespace

WaterfallImage::WaterfallImage(int rows) : m_image(1, rows, QImage::Format_RGB32)
{
    m_image.fill(NoSweep);
}

QRgb WaterfallImage::colourOf(qint16 tenths)
{
    // Tested before the clamp, which would turn the marker into a colour of the scale.
    if (tenths == SurveyRow::NoLevel)
        return NotMeasured;
    // A value of -1000 tenths gives -1000 + 1400 = 400.
    const int index = std::clamp(int(tenths) - int(ScaleBottom * 10), 0, 800);
    return colourTable()[std::size_t(index)];
}

void WaterfallImage::redraw(const SurveyHistory &history)
{
    m_image = QImage(std::max(1, history.columns()), m_image.height(), QImage::Format_RGB32);
    m_image.fill(NoSweep);
    // Lines beyond the history keep the NoSweep colour.
    const int lines = std::min(m_image.height(), history.rowCount());
    for (int line = 0; line < lines; ++line)
        paintLine(line, history.row(line));
}

void WaterfallImage::scrollIn(const SurveyHistory &history)
{
    if (history.rowCount() == 0)
        return;
    if (m_image.width() != std::max(1, history.columns())) {
        redraw(history);
        return;
    }
    const qsizetype line = m_image.bytesPerLine();
    uchar *bits = m_image.bits();
    // Source and target overlap, so memmove is needed. The oldest line drops out, and an image of
    // one line moves nothing.
    std::memmove(bits + line, bits, std::size_t(line * (m_image.height() - 1)));
    paintLine(0, history.row(0));
}

void WaterfallImage::paintLine(int line, const SurveyRow &row)
{
    auto *pixels = reinterpret_cast<QRgb *>(m_image.scanLine(line));
    // The shorter of image and row bounds the loop, so nothing is read or written past either.
    const int columns = std::min(m_image.width(), int(row.tenths.size()));
    for (int c = 0; c < columns; ++c)
        pixels[c] = colourOf(row.tenths[std::size_t(c)]);
}
