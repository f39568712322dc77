/*
 * Builds the sub-page of one chart and keeps what its model does not hold: the threshold, the
 * marker index and the set of points without a reading. Values pass through showValue(), which
 * picks their colour as they are written, so a new threshold or colour shows on old values only
 * after recolour(). The marker's texts and lines are worked out from the model's points at each
 * call.
 */
#include "AirMonitorChart.h"

#include "AirMonitorCharts.h"
#include "AirMonitorOverlay.h"

#include "widgets/BgrColour.h"
#include "widgets/LedBar.h"
#include "widgets/Named.h"

#include <QGridLayout>

using namespace AirMonitorCharts;

AirMonitorChart::AirMonitorChart(const Names &names, Shape shape, QWidget *controls)
    : m_shape(shape)
{
    m_sheet = named(new QWidget, names.sheet);
    // The layout makes the sheet the parent of the view, the controls and the bar, so they are
    // deleted with it.
    auto *grid = new QGridLayout(m_sheet);
    m_view = named(new ChartView, names.chart);
    grid->addWidget(m_view, 0, 0);
    grid->addWidget(controls, 0, 1);
    m_bar = named(new LedBar, names.bar);
    grid->addWidget(m_bar, 1, 0);
}

void AirMonitorChart::showValue(int series, int index, int level)
{
    // At the default threshold of -100 a level of -100 is drawn as over and -101 in the main
    // colour.
    const int bgr = level >= m_threshold ? m_colours.over : m_colours.main;
    model().setPoint(series, index, level, colourFromBgr(bgr));
}

void AirMonitorChart::recolour(int series)
{
    const auto &points = model().series(series).points;
    // Writes each value back with a newly chosen colour. Levels come in as int, so the cast loses
    // nothing from them.
    for (int i = 0; i < points.size(); ++i)
        showValue(series, i, int(points[i].value));
}

void AirMonitorChart::clearValues(int series, int count)
{
    model().fillValues(series, 0, count - 1, LevelFloor);
    // Cleared points lose their mark too, so a marker on one reads as the floor, -140, and not as
    // not measured. Marks of other series stay.
    std::erase_if(m_notMeasured, [series](const auto &point) { return point.first == series; });
}

void AirMonitorChart::setMeasured(int series, int index, bool measured)
{
    if (measured)
        m_notMeasured.erase({series, index});
    else
        m_notMeasured.insert({series, index});
}

QString AirMonitorChart::markerLevelText(int series) const
{
    const auto &points = model().series(series).points;
    // The marker index is not checked when it is set, so each user of it checks the range; here a
    // bad one gives an empty level.
    if (m_marker < 0 || m_marker >= points.size())
        return {};
    if (m_notMeasured.contains({series, m_marker}))
        return notMeasuredText();
    return levelText(points[m_marker].value);
}

void AirMonitorChart::showMarker(int series, const QString &freqText, bool analysisShown)
{
    // The marker lines are painted by the overlay, so a moved marker needs a repaint, but only
    // while the lines are shown.
    if (analysisShown)
        m_view->update();
    const QString level = markerLevelText(series);
    // The sweep's hint names the frequency too; the time chart's channel is in its selector.
    m_view->setToolTip(m_shape == Shape::Bars ? freqText + QStringLiteral("  ") + level : level);
    model().setTitleLine(2, markerLine(freqText, level));
}

void AirMonitorChart::writeMemo(const QString &line0, const QString &memo, const QString &freqText,
                                int series)
{
    const QString level = markerLevelText(series);
    model().setTitleLines({line0, memoLine(memo), markerLine(freqText, level)});
    m_view->setFocus();
}

void AirMonitorChart::drawGuides(QPainter &painter, const ChartMapping &map, bool centreLine) const
{
    AirMonitorOverlay::drawThresholdLine(painter, map, m_threshold,
                                         colourFromBgr(m_colours.thresholdLine));
    AirMonitorOverlay::drawCentre(painter, map, centreLine, colourFromBgr(m_colours.centreLine));
}

void AirMonitorChart::drawMarker(QPainter &painter, const ChartMapping &map, int series,
                                 int colourBgr) const
{
    // markerPoint() reads the point without a check of its own and relies on this one.
    if (m_marker < 0 || m_marker >= model().series(series).points.size())
        return;
    AirMonitorOverlay::drawMarkerLines(painter, map, markerPoint(map, series),
                                       colourFromBgr(colourBgr));
}

QPoint AirMonitorChart::markerPoint(const ChartMapping &map, int series) const
{
    if (m_shape == Shape::Bars)
        return map.barValuePoint(series, m_marker);
    const double value = model().series(series).points[m_marker].value;
    // A point's index is also its value on the bottom axis: point 12 stands at 12.
    return {map.xForValue(m_marker), map.yForValue(value)};
}

void AirMonitorChart::resetLevelAxis()
{
    model().setLeftRange({LevelFloor, LevelTop});
}
