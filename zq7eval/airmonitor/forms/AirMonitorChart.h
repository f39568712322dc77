#pragma once

#include "airmonitor/forms/ChartView.h"

#include <QPainter>
#include <QString>

#include <set>
#include <utility>

class LedBar;

// One chart of the Air monitor page on its own sub-page, with the controls beside it and the
// progress bar below: the threshold its values are coloured against, the lines drawn over it,
// its analysis marker, its title lines and its zoom. The page holds one for the sweep (Chart1)
// and one for the time domain (Chart2); which marker shows on which is the page's to decide.
class AirMonitorChart
{
public:
    // The objectNames of the sub-page, the chart and the progress bar.
    struct Names
    {
        const char *sheet;
        const char *chart;
        const char *bar;
    };
    // Colours as the graph colour settings hold them (BGR).
    struct Colours
    {
        int main = 0;
        int over = 0;
        int thresholdLine = 0;
        int centreLine = 0;
    };
    // How a value's point is found on screen: on top of its bar, or on the area's outline.
    enum class Shape
    {
        Bars,
        Area
    };

    AirMonitorChart(const Names &names, Shape shape, QWidget *controls);

    // The sub-page; the tab widget it is added to owns it.
    QWidget *sheet() const { return m_sheet; }
    ChartView *view() const { return m_view; }
    ChartModel &model() const { return m_view->model(); }
    LedBar *bar() const { return m_bar; }

    void setColours(const Colours &colours) { m_colours = colours; }
    double threshold() const { return m_threshold; }
    // The caller recolours what the new threshold touches.
    void setThreshold(double threshold) { m_threshold = threshold; }
    // A value coloured against the threshold: at or above it, over.
    void showValue(int series, int index, int level);
    void recolour(int series);
    void clearValues(int series, int count);
    // A point without a reading stands at the floor; the marker texts say it is not measured.
    void setMeasured(int series, int index, bool measured);

    int markerIndex() const { return m_marker; }
    void setMarker(int index) { m_marker = index; }
    // Title line 2 and the hint show the marked value's frequency and level.
    void showMarker(int series, const QString &freqText, bool analysisShown);
    // The memo title lines, line 2 with the marker's frequency and the level at the marker.
    void writeMemo(const QString &line0, const QString &memo, const QString &freqText, int series);

    // The threshold line and the centre line (or its carets).
    void drawGuides(QPainter &painter, const ChartMapping &map, bool centreLine) const;
    // The analysis marker lines through the marked value of a series, if it has that value.
    void drawMarker(QPainter &painter, const ChartMapping &map, int series, int colourBgr) const;
    // Zooming and undoing act on the channel or sample axis only.
    void resetLevelAxis();

private:
    QPoint markerPoint(const ChartMapping &map, int series) const;
    QString markerLevelText(int series) const;

    QWidget *m_sheet = nullptr;
    ChartView *m_view = nullptr;
    LedBar *m_bar = nullptr;
    Shape m_shape;
    Colours m_colours;
    double m_threshold = -100;
    int m_marker = 0;
    std::set<std::pair<int, int>> m_notMeasured; // series, point
};
