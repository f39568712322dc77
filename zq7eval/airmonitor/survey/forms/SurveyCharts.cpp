/*
 * Sets up and fills the survey's waterfall, occupancy and level charts. The configure functions
 * lay down axes and bar series, setChannels() then fits the bottom axis to the band, and
 * showSummaries() writes values into the points already there. That order matters, because
 * configuring puts the bottom axis back to its full range. The overlays are returned as functions
 * that paint with a mapping from values to pixels.
 */
#include "SurveyCharts.h"

#include "airmonitor/survey/SurveyCsv.h"
#include "airmonitor/survey/SurveyRecorder.h"

#include <QCoreApplication>
#include <QPainter>

namespace SurveyCharts {

namespace {

// The bottom of the level axis is also the value given to unmeasured channels, so their bars have
// no height.
constexpr double LevelFloor = -140;
constexpr double LevelTop = -60;
// Points are indexed by the channel number itself, 0 to 79, whatever band is on show.
constexpr int ChannelPoints = 80;
const QColor OccupancyColour(210, 70, 60);
const QColor QuietColour(40, 170, 70);
constexpr int QuietMarkHalfWidth = 5;
constexpr int QuietMarkHeight = 9;

ChartAxis channelAxis()
{
    ChartAxis axis;
    axis.range = {0, double(ChannelPoints - 1)};
    axis.increment = 1;
    axis.title = QCoreApplication::translate("SurveyCharts", "ﾁｬﾝﾈﾙ");
    axis.gridCentered = true;
    axis.startPercent = 4;
    axis.endPercent = 96;
    return axis;
}

ChartSeries barSeries(const QColor &colour, int widthPercent)
{
    ChartSeries series;
    series.kind = SeriesKind::Bar;
    series.colour = colour;
    series.barWidthPercent = widthPercent;
    series.barOutline = false;
    return series;
}

void addBars(ChartModel &model, const QColor &colour, int widthPercent, double floor)
{
    const int s = model.addSeries(barSeries(colour, widthPercent));
    model.resizePoints(s, ChannelPoints, floor);
}

} // namespace

void configureWaterfall(ChartModel &model, int rows)
{
    setWaterfallRows(model, rows);
    model.setBottomAxis(channelAxis());
}

// Kept apart from configureWaterfall() so that the row count can change without resetting the
// bottom axis that setChannels() has fitted.
void setWaterfallRows(ChartModel &model, int rows)
{
    // The newest sweep on top at 0; further down, how many sweeps ago.
    ChartAxis time;
    // With 600 rows the axis runs from -600 to 0, and the negated labels read 600 down to 0.
    time.range = {-double(rows), 0};
    time.labelsNegated = true;
    time.increment = 60; // a minute of sweeps at one a second
    time.title = QCoreApplication::translate("SurveyCharts", "ｽｲｰﾌﾟ前(上が最新)");
    model.setLeftAxis(time);
}

void configureOccupancy(ChartModel &model)
{
    ChartAxis share;
    share.range = {0, 100};
    share.increment = 25;
    share.title = QCoreApplication::translate("SurveyCharts", "占有率[%]");
    model.setLeftAxis(share);
    model.setBottomAxis(channelAxis());
    addBars(model, OccupancyColour, 80, 0);
    model.setTitleLines(
        {QCoreApplication::translate("SurveyCharts", "占有率: 閾値以上だったｽｲｰﾌﾟの割合"),
         QCoreApplication::translate("SurveyCharts", "緑の▲と緑のﾊﾞｰ: 静かなﾁｬﾝﾈﾙ(上位%1)")
             .arg(QuietCount)});
    model.setTitleRoom(2);
}

void configureLevels(ChartModel &model)
{
    ChartAxis level;
    level.range = {LevelFloor, LevelTop};
    level.increment = 20;
    level.minorTicks = 1;
    level.title = QCoreApplication::translate("SurveyCharts", "受信ﾚﾍﾞﾙ[dBm]");
    model.setLeftAxis(level);
    model.setBottomAxis(channelAxis());
    // The order of these three calls must match the series numbers showSummaries() writes to:
    // maximum, 90th percentile, mean. The shrinking widths (90, 65, 40) leave the edges of a wider
    // bar visible beside a narrower one.
    addBars(model, QColor(190, 190, 190), 90, LevelFloor);
    addBars(model, QColor(240, 150, 40), 65, LevelFloor);
    addBars(model, QColor(40, 90, 210), 40, LevelFloor);
    model.setTitleLines(
        {QCoreApplication::translate("SurveyCharts", "最大値(灰)  90%値(橙)  平均値(青)")});
    model.setTitleRoom(1);
}

void setChannels(ChartModel &model, const SurveySetup &setup)
{
    // A setup without channels leaves the axis as it was.
    if (setup.channelCount() <= 0)
        return;
    // Raised first so that the new minimum does not land above the old maximum: going from
    // channels 7 to 20 to channels 40 to 60, a minimum of 40 would meet a maximum of 20.
    model.setBottomMaximum(1000);
    model.setBottomMinimum(setup.firstChannel);
    model.setBottomMaximum(setup.lastChannel);
}

void showSummaries(ChartModel &occupancy, ChartModel &levels,
                   const QList<ChannelSummary> &summaries, const QList<int> &quietest)
{
    for (const ChannelSummary &channel : summaries) {
        // The channel number serves as the point index, so one outside the table has no point to
        // set.
        if (channel.channel < 0 || channel.channel >= ChannelPoints)
            continue;
        const bool measured = channel.sweeps > 0;
        // An unmeasured channel needs no special case here, as its summary has occupancy 0.
        occupancy.setPoint(OccupancySeries, channel.channel, channel.occupancy * 100,
                           quietest.contains(channel.channel) ? QuietColour : OccupancyColour);
        // The summary of an unmeasured channel has mean 0, which lies above the top of the axis
        // and would show as a full bar; the floor is used for the three levels instead.
        levels.setPointValue(MaximumSeries, channel.channel,
                             measured ? channel.maximum : LevelFloor);
        levels.setPointValue(P90Series, channel.channel, measured ? channel.p90 : LevelFloor);
        levels.setPointValue(MeanSeries, channel.channel, measured ? channel.mean : LevelFloor);
    }
}

QString durationText(qint64 ms)
{
    // Part seconds are dropped, and hours are not wrapped into days: 3725000 ms gives 1:02:05, and
    // 100 hours give 100:00:00.
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QStringList waterfallTitles(const ChannelSurvey &survey)
{
    // Before the first sweep both times are 0, which would print as a date in 1970; the start
    // stays empty and the duration is zero. Otherwise left(19) cuts the milliseconds off the time
    // text.
    const bool started = survey.sweepCount() > 0;
    return {
        QCoreApplication::translate("SurveyCharts", "< ﾁｬﾝﾈﾙ調査 >   Model name: %1   閾値: %2 dBm")
            .arg(survey.setup().model, QString::number(survey.threshold())),
        QCoreApplication::translate("SurveyCharts", "開始: %1   経過: %2")
            .arg(started ? surveyTimeText(survey.startMs()).left(19) : QString(),
                 durationText(started ? survey.lastMs() - survey.startMs() : 0)),
        QCoreApplication::translate("SurveyCharts", "ｽｲｰﾌﾟ数: %1   測定局: %2")
            .arg(survey.sweepCount())
            .arg(SurveyRecorder::shownSource(survey.source())),
    };
}

ChartOverlay quietOverlay(const QList<int> &quietest)
{
    // The list is captured by reference: it must outlive the overlay, and later changes to it show
    // at the next painting.
    return [&quietest](QPainter &painter, const ChartMapping &map) {
        const QRect plot = map.plotRect();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QuietColour.darker(150));
        painter.setBrush(QuietColour);
        for (int channel : quietest) {
            const int x = map.xForValue(channel);
            // A mark centred on or beyond the plot's edge is left out.
            if (x <= plot.left() || x >= plot.right())
                continue;
            // The triangle stands one pixel above the plot's bottom and points up, since y grows
            // downwards: 10 pixels wide at the base and 9 high.
            const int base = plot.bottom() - 1;
            painter.drawPolygon(QPolygon({QPoint(x - QuietMarkHalfWidth, base),
                                          QPoint(x + QuietMarkHalfWidth, base),
                                          QPoint(x, base - QuietMarkHeight)}));
        }
    };
}

ChartOverlay waterfallOverlay(const QImage &image, const SurveySetup &setup)
{
    // Image and setup are held by reference, so both must outlive the overlay; a new image or band
    // needs no new overlay.
    return [&image, &setup](QPainter &painter, const ChartMapping &map) {
        if (setup.channelCount() <= 0)
            return;
        const QRect plot = map.plotRect();
        // Half a channel is added at each end so that the image's columns are centred on their
        // channels: channels 7 to 9 span 6.5 to 9.5, three channel widths.
        const int left = map.xForValue(setup.firstChannel - 0.5);
        const int right = map.xForValue(setup.lastChannel + 0.5);
        // The clip leaves out the plot's left pixel column and bottom pixel row, and cuts off what
        // the image has beyond the plot.
        painter.setClipRect(plot.adjusted(1, 0, 0, -1));
        painter.drawImage(QRect(left, plot.top(), right - left, plot.height()), image);
    };
}

} // namespace SurveyCharts
