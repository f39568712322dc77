#include "AirMonitorPage.h"

#include "AirMonitorCharts.h"
#include "AirMonitorOverlay.h"

#include "widgets/BgrColour.h"
#include "widgets/LedBar.h"
#include "widgets/Named.h"
#include "widgets/SwitchButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace AirMonitorCharts;

namespace {

// Fills a channel selector with the model's channels without running its change handling.
void fillChannels(QComboBox *box, int minCh, int maxCh, int shown)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (int ch = minCh; ch <= maxCh; ++ch)
        box->addItem(QString::number(ch));
    box->setEditText(QString::number(shown));
}

QColor levelColour(double level, double threshold, int mainBgr, int overBgr)
{
    return colourFromBgr(level >= threshold ? overBgr : mainBgr);
}

} // namespace

AirMonitorPage::AirMonitorPage(QWidget *parent) : QWidget(parent), m_menu(this)
{
    setObjectName(QStringLiteral("TabSheet1"));
    m_pageControl2 = named(new QTabWidget(this), "PageControl2");
    m_pageControl2->addTab(buildFreqPage(), QStringLiteral("周波数領域測定"));
    m_pageControl2->addTab(buildTimePage(), QStringLiteral("時間領域測定"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pageControl2);
    connectMenu();
    connectCharts();
}

QWidget *AirMonitorPage::buildFreqPage()
{
    auto *page = named(new QWidget, "TabSheet2");
    auto *grid = new QGridLayout(page);
    m_chart1 = named(new ChartView, "Chart1");
    configureFreqChart(m_chart1->model());
    m_chart1->setToolTip(freqHint());
    grid->addWidget(m_chart1, 0, 0);
    m_freqControls = new FreqControls;
    grid->addWidget(m_freqControls, 0, 1);
    m_comboBox2 = m_freqControls->ComboBox2;
    m_comboBox3 = m_freqControls->ComboBox3;
    m_abBar1 = named(new LedBar, "AbBar1");
    grid->addWidget(m_abBar1, 1, 0);
    return page;
}

QWidget *AirMonitorPage::buildTimePage()
{
    auto *page = named(new QWidget, "TabSheet3");
    auto *grid = new QGridLayout(page);
    m_chart2 = named(new ChartView, "Chart2");
    configureTimeChart(m_chart2->model());
    m_chart2->setToolTip(timeHint());
    grid->addWidget(m_chart2, 0, 0);
    m_timeControls = new TimeControls;
    grid->addWidget(m_timeControls, 0, 1);
    m_comboBox4 = m_timeControls->ComboBox4;
    m_abNumSpin3 = m_timeControls->AbNumSpin3;
    m_abBar2 = named(new LedBar, "AbBar2");
    grid->addWidget(m_abBar2, 1, 0);
    return page;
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
    connect(m_pageControl2, &QTabWidget::currentChanged, this,
            [this](int index) { m_menu.OneShot1->setEnabled(index == 1); });
}

void AirMonitorPage::connectCharts()
{
    m_chart1->setOverlay(
        [this](QPainter &painter, const ChartMapping &map) { Chart1AfterDraw(painter, map); });
    m_chart2->setOverlay(
        [this](QPainter &painter, const ChartMapping &map) { Chart2AfterDraw(painter, map); });
    connect(m_chart1, &ChartView::seriesClicked, this, [this](int series, int index) {
        if (series == Series1)
            Series1Click(index);
        else
            Series3Click(index);
    });
    connect(m_chart2, &ChartView::seriesClicked, this,
            [this](int, int index) { AreaSeries1Click(index); });
    connect(m_chart1, &ChartView::zoomed, this, &AirMonitorPage::Chart1Zoom);
    connect(m_chart1, &ChartView::zoomUndone, this, &AirMonitorPage::Chart1UndoZoom);
    connect(m_chart2, &ChartView::zoomed, this, &AirMonitorPage::Chart2Zoom);
    connect(m_chart2, &ChartView::zoomUndone, this, &AirMonitorPage::Chart2UndoZoom);
    connect(m_abNumSpin3, &QSpinBox::valueChanged, this, &AirMonitorPage::AbNumSpin3ValueChanged);
    connect(m_timeControls->CheckBox1, &QCheckBox::toggled, this, &AirMonitorPage::CheckBox1Click);
    connect(m_timeControls->CheckBox2, &QCheckBox::toggled, this, &AirMonitorPage::CheckBox2Click);
}

void AirMonitorPage::initialiseCharts()
{
    ChartModel &freq = m_chart1->model();
    ChartModel &time = m_chart2->model();
    time.setBottomMaximum(m_abNumSpin3->value());
    freq.setBottomMinimum(0);
    freq.setBottomMaximum(ChannelPoints - 1);
    freq.resizePoints(Series1, ChannelPoints, LevelFloor);
    freq.resizePoints(Series3, ChannelPoints, LevelFloor);
    time.resizePoints(AreaSeries1, SamplePoints, LevelFloor);
    time.setBottomMinimum(0);
    time.setBottomMaximum(SamplePoints - 1);
    freq.setTitleLines(startupTitleLines());
    time.setTitleLines(startupTitleLines());
}

void AirMonitorPage::SetupFreqChart(CHPlan &plan)
{
    m_plan = &plan;
    ChartModel &freq = m_chart1->model();
    freq.setTitleLines(setupTitleLines());
    m_abBar1->setValue(100);
    freq.setBottomMaximum(1000);
    plan.LoadModel(plan.selectedPosition());
    const CurrentModelValues &model = plan.CurrentModel;
    freq.setBottomMinimum(model.MinCh);
    freq.setBottomMaximum(model.MaxCh);
    freq.fillValues(Series1, 0, ChannelPoints - 1, LevelFloor);
    freq.fillValues(Series3, 0, ChannelPoints - 1, LevelFloor);
    fillChannels(m_comboBox2, model.MinCh, model.MaxCh, model.MinCh);
    fillChannels(m_comboBox3, model.MinCh, model.MaxCh, model.MaxCh);
    freq.setBarWidthPercent(Series1, model.GWidth);
    freq.setBarWidthPercent(Series3, model.GWidth);
}

void AirMonitorPage::SetupTimeChart(CHPlan &plan)
{
    m_plan = &plan;
    ChartModel &time = m_chart2->model();
    time.setTitleLines(setupTitleLines());
    plan.LoadModel(plan.selectedPosition());
    const CurrentModelValues &model = plan.CurrentModel;
    time.fillValues(AreaSeries1, 0, SamplePoints - 1, LevelFloor);
    fillChannels(m_comboBox4, model.MinCh, model.MaxCh, model.MinCh);
    // The sample count's own handling sets the sample axis; it runs even when the count
    // already was 30, so that the axis never keeps the start-up range of 5001 samples.
    if (m_abNumSpin3->value() == 30)
        AbNumSpin3ValueChanged();
    else
        m_abNumSpin3->setValue(30);
    m_abBar2->setValue(0);
}

void AirMonitorPage::AbNumSpin3ValueChanged()
{
    m_chart2->undoZoom();
    clearSamples();
    ChartModel &time = m_chart2->model();
    time.setBottomMaximum(m_abNumSpin3->value());
    time.setBottomMinimum(1);
}

void AirMonitorPage::clearSamples()
{
    m_chart2->model().fillValues(AreaSeries1, 0, SamplePoints - 1, LevelFloor);
}

void AirMonitorPage::CheckBox1Click(bool checked)
{
    ChartModel &time = m_chart2->model();
    time.setPointMarkers(AreaSeries1, checked, colourFromBgr(m_colours.c2Point));
}

void AirMonitorPage::CheckBox2Click(bool checked)
{
    ChartModel &time = m_chart2->model();
    time.setAreaLines(AreaSeries1, checked, colourFromBgr(m_colours.c2AreaLine));
}

void AirMonitorPage::showMeasuringChannel(int channel)
{
    m_chart2->model().setTitleLine(2, markerLine(freqText(channel), QStringLiteral("   ")));
}

void AirMonitorPage::showLoadedChannelRange(int minCh, int maxCh)
{
    ChartModel &freq = m_chart1->model();
    freq.setBottomMaximum(1000);
    freq.setBottomMinimum(minCh);
    freq.setBottomMaximum(maxCh);
    freq.fillValues(Series1, 0, ChannelPoints - 1, LevelFloor);
    freq.fillValues(Series3, 0, ChannelPoints - 1, LevelFloor);
}

void AirMonitorPage::showLoadedSampleRange(int minTm, int maxTm)
{
    ChartModel &time = m_chart2->model();
    time.setBottomMinimum(minTm + 1);
    time.setBottomMaximum(maxTm);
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
    m_colours = colours;
    ChartModel &freq = m_chart1->model();
    ChartModel &time = m_chart2->model();
    freq.setSeriesColour(Series3, colourFromBgr(colours.c1Peak));
    recolourLevels();
    freq.setGradient(colourFromBgr(colours.c1Start), colourFromBgr(colours.c1End));
    recolourSamples();
    time.setGradient(colourFromBgr(colours.c2Start), colourFromBgr(colours.c2End));
    const ChartSeries &area = time.series(AreaSeries1);
    time.setPointMarkers(AreaSeries1, area.pointsVisible, colourFromBgr(colours.c2Point));
    time.setAreaLines(AreaSeries1, area.areaLinesVisible, colourFromBgr(colours.c2AreaLine));
}

void AirMonitorPage::recolourLevels()
{
    ChartModel &freq = m_chart1->model();
    const auto &points = freq.series(Series1).points;
    for (int ch = 0; ch < points.size(); ++ch)
        showLevel(ch, int(points[ch].value));
}

void AirMonitorPage::recolourSamples()
{
    ChartModel &time = m_chart2->model();
    const auto &points = time.series(AreaSeries1).points;
    for (int i = 0; i < points.size(); ++i)
        showSample(i, int(points[i].value));
}

void AirMonitorPage::showLevel(int channel, int level)
{
    m_chart1->model().setPoint(
        Series1, channel, level,
        levelColour(level, m_freqThreshold, m_colours.c1Main, m_colours.c1Over));
}

void AirMonitorPage::showPeak(int channel, int level)
{
    m_chart1->model().setPointValue(Series3, channel, level);
}

void AirMonitorPage::showSample(int index, int level)
{
    m_chart2->model().setPoint(
        AreaSeries1, index, level,
        levelColour(level, m_timeThreshold, m_colours.c2Main, m_colours.c2Over));
}

// The bars are recoloured by the sweep's redraw, which touches only ScanStart to ScanEnd.
void AirMonitorPage::setFreqThreshold(double threshold)
{
    m_freqThreshold = threshold;
    emit freqThresholdChanged(threshold);
}

void AirMonitorPage::setTimeThreshold(double threshold)
{
    m_timeThreshold = threshold;
    recolourSamples();
}

bool AirMonitorPage::freqPageShown() const
{
    return m_pageControl2->currentIndex() == 0;
}

void AirMonitorPage::clearMarker()
{
    m_markerKind = MarkerKind::None;
    redrawCharts();
}

void AirMonitorPage::redrawCharts()
{
    m_chart1->update();
    m_chart2->update();
}

QString AirMonitorPage::freqText(int channel) const
{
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
    if (freqPageShown()) {
        const auto &points = m_chart1->model().series(Series1).points;
        const QString level =
            m_freqMarker < points.size() ? levelText(points[m_freqMarker].value) : QString();
        m_chart1->model().setTitleLines(
            {line0, memoLine(memo), markerLine(freqText(m_freqMarker), level)});
        m_chart1->setFocus();
        return;
    }
    const auto &points = m_chart2->model().series(AreaSeries1).points;
    const QString level =
        m_timeMarker < points.size() ? levelText(points[m_timeMarker].value) : QString();
    m_chart2->model().setTitleLines(
        {line0, memoLine(memo), markerLine(measuringFreqText(), level)});
    m_chart2->setFocus();
}

void AirMonitorPage::Chart1AfterDraw(QPainter &painter, const ChartMapping &map)
{
    using namespace AirMonitorOverlay;
    drawThresholdLine(painter, map, m_freqThreshold, colourFromBgr(m_colours.c1ThreLine));
    drawCentre(painter, map, m_menu.Centerline1->isChecked(),
               colourFromBgr(m_colours.c1CenterLine));
    if (!m_menu.Analizeline1->isChecked() || m_markerKind == MarkerKind::None)
        return;
    const bool peak = m_markerKind == MarkerKind::Peak;
    const int series = peak ? Series3 : Series1;
    if (m_freqMarker < 0 || m_freqMarker >= m_chart1->model().series(series).points.size())
        return;
    drawMarkerLines(painter, map, map.barValuePoint(series, m_freqMarker),
                    colourFromBgr(peak ? m_colours.c1AnaLine2 : m_colours.c1AnaLine1));
}

void AirMonitorPage::Chart2AfterDraw(QPainter &painter, const ChartMapping &map)
{
    using namespace AirMonitorOverlay;
    drawThresholdLine(painter, map, m_timeThreshold, colourFromBgr(m_colours.c2ThreLine));
    drawCentre(painter, map, m_menu.Centerline1->isChecked(),
               colourFromBgr(m_colours.c2CenterLine));
    if (!m_menu.Analizeline1->isChecked() || m_markerKind != MarkerKind::Level)
        return;
    const auto &points = m_chart2->model().series(AreaSeries1).points;
    if (m_timeMarker < 0 || m_timeMarker >= points.size())
        return;
    const QPoint at(map.xForValue(m_timeMarker), map.yForValue(points[m_timeMarker].value));
    drawMarkerLines(painter, map, at, colourFromBgr(m_colours.c2AnaLine));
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
    m_markerKind = kind;
    m_freqMarker = index;
    emit freqMarkerSet(index);
    if (m_menu.Analizeline1->isChecked())
        m_chart1->update();
    const int series = kind == MarkerKind::Peak ? Series3 : Series1;
    const QString level = levelText(m_chart1->model().series(series).points.value(index).value);
    const QString freq = freqText(index);
    m_chart1->setToolTip(freq + QStringLiteral("  ") + level);
    m_chart1->model().setTitleLine(2, markerLine(freq, level));
}

void AirMonitorPage::AreaSeries1Click(int index)
{
    m_markerKind = MarkerKind::Level;
    m_timeMarker = index;
    emit timeMarkerSet(index);
    if (m_menu.Analizeline1->isChecked())
        m_chart2->update();
    const QString level =
        levelText(m_chart2->model().series(AreaSeries1).points.value(index).value);
    m_chart2->setToolTip(level);
    m_chart2->model().setTitleLine(2, markerLine(measuringFreqText(), level));
}

ChartView *AirMonitorPage::shownChart() const
{
    if (!isVisible())
        return nullptr;
    return freqPageShown() ? m_chart1 : m_chart2;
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

void AirMonitorPage::resetLevelAxis(ChartView *chart)
{
    chart->model().setLeftRange({LevelFloor, LevelTop});
}

void AirMonitorPage::Chart1Zoom()
{
    resetLevelAxis(m_chart1);
}

void AirMonitorPage::Chart1UndoZoom()
{
    resetLevelAxis(m_chart1);
}

void AirMonitorPage::Chart2Zoom()
{
    resetLevelAxis(m_chart2);
}

void AirMonitorPage::Chart2UndoZoom()
{
    resetLevelAxis(m_chart2);
}

void AirMonitorPage::Analizeline1Click()
{
    redrawCharts();
}

void AirMonitorPage::Centerline1Click()
{
    redrawCharts();
}

void AirMonitorPage::N3D1Click()
{
    m_chart1->model().set3D(true);
    m_chart2->model().set3D(true);
}

void AirMonitorPage::Normal1Click()
{
    m_chart1->model().set3D(false);
    m_chart2->model().set3D(false);
}

void AirMonitorPage::LED1Click()
{
    m_abBar1->setStyle(LedBar::Style::Led);
}

void AirMonitorPage::Point1Click()
{
    m_abBar1->setStyle(LedBar::Style::Point);
}
