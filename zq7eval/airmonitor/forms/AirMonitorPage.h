#pragma once

#include "airmonitor/forms/AirMonitorChart.h"
#include "airmonitor/forms/GraphPopupMenu.h"
#include "airmonitor/forms/MeasurementControls.h"

#include "airmonitor/GraphColours.h"
#include "module/CHPlan.h"

#include <QWidget>

class LedBar;
class QComboBox;
class QMenu;
class QSpinBox;
class QTabWidget;

// The Air monitor page: the frequency-domain chart Chart1 and the time-domain chart Chart2 on
// the sub-pages of PageControl2, their markers, zoom, the graph pop-up menu and the controls the
// chart setup fills.
class AirMonitorPage : public QWidget
{
    Q_OBJECT

public:
    enum class MarkerKind
    {
        None,
        Level,
        Peak
    };

    explicit AirMonitorPage(QWidget *parent = nullptr);

    // Creation of the main window: empty charts and their start-up titles.
    void initialiseCharts();
    // Prepare the charts for the model at the plan's selected position.
    void SetupFreqChart(CHPlan &plan);
    void SetupTimeChart(CHPlan &plan);
    // Applies the colours to both charts and recolours every drawn level against its threshold.
    void setColor(const GraphColours &colours);
    QMenu *PopupMenu1() const { return m_menu.PopupMenu1; }
    const GraphPopupMenu &menu() const { return m_menu; }
    // See GraphPopupMenu::shareItems.
    void shareMenuItems(QAction *option, QAction *imageViewer)
    {
        m_menu.shareItems(option, imageViewer);
    }

    ChartView *Chart1() const { return m_freq.view(); }
    ChartView *Chart2() const { return m_time.view(); }
    // The chart of the sub-page being shown.
    ChartView *shownChart() const;
    QTabWidget *PageControl2() const { return m_pageControl2; }
    FreqControls &freqControls() const { return *m_freqControls; }
    TimeControls &timeControls() const { return *m_timeControls; }
    LedBar *AbBar1() const { return m_freq.bar(); }
    LedBar *AbBar2() const { return m_time.bar(); }
    bool freqPageShown() const;

    // Drawn values, coloured against the threshold of their chart (at or above: over).
    void showLevel(int channel, int level);
    // Follows showLevel with the floor: the channel's last sweep had no reading of it.
    void showLevelNotMeasured(int channel);
    void showPeak(int channel, int level);
    void showSample(int index, int level);
    double freqThreshold() const { return m_freq.threshold(); }
    void setFreqThreshold(double threshold);
    void setTimeThreshold(double threshold);

    MarkerKind markerKind() const { return m_markerKind; }
    int freqMarkerIndex() const { return m_freq.markerIndex(); }
    int timeMarkerIndex() const { return m_time.markerIndex(); }
    // A measurement starts or stops: no marker any more.
    void clearMarker();

    // The memo lines written into the chart of the shown sub-page.
    void writeMemo(const QString &modelName, const QString &fileName, const QString &date,
                   const QString &memo);

    // Handlers under their own names.
    // After each paint of the sweep chart (Chart1) and the time chart (Chart2): the threshold
    // line, the centre line and the analysis marker.
    void Chart1AfterDraw(QPainter &painter, const ChartMapping &map);
    void Chart2AfterDraw(QPainter &painter, const ChartMapping &map);
    // A level bar (Series1) or a peak bar (Series3) clicked: the marker goes to that channel and
    // title line 2 shows its frequency and level.
    void Series1Click(int index);
    void Series3Click(int index);
    // A sample of the time chart clicked: the marker goes to it and the measurement stops.
    void AreaSeries1Click(int index);
    // "ｽﾞｰﾑｲﾝ" (F11): the shown chart zooms in to 125 %.
    void Zoom2Click();
    // "ｽﾞｰﾑｱｳﾄ" (F10): the shown chart zooms out to 75 %.
    void Zoomout1Click();
    // "ｽﾞｰﾑ取消" (F12): the shown chart's zoom is undone.
    void Zoom1Click();
    // Any zoom or undo of either chart: the level axis goes back to -140 .. -60.
    void Chart1Zoom();
    void Chart1UndoZoom();
    void Chart2Zoom();
    void Chart2UndoZoom();
    // "ｱﾅﾗｲｽﾞﾗｲﾝ表示" (F8): shows or hides the analysis marker lines.
    void Analizeline1Click();
    // "ｾﾝﾀｰﾗｲﾝ表示" (F7): shows or hides the centre line.
    void Centerline1Click();
    // "3D" (F3) and "ﾉｰﾏﾙ" (F4): both charts drawn in 3-D or flat.
    void N3D1Click();
    void Normal1Click();
    // "LED" (F5) and "ﾎﾟｲﾝﾄ" (F6): the sweep's progress bar as LED blocks or as one point.
    void LED1Click();
    void Point1Click();
    // "ｻﾝﾌﾟﾘﾝｸﾞ数": clears the samples and sets the time chart's axis to the new count.
    void AbNumSpin3ValueChanged();
    // "ﾎﾟｲﾝﾄ": point markers on the samples; "ｴﾘｱﾗｲﾝ": lines under the area.
    void CheckBox1Click(bool checked);
    void CheckBox2Click(bool checked);
    // All 5001 samples drawn at the floor; the measured values stay.
    void clearSamples();
    // Title line 2 of Chart2 for a new measuring channel, no level yet.
    void showMeasuringChannel(int channel);

    // A loaded graph file: the channel axis of its range and all bars at the floor.
    void showLoadedChannelRange(int minCh, int maxCh);
    // A loaded graph file: the sample axis from minTm + 1 to maxTm, then the sample count maxTm.
    void showLoadedSampleRange(int minTm, int maxTm);
    // Selector texts set without their change handling.
    void setChannelTexts(const QString &startCh, const QString &endCh);
    void setMeasuringChannelText(const QString &channel);

signals:
    // A bar of Chart1 was clicked: the frequency sweep stops and takes its start channel anew.
    void freqMarkerSet(int channel);
    // A sample of Chart2 was clicked: the time-domain measurement stops.
    void timeMarkerSet(int index);
    void freqThresholdChanged(double threshold);

private:
    void connectMenu();
    void connectCharts();
    void setBarMarker(MarkerKind kind, int index);
    QString freqText(int channel) const;
    QString measuringFreqText() const;
    bool analysisShown() const;
    void redrawCharts();

    GraphPopupMenu m_menu;
    QTabWidget *m_pageControl2 = nullptr;
    FreqControls *m_freqControls = nullptr;
    TimeControls *m_timeControls = nullptr;
    AirMonitorChart m_freq;
    AirMonitorChart m_time;
    // The sweep's start and end channel selectors, and the time domain's measuring channel.
    QComboBox *m_comboBox2 = nullptr;
    QComboBox *m_comboBox3 = nullptr;
    QComboBox *m_comboBox4 = nullptr;
    QSpinBox *m_abNumSpin3 = nullptr;

    CHPlan *m_plan = nullptr;
    GraphColours m_colours;
    // One marker kind for both charts: a bar click sets Level or Peak, a sample click Level.
    MarkerKind m_markerKind = MarkerKind::None;
};
