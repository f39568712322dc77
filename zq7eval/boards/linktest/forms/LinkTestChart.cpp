/*
 * Feeds poll results into a ChartView's model and paints over the bars what they cannot show.
 * `reset` sets both axes for a run and empties the bars, while `showPolls` keeps a copy of the
 * records and refills series 0. The overlay callback reads that copy, so it depends on nothing but
 * the last `showPolls`. The constructor adds the series before it calls `reset`, because points
 * are written into it there.
 */
#include "linktest/forms/LinkTestChart.h"

#include "airmonitor/forms/ChartView.h"
#include "chart/ChartMapping.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MinimumPolls = 20;

// Aims at about eight steps over the span and rounds up to 1, 2, 5 or 10 times a power of ten. A
// span of 1000 gives 125, so the increment is 200; a span of 20 gives 2.5, so it is 5. The 1e-9
// floor keeps the logarithm away from zero.
double niceIncrement(double span)
{
    const double raw = span / 8.0;
    const double step = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-9))));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * step)
            return factor * step;
    }
    return 10.0 * step;
}

QColor markColour(PollOutcome outcome)
{
    return outcome == PollOutcome::Late ? QColor(255, 140, 0) : QColor(Qt::red);
}

} // namespace

LinkTestChart::LinkTestChart(ChartView &view, QObject *parent) : QObject(parent), m_view(view)
{
    ChartModel &model = m_view.model();
    ChartSeries rtt;
    rtt.colour = QColor(0, 96, 192);
    rtt.barWidthPercent = 80;
    model.addSeries(rtt);
    model.setGradient(QColor(235, 240, 250), Qt::white);
    model.setTitleRoom(2);
    m_view.setOverlay(
        [this](QPainter &painter, const ChartMapping &mapping) { drawOverlay(painter, mapping); });
    reset(1000);
}

void LinkTestChart::reset(int answerWindowMs)
{
    ChartModel &model = m_view.model();
    ChartAxis left;
    left.range = {0, double(answerWindowMs)};
    left.increment = niceIncrement(answerWindowMs);
    left.title = tr("往復時間 (ms)");
    model.setLeftAxis(left);
    ChartAxis bottom;
    // The right of the plot is left free for the level's scale.
    bottom.endPercent = 90;
    // Half a poll of margin at each end leaves room around the first and last points.
    bottom.range = {0.5, MinimumPolls + 0.5};
    bottom.increment = niceIncrement(MinimumPolls);
    bottom.title = tr("ﾎﾟｰﾘﾝｸﾞ");
    model.setBottomAxis(bottom);
    model.setTitleLines({tr("ﾘﾝｸﾃｽﾄ"), QString(), QString()});
    showPolls({});
}

// Point i stands at X = i, so poll n (from 1) is point n; point 0 stays empty.
void LinkTestChart::showPolls(const std::vector<PollRecord> &polls)
{
    m_polls = polls;
    ChartModel &model = m_view.model();
    const int count = std::max(int(polls.size()), MinimumPolls);
    // One point more than the polls, because point 0 is unused; a short run is padded to the
    // minimum so the bars keep their width.
    model.resizePoints(0, count + 1, 0);
    for (const PollRecord &poll : polls)
        model.setPointValue(0, poll.number,
                            poll.rttMs && poll.outcome == PollOutcome::Answered ? *poll.rttMs
                                                                                : 0.0);
    ChartAxis bottom = model.bottomAxis();
    // The axis only grows here, and `reset` brings it back. With 25 polls, 20.5 is below 25.5, so
    // the range becomes 0.5 to 25.5.
    if (bottom.range.max < count + 0.5) {
        bottom.range = {0.5, count + 0.5};
        bottom.increment = niceIncrement(count);
        model.setBottomAxis(bottom);
    }
}

void LinkTestChart::drawOverlay(QPainter &painter, const ChartMapping &mapping) const
{
    const QRect plot = mapping.plotRect();
    painter.save();
    painter.setClipRect(plot.adjusted(0, -8, 0, 0));
    for (const PollRecord &poll : m_polls) {
        if (poll.outcome != PollOutcome::Lost && poll.outcome != PollOutcome::Late)
            continue;
        const int x = mapping.xForValue(poll.number);
        QPainterPath mark;
        mark.moveTo(x - 4, plot.top());
        mark.lineTo(x + 4, plot.top());
        mark.lineTo(x, plot.top() + 8);
        mark.closeSubpath();
        painter.fillPath(mark, markColour(poll.outcome));
    }
    // Maps the level scale linearly onto the plot's height: -90 dBm is half way from -140 to -40,
    // so it lies half way up.
    const auto levelY = [&](double dBm) {
        const double share = (dBm - LevelBottom) / (LevelTop - LevelBottom);
        return plot.bottom() - int(std::lround(share * plot.height()));
    };
    QPolygon line;
    for (const PollRecord &poll : m_polls) {
        // Polls without a level add no point, so the line runs straight on to the next measured
        // one.
        if (poll.levelDbm)
            line << QPoint(mapping.xForValue(poll.number), levelY(*poll.levelDbm));
    }
    painter.setClipping(false);
    // Without any level the right-hand scale is left out too; this early return needs its own
    // restore to match the save above.
    if (line.isEmpty()) {
        painter.restore();
        return;
    }
    painter.setPen(QPen(QColor(0, 150, 0), 2));
    painter.drawPolyline(line);
    painter.setPen(QColor(0, 120, 0));
    const QFontMetrics metrics = painter.fontMetrics();
    const auto drawRightAligned = [&](int y, const QString &text) {
        painter.drawText(QPoint(plot.right() - 4 - metrics.horizontalAdvance(text), y), text);
    };
    // Labels -120, -100, -80 and -60; the two ends are skipped, which leaves the top free for the
    // scale's title.
    for (int dBm = int(LevelBottom) + 20; dBm < int(LevelTop); dBm += 20)
        drawRightAligned(levelY(dBm) + metrics.ascent() / 2, QString::number(dBm));
    drawRightAligned(plot.top() + 12 + metrics.ascent(), tr("ﾚﾍﾞﾙ (dBm)"));
    painter.restore();
}
