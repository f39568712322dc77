#pragma once

#include "airmonitor/survey/SurveyHistory.h"

#include <QImage>
#include <QRgb>

// The waterfall's pixels: one column per channel, one line per history row, the newest on top,
// the level as a colour on a fixed scale. A new sweep moves the lines down by one and paints
// only the new top line; a full redraw paints every line from the history.
class WaterfallImage
{
public:
    static constexpr int DefaultRows = 360;
    static constexpr double ScaleBottom = -140;
    static constexpr double ScaleTop = -60;

    explicit WaterfallImage(int rows = DefaultRows);

    const QImage &image() const { return m_image; }
    int rows() const { return m_image.height(); }

    void redraw(const SurveyHistory &history);
    // The history's newest row was just added.
    void scrollIn(const SurveyHistory &history);

    static QRgb colourOf(qint16 tenths);

private:
    void paintLine(int line, const SurveyRow &row);

    QImage m_image;
};
