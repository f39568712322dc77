/*
 * Joins the frequency and time charts, their controls and the graph menu into one page. The setup
 * functions load a model from the channel plan and reset axes, values and selectors; the show
 * functions then write single readings by channel or sample index. Clicks on a chart set its
 * marker, emit a signal and update the title. One marker kind is shared by both charts, and the
 * menu's check states are read at each drawing, so a change to either needs only a repaint.
 * Zooming is kept to the bottom axis by resetting the level axis after each zoom or undo.
 */
#include "AirMonitorPage.h"
#include "airmonitor/forms/AirMonitorNames.h"

#include "AirMonitorCharts.h"

#include "widgets/BgrColour.h"
#include "widgets/LedBar.h"
#include "widgets/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace AirMonitorCharts;

namespace {

// Fills a channel selector with the model's channels without running its change handling.
void fillChannels(QComboBox *box, int minCh, int maxCh, int shown)
{
    // Clearing, adding and setting the text would each be able to signal a change for a
    // half-filled list.
    const QSignalBlocker blocker(box);
    box->clear();
    for (int ch = minCh; ch <= maxCh; ++ch)
        box->addItem(QString::number(ch));
    // Sets the text and not the current index, so the chosen channel has to be read from the text,
    // as measuringFreqText() does.
    box->setEditText(QString::number(shown));
}

} // namespace

// Members are initialised in the order they are declared, so both control panels must be declared
// before the charts and the selector pointers that use them.
AirMonitorPage::AirMonitorPage(QWidget *parent)
    : QWidget(parent), m_menu(this), m_freqControls(new FreqControls),
      m_timeControls(new TimeControls),
      m_freq(
          {AirMonitorNames::FreqSubPage, AirMonitorNames::FreqChart, AirMonitorNames::FreqProgress},
          AirMonitorChart::Shape::Bars, m_freqControls),
      m_time(
          {AirMonitorNames::TimeSubPage, AirMonitorNames::TimeChart, AirMonitorNames::TimeProgress},
          AirMonitorChart::Shape::Area, m_timeControls),
      m_comboBox2(m_freqControls->ComboBox2), m_comboBox3(m_freqControls->ComboBox3),
      m_comboBox4(m_timeControls->ComboBox4), m_abNumSpin3(m_timeControls->AbNumSpin3)
{
    setObjectName(QStringLiteral("TabSheet1"));
    // Adds the series that initialiseCharts(), setColor() and the show functions address by index,
    // so it has to come before them.
    configureFreqChart(m_freq.model());
    m_freq.view()->setToolTip(freqHint());
    configureTimeChart(m_time.model());
    m_time.view()->setToolTip(timeHint());
    m_pageControl2 = named(new QTabWidget(this), "PageControl2");
    // The tab order is relied on: freqPageShown() tests for index 0, and the one-step action is
    // enabled at index 1.
    m_pageControl2->addTab(m_freq.sheet(), tr("周波数領域測定"));
    m_pageControl2->addTab(m_time.sheet(), tr("時間領域測定"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pageControl2);
    connectMenu();
    connectCharts();
}

void AirMonitorPage::connectMenu()
{
    const GraphPopupMenu &m = m_menu;
    // Added to the page so that the shortcuts work exactly while the page is shown.
    addActions({m.Option2, m.Saveimagefile2, m.Imageviewer1, m.Copytoclipboard1, m.Savegraphdata2,
                m.Loadgraphdata2, m.Printgraph2, m.Zoomout1, m.Zoom2, m.Zoom1, m.N3D1, m.Normal1,
                m.LED1, m.Point1, m.Centerline1, m.Analizeline1, m.OneShot1});
    connect(m.Zoom2, &QAction::triggered, this, &AirMonitorPage::Zoom2Click);
    connect(m.Zoomout1, &QAction::triggered, this, &AirMonitorPage::Zoomout1Click);
    connect(m.Zoom1, &QAction::triggered, this, &AirMonitorPage::Zoom1Click);
    // Checkable items follow their state, however it changed.
    connect(m.Analizeline1, &QAction::toggled, this, &AirMonitorPage::Analizeline1Click);
    connect(m.Centerline1, &QAction::toggled, this, &AirMonitorPage::Centerline1Click);
    connect(m.N3D1, &QAction::triggered, this, &AirMonitorPage::N3D1Click);
    connect(m.Normal1, &QAction::triggered, this, &AirMonitorPage::Normal1Click);
    // An item also signals when it is switched off; only the one switched on may set the bar
    // style.
    connect(m.LED1, &QAction::toggled, this, [this](bool on) {
        if (on)
            LED1Click();
    });
    connect(m.Point1, &QAction::toggled, this, [this](bool on) {
        if (on)
            Point1Click();
    });
    // One step exists on the time-domain sub-page only.
    m.OneShot1->setEnabled(false);
    // The first tab became current before this connection was made, so the starting state has to
    // be set by hand above.
    connect(m_pageControl2, &QTabWidget::currentChanged, this,
            [this](int index) { m_menu.OneShot1->setEnabled(index == 1); });
}

void AirMonitorPage::connectCharts()
{
    // The overlays run as part of each drawing and read the marker, colours and menu states at
    // that moment.
    m_freq.view()->setOverlay(
        [this](QPainter &painter, const ChartMapping &map) { Chart1AfterDraw(painter, map); });
    m_time.view()->setOverlay(
        [this](QPainter &painter, const ChartMapping &map) { Chart2AfterDraw(painter, map); });
    // Chart1 has just two series, so a click that is not on Series1 is on the peaks.
    connect(m_freq.view(), &ChartView::seriesClicked, this, [this](int series, int index) {
        if (series == Series1)
            Series1Click(index);
        else
            Series3Click(index);
    });
    connect(m_time.view(), &ChartView::seriesClicked, this,
            [this](int, int index) { AreaSeries1Click(index); });
    connect(m_freq.view(), &ChartView::zoomed, this, &AirMonitorPage::Chart1Zoom);
    connect(m_freq.view(), &ChartView::zoomUndone, this, &AirMonitorPage::Chart1UndoZoom);
    connect(m_time.view(), &ChartView::zoomed, this, &AirMonitorPage::Chart2Zoom);
    connect(m_time.view(), &ChartView::zoomUndone, this, &AirMonitorPage::Chart2UndoZoom);
    connect(m_abNumSpin3, &QSpinBox::valueChanged, this, &AirMonitorPage::AbNumSpin3ValueChanged);
    connect(m_timeControls->CheckBox1, &QCheckBox::toggled, this, &AirMonitorPage::CheckBox1Click);
    connect(m_timeControls->CheckBox2, &QCheckBox::toggled, this, &AirMonitorPage::CheckBox2Click);
}

void AirMonitorPage::initialiseCharts()
{
    ChartModel &freq = m_freq.model();
    ChartModel &time = m_time.model();
    time.setBottomMaximum(m_abNumSpin3->value());
    freq.setBottomMinimum(0);
    freq.setBottomMaximum(ChannelPoints - 1);
    // Points are made up front because readings are written by index, a channel's number being its
    // index. Channel numbers therefore have to stay within 0 to 79.
    freq.resizePoints(Series1, ChannelPoints, LevelFloor);
    freq.resizePoints(Series3, ChannelPoints, LevelFloor);
    time.resizePoints(AreaSeries1, SamplePoints, LevelFloor);
    // Leaves the sample axis at 0 to 5000 until SetupTimeChart() or a loaded graph narrows it.
    time.setBottomMinimum(0);
    time.setBottomMaximum(SamplePoints - 1);
    freq.setTitleLines(startupTitleLines());
    time.setTitleLines(startupTitleLines());
}

void AirMonitorPage::SetupFreqChart(CHPlan &plan)
{
    // The plan is not copied: freqText() uses this pointer later, so the plan must outlive its use
    // by the page.
    m_plan = &plan;
    ChartModel &freq = m_freq.model();
    freq.setTitleLines(setupTitleLines());
    m_freq.bar()->setValue(100);
    // Raises the maximum first so that the new minimum cannot pass the old one. Going from
    // channels 0 to 30 to channels 40 to 60, a minimum of 40 would otherwise stand above 30 for a
    // moment.
    freq.setBottomMaximum(1000);
    plan.LoadModel(plan.selectedPosition());
    const CurrentModelValues &model = plan.CurrentModel;
    freq.setBottomMinimum(model.MinCh);
    freq.setBottomMaximum(model.MaxCh);
    // Clears all 80 points, not just the model's channels, so nothing from the previous model
    // stays behind.
    m_freq.clearValues(Series1, ChannelPoints);
    m_freq.clearValues(Series3, ChannelPoints);
    // The first selector starts at the lowest channel and the last at the highest, so together
    // they span the whole model.
    fillChannels(m_comboBox2, model.MinCh, model.MaxCh, model.MinCh);
    fillChannels(m_comboBox3, model.MinCh, model.MaxCh, model.MaxCh);
    // Both series get the same width, so a peak bar lines up with the level bar in front of it.
    freq.setBarWidthPercent(Series1, model.GWidth);
    freq.setBarWidthPercent(Series3, model.GWidth);
}

void AirMonitorPage::SetupTimeChart(CHPlan &plan)
{
    m_plan = &plan;
    ChartModel &time = m_time.model();
    time.setTitleLines(setupTitleLines());
    plan.LoadModel(plan.selectedPosition());
    const CurrentModelValues &model = plan.CurrentModel;
    clearSamples();
    fillChannels(m_comboBox4, model.MinCh, model.MaxCh, model.MinCh);
    // The sample count's own handling sets the sample axis; it runs even when the count
    // already was 30, so that the axis never keeps the start-up range of 5001 samples.
    if (m_abNumSpin3->value() == 30)
        AbNumSpin3ValueChanged();
    else
        m_abNumSpin3->setValue(30);
    m_time.bar()->setValue(0);
}

void AirMonitorPage::AbNumSpin3ValueChanged()
{
    // Undone first, so that the new limits are set on the unzoomed axis.
    m_time.view()->undoZoom();
    clearSamples();
    ChartModel &time = m_time.model();
    time.setBottomMaximum(m_abNumSpin3->value());
    // Samples are counted from 1: a count of 30 shows 1 to 30, and the point at index 0 lies
    // outside the axis.
    time.setBottomMinimum(1);
}

void AirMonitorPage::clearSamples()
{
    // Covers all 5001 points whatever the count, so raising the count later does not uncover old
    // samples.
    m_time.clearValues(AreaSeries1, SamplePoints);
}

void AirMonitorPage::CheckBox1Click(bool checked)
{
    ChartModel &time = m_time.model();
    // Visibility and colour are set together; setColor() repeats the call with the current
    // visibility when the colours change.
    time.setPointMarkers(AreaSeries1, checked, colourFromBgr(m_colours.c2Point));
}

void AirMonitorPage::CheckBox2Click(bool checked)
{
    ChartModel &time = m_time.model();
    time.setAreaLines(AreaSeries1, checked, colourFromBgr(m_colours.c2AreaLine));
}

void AirMonitorPage::showMeasuringChannel(int channel)
{
    // Blanks take the place of the level, since the channel is known before a reading is.
    m_time.model().setTitleLine(2, markerLine(freqText(channel), QStringLiteral("   ")));
}

void AirMonitorPage::showLoadedChannelRange(int minCh, int maxCh)
{
    ChartModel &freq = m_freq.model();
    // Raised first for the same reason as in SetupFreqChart(). The channel selectors are left
    // alone; setChannelTexts() sets those.
    freq.setBottomMaximum(1000);
    freq.setBottomMinimum(minCh);
    freq.setBottomMaximum(maxCh);
    m_freq.clearValues(Series1, ChannelPoints);
    m_freq.clearValues(Series3, ChannelPoints);
}

void AirMonitorPage::showLoadedSampleRange(int minTm, int maxTm)
{
    ChartModel &time = m_time.model();
    // minTm counts from 0 and the axis from 1, so 0 and 30 give an axis of 1 to 30.
    time.setBottomMinimum(minTm + 1);
    time.setBottomMaximum(maxTm);
    // A changed count runs AbNumSpin3ValueChanged(), which clears the samples, so loaded samples
    // must be written after this call.
    m_abNumSpin3->setValue(maxTm);
}

void AirMonitorPage::setChannelTexts(const QString &startCh, const QString &endCh)
{
    const QSignalBlocker blockStart(m_comboBox2);
    const QSignalBlocker blockEnd(m_comboBox3);
    m_comboBox2->setEditText(startCh);
    m_comboBox3->setEditText(endCh);
}

void AirMonitorPage::setMeasuringChannelText(const QString &channel)
{
    const QSignalBlocker blocker(m_comboBox4);
    m_comboBox4->setEditText(channel);
}

void AirMonitorPage::setColor(const GraphColours &colours)
{
    // Kept as well as passed on, because the marker lines and the point and area line switches
    // take their colours from here later.
    m_colours = colours;
    m_freq.setColours({colours.c1Main, colours.c1Over, colours.c1ThreLine, colours.c1CenterLine});
    m_time.setColours({colours.c2Main, colours.c2Over, colours.c2ThreLine, colours.c2CenterLine});
    ChartModel &freq = m_freq.model();
    ChartModel &time = m_time.model();
    // Peaks have one colour for the whole series and are not compared with the threshold.
    freq.setSeriesColour(Series3, colourFromBgr(colours.c1Peak));
    // Must follow setColours(), since recolouring picks from the colours stored there.
    m_freq.recolour(Series1);
    freq.setGradient(colourFromBgr(colours.c1Start), colourFromBgr(colours.c1End));
    m_time.recolour(AreaSeries1);
    time.setGradient(colourFromBgr(colours.c2Start), colourFromBgr(colours.c2End));
    const ChartSeries &area = time.series(AreaSeries1);
    // Passes the present visibility back, so that only the colour changes.
    time.setPointMarkers(AreaSeries1, area.pointsVisible, colourFromBgr(colours.c2Point));
    time.setAreaLines(AreaSeries1, area.areaLinesVisible, colourFromBgr(colours.c2AreaLine));
}

void AirMonitorPage::showLevel(int channel, int level)
{
    m_freq.showValue(Series1, channel, level);
    // Takes back a mark left by an earlier sweep; otherwise the marker text would still say not
    // measured for a channel that now has a level.
    m_freq.setMeasured(Series1, channel, true);
}

void AirMonitorPage::showLevelNotMeasured(int channel)
{
    // Sets only the mark. The bar keeps the value it has, which is the floor after clearing.
    m_freq.setMeasured(Series1, channel, false);
}

void AirMonitorPage::showPeak(int channel, int level)
{
    // Writes the value without a colour, unlike showLevel(), which chooses one by the threshold.
    m_freq.model().setPointValue(Series3, channel, level);
}

void AirMonitorPage::showSample(int index, int level)
{
    m_time.showValue(AreaSeries1, index, level);
}

// The bars are recoloured by the sweep's redraw, which touches only ScanStart to ScanEnd.
void AirMonitorPage::setFreqThreshold(double threshold)
{
    m_freq.setThreshold(threshold);
    // Sent after the threshold is stored, so a redraw started by the signal already compares with
    // the new one.
    emit freqThresholdChanged(threshold);
}

void AirMonitorPage::setTimeThreshold(double threshold)
{
    m_time.setThreshold(threshold);
    // The samples have no redraw of their own to wait for, so all of them are recoloured at once.
    m_time.recolour(AreaSeries1);
}

bool AirMonitorPage::freqPageShown() const
{
    return m_pageControl2->currentIndex() == 0;
}

void AirMonitorPage::clearMarker()
{
    // Hides the marker lines on both charts. The marker indexes and the texts already shown stay
    // as they are.
    m_markerKind = MarkerKind::None;
    redrawCharts();
}

void AirMonitorPage::redrawCharts()
{
    m_freq.view()->update();
    m_time.view()->update();
}

QString AirMonitorPage::freqText(int channel) const
{
    // Before either setup function has run there is no plan, and the frequency is empty.
    return m_plan ? m_plan->ChannelFreqText(channel) : QString();
}

// A measuring channel typed as something other than a number has no frequency.
QString AirMonitorPage::measuringFreqText() const
{
    bool isNumber = false;
    const int channel = m_comboBox4->currentText().toInt(&isNumber);
    return isNumber ? freqText(channel) : QString();
}

void AirMonitorPage::writeMemo(const QString &modelName, const QString &fileName,
                               const QString &date, const QString &memo)
{
    const QString line0 = titleLine0(modelName, fileName, date);
    // Only the chart on the shown tab gets the memo; the other keeps its titles.
    if (freqPageShown())
        m_freq.writeMemo(line0, memo, freqText(m_freq.markerIndex()), Series1);
    else
        m_time.writeMemo(line0, memo, measuringFreqText(), AreaSeries1);
}

bool AirMonitorPage::analysisShown() const
{
    return m_menu.Analizeline1->isChecked();
}

void AirMonitorPage::Chart1AfterDraw(QPainter &painter, const ChartMapping &map)
{
    m_freq.drawGuides(painter, map, m_menu.Centerline1->isChecked());
    if (!analysisShown() || m_markerKind == MarkerKind::None)
        return;
    // The kind decides both the series whose height the lines follow and their colour.
    if (m_markerKind == MarkerKind::Peak)
        m_freq.drawMarker(painter, map, Series3, m_colours.c1AnaLine2);
    else
        m_freq.drawMarker(painter, map, Series1, m_colours.c1AnaLine1);
}

void AirMonitorPage::Chart2AfterDraw(QPainter &painter, const ChartMapping &map)
{
    m_time.drawGuides(painter, map, m_menu.Centerline1->isChecked());
    // The kind is shared with Chart1: clicking a peak there hides this marker, and clicking a
    // level there shows it again at this chart's own index.
    if (analysisShown() && m_markerKind == MarkerKind::Level)
        m_time.drawMarker(painter, map, AreaSeries1, m_colours.c2AnaLine);
}

void AirMonitorPage::Series1Click(int index)
{
    setBarMarker(MarkerKind::Level, index);
}

void AirMonitorPage::Series3Click(int index)
{
    setBarMarker(MarkerKind::Peak, index);
}

void AirMonitorPage::setBarMarker(MarkerKind kind, int index)
{
    // Kind and index are stored before the signal goes out, so a receiver that asks for the marker
    // finds the new one.
    m_markerKind = kind;
    m_freq.setMarker(index);
    emit freqMarkerSet(index);
    const int series = kind == MarkerKind::Peak ? Series3 : Series1;
    m_freq.showMarker(series, freqText(index), analysisShown());
}

void AirMonitorPage::AreaSeries1Click(int index)
{
    // The time chart has no peaks, so its marker is of the level kind. With analysis on, Chart1
    // then also draws its lines at its own index the next time it is painted.
    m_markerKind = MarkerKind::Level;
    m_time.setMarker(index);
    emit timeMarkerSet(index);
    m_time.showMarker(AreaSeries1, measuringFreqText(), analysisShown());
}

ChartView *AirMonitorPage::shownChart() const
{
    // A hidden page has no chart to zoom, and the zoom actions then do nothing.
    if (!isVisible())
        return nullptr;
    return freqPageShown() ? Chart1() : Chart2();
}

void AirMonitorPage::Zoom2Click()
{
    if (ChartView *chart = shownChart())
        chart->zoomPercent(125);
}

void AirMonitorPage::Zoomout1Click()
{
    if (ChartView *chart = shownChart())
        chart->zoomPercent(75);
}

void AirMonitorPage::Zoom1Click()
{
    if (ChartView *chart = shownChart())
        chart->undoZoom();
}

void AirMonitorPage::Chart1Zoom()
{
    // A zoom may change both axes; putting the levels back to -140 to -60 leaves only the channel
    // axis zoomed.
    m_freq.resetLevelAxis();
}

void AirMonitorPage::Chart1UndoZoom()
{
    m_freq.resetLevelAxis();
}

void AirMonitorPage::Chart2Zoom()
{
    m_time.resetLevelAxis();
}

void AirMonitorPage::Chart2UndoZoom()
{
    m_time.resetLevelAxis();
}

void AirMonitorPage::Analizeline1Click()
{
    // The new state need not be passed on: the overlays read the action's check state while
    // drawing, so a repaint is enough.
    redrawCharts();
}

void AirMonitorPage::Centerline1Click()
{
    redrawCharts();
}

void AirMonitorPage::N3D1Click()
{
    // Both charts change together, whichever tab is shown.
    m_freq.model().set3D(true);
    m_time.model().set3D(true);
}

void AirMonitorPage::Normal1Click()
{
    m_freq.model().set3D(false);
    m_time.model().set3D(false);
}

void AirMonitorPage::LED1Click()
{
    // Sets the sweep's progress bar only; the time chart's bar keeps its style.
    m_freq.bar()->setStyle(LedBar::Style::Led);
}

void AirMonitorPage::Point1Click()
{
    m_freq.bar()->setStyle(LedBar::Style::Point);
}
