/*
 * Supplies the title lines, hints and number format of both Air monitor charts and sets up their
 * axes and series. The title functions build whole lines, so a changed frequency or level means
 * replacing its line. The configure functions add the series in the order that the index constants
 * in the header expect, and must run before a series is addressed by index.
 */
#include "AirMonitorCharts.h"

#include <QCoreApplication>

#include <cmath>

namespace AirMonitorCharts {

QString freqHint()
{
    return QCoreApplication::translate(
        "AirMonitorCharts",
        "ｴｱｰﾓﾆﾀｽｸﾘｰﾝ：\u3000ﾌﾚｸェﾝｼｰﾄﾞﾒｲﾝ\u3000マウスの右クリックでｵﾌﾟｼｮﾝ設定が可能です｡");
}

QString timeHint()
{
    return QCoreApplication::translate(
        "AirMonitorCharts",
        "ｴｱｰﾓﾆﾀｽｸﾘｰﾝ：\u3000ﾀｲﾑﾄﾞﾒｲﾝ\u3000マウスの右クリックでｵﾌﾟｼｮﾝ設定が可能です｡");
}

QString titleLine0Empty()
{
    return QStringLiteral("< Air monitor >   Model name:     File name:     Date: ");
}

QString titleLine2Empty()
{
    return QStringLiteral("     Freq.:            MHz   /   Level: ");
}

QStringList setupTitleLines()
{
    return {titleLine0Empty(), memoLine(QString()), titleLine2Empty()};
}

QStringList startupTitleLines()
{
    // An empty memo leaves just the label, and trimming takes off the space at its end.
    return {titleLine0Empty(), memoLine(QString()).trimmed(), titleLine2Empty()};
}

namespace {

// Shared by the measured and the loaded title, which differ only in the label before the file
// name.
QString titleLine0With(const QString &fileLabel, const QString &modelName, const QString &fileName,
                       const QString &date)
{
    return QStringLiteral("< Air monitor >   Model name: ") + modelName + fileLabel + fileName +
           QStringLiteral("    Date: ") + date;
}

} // namespace

QString titleLine0(const QString &modelName, const QString &fileName, const QString &date)
{
    return titleLine0With(QStringLiteral("    File name: "), modelName, fileName, date);
}

QString loadedTitleLine0(const QString &modelName, const QString &fileName, const QString &date)
{
    return titleLine0With(QCoreApplication::translate("AirMonitorCharts", "    Filename: "),
                          modelName, fileName, date);
}

QString loadedFreqLine2()
{
    // Ends in four spaces where titleLine2Empty() ends in one, so the two texts are not
    // interchangeable.
    return QStringLiteral("     Freq.:            MHz   /   Level:    ");
}

QString memoLine(const QString &memo)
{
    return QCoreApplication::translate("AirMonitorCharts", "User Memo: ") + memo;
}

QString markerLine(const QString &freqText, const QString &levelText)
{
    return QStringLiteral("     Freq.: ") + freqText + QStringLiteral(" MHz   /   Level: ") +
           levelText;
}

QString levelText(double level)
{
    // Halves round away from zero: -80.5 is shown as -81, -80.4 as -80.
    return QString::number(std::llround(level));
}

QString notMeasuredText()
{
    return QCoreApplication::translate("AirMonitorCharts", "未測定");
}

namespace {

ChartAxis levelAxis()
{
    ChartAxis axis;
    // The fixed level range, -140 to -60, is the one AirMonitorChart::resetLevelAxis() returns to
    // after zooming.
    axis.range = {LevelFloor, LevelTop};
    axis.increment = 10;
    axis.minorTicks = 4;
    axis.title = QCoreApplication::translate("AirMonitorCharts", "受信ﾚﾍﾞﾙ[dBm]");
    return axis;
}

ChartAxis bottomAxis(const QString &title, bool gridBetweenLabels)
{
    ChartAxis axis;
    // Both charts start with 0 to 79; the page sets the limits for the channels or samples
    // afterwards.
    axis.range = {0, double(ChannelPoints - 1)};
    axis.increment = 1;
    axis.title = title;
    axis.gridCentered = gridBetweenLabels;
    // The axis runs from 4 to 96 percent, which leaves 4 percent free at either end.
    axis.startPercent = 4;
    axis.endPercent = 96;
    return axis;
}

} // namespace

void configureFreqChart(ChartModel &model)
{
    model.setLeftAxis(levelAxis());
    model.setBottomAxis(bottomAxis(QCoreApplication::translate("AirMonitorCharts", "ﾁｬﾝﾈﾙ"), true));
    ChartSeries peak;
    peak.kind = SeriesKind::Bar;
    peak.barOutline = false;
    ChartSeries level;
    level.kind = SeriesKind::Bar;
    level.barOutline = true;
    // The order matters: the first series added is index 0, Series3, and the second is index 1,
    // Series1. Swapping them would send levels to the peak bars and draw the peaks in front.
    model.addSeries(peak);
    model.addSeries(level);
}

void configureTimeChart(ChartModel &model)
{
    model.setLeftAxis(levelAxis());
    model.setBottomAxis(
        bottomAxis(QCoreApplication::translate("AirMonitorCharts", "ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ"), false));
    ChartSeries area;
    area.kind = SeriesKind::Area;
    area.pointRadius = 3;
    model.addSeries(area);
}

} // namespace AirMonitorCharts
