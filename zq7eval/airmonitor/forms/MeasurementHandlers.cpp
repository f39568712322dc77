/*
 * Wires the controls of the Air monitor page to the frequency sweep and the time sampling, and
 * wires their reports back to the page. A control's signal runs a handler or goes straight to the
 * scan; the scan answers with signals that draw values, move a progress bar and set the Start
 * button to the actual state. Page, link and scans are held by reference and must outlive this
 * object. Changing the sub-page stops both measurements, then sets the link's monitor mode and the
 * threshold for the page now shown.
 */
#include "MeasurementHandlers.h"

#include "AirMonitorPage.h"

#include "airmonitor/DecimalText.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/TimeScan.h"
#include "link/ModuleLink.h"
#include "platform/ui/Ui.h"
#include "widgets/LedBar.h"
#include "widgets/SwitchButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr int FreqPageIndex = 0;
constexpr int ThresholdOnEntry = -100;

// Shows a state the core has already taken; the handler this runs finds nothing to change.
void mirror(SwitchButton *button, bool on)
{
    button->setStatus(on);
}

} // namespace

MeasurementHandlers::MeasurementHandlers(AirMonitorPage &page, ModuleLink &link, FreqScan &freq,
                                         TimeScan &time, QObject *parent)
    : QObject(parent), m_page(page), m_link(link), m_freq(freq), m_time(time)
{
    connectFreqControls();
    connectTimeControls();
    showFreqScan();
    showTimeScan();
    QTabWidget *pages = m_page.PageControl2();
    // currentChanged comes after the tab has already switched, so the step for leaving and the
    // step for entering both run here. Leaving goes first, which stops both measurements before
    // the link gets another monitor mode.
    connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_quietPageChange)
            return;
        PageControl2Changing();
        PageControl2Change(index);
    });
    connect(&m_page, &AirMonitorPage::freqMarkerSet, this, [this] {
        Ui::guarded(
            [this] { m_freq.takeStartChannel(m_page.freqControls().ComboBox2->currentText()); });
    });
    connect(&m_page, &AirMonitorPage::timeMarkerSet, &m_time, &TimeScan::stop);
    const GraphPopupMenu &menu = m_page.menu();
    connect(menu.OneShot1, &QAction::triggered, this, &MeasurementHandlers::SpeedButton9Click);
}

void MeasurementHandlers::connectFreqControls()
{
    FreqControls &c = m_page.freqControls();
    connect(c.AbColBitBtn15, &SwitchButton::statusChanged, this,
            &MeasurementHandlers::AbColBitBtn15StatusChanged);
    connect(c.AbColBitBtn15, &QPushButton::clicked, this, &MeasurementHandlers::AbColBitBtn15Click);
    // The channel boxes are editable, so this fires for each edit of the text, not just for a
    // finished choice: typing 120 passes on 1, 12 and 120.
    connect(c.ComboBox2, &QComboBox::currentTextChanged, this,
            &MeasurementHandlers::ComboBox2Change);
    connect(c.ComboBox3, &QComboBox::currentTextChanged, this,
            &MeasurementHandlers::ComboBox3Change);
    // One choice toggles two buttons, the old one off and the new one on; passing on just the
    // checked one runs the handler once. The signal also comes when code checks a button, which is
    // why resetSource() blocks it.
    connect(c.RadioGroup6, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked)
            RadioGroup6Click(item);
    });
    connect(c.AbVSlider1, &QSlider::valueChanged, this,
            &MeasurementHandlers::AbVSlider1ValueChange);
    connect(c.CheckBox3, &QCheckBox::toggled, this, &MeasurementHandlers::CheckBox3Click);
    connect(c.SpeedButton17, &QPushButton::clicked, this, &MeasurementHandlers::SpeedButton17Click);
}

void MeasurementHandlers::connectTimeControls()
{
    TimeControls &c = m_page.timeControls();
    connect(c.AbColBitBtn1, &SwitchButton::statusChanged, this,
            &MeasurementHandlers::AbColBitBtn1StatusChanged);
    connect(c.AbColBitBtn1, &QPushButton::clicked, this, &MeasurementHandlers::AbColBitBtn1Click);
    connect(c.ComboBox4, &QComboBox::currentTextChanged, this,
            &MeasurementHandlers::ComboBox4Change);
    connect(c.AbNumSpin3, &QSpinBox::valueChanged, &m_time, &TimeScan::setSampleCount);
    connect(c.AbNumSpin2, &QSpinBox::valueChanged, &m_time, &TimeScan::setInterval);
    connect(c.RadioGroup4, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked)
            RadioGroup4Click(item);
    });
    connect(c.SpeedButton9, &QPushButton::clicked, this, &MeasurementHandlers::SpeedButton9Click);
    connect(c.AbVSlider3, &QSlider::valueChanged, this,
            &MeasurementHandlers::AbVSlider3ValueChange);
    // The box got its start value before it was connected, so valueChanged did not report it; the
    // interval is handed over here.
    m_time.setInterval(c.AbNumSpin2->value());
}

void MeasurementHandlers::showFreqScan()
{
    connect(&m_freq, &FreqScan::startSwitched, this, &MeasurementHandlers::freqSwitched);
    connect(&m_freq, &FreqScan::levelShown, &m_page, &AirMonitorPage::showLevel);
    connect(&m_freq, &FreqScan::levelNotMeasured, &m_page, &AirMonitorPage::showLevelNotMeasured);
    connect(&m_freq, &FreqScan::peakShown, &m_page, &AirMonitorPage::showPeak);
    connect(&m_freq, &FreqScan::progressRange, m_page.AbBar1(), &LedBar::setRange);
    connect(&m_freq, &FreqScan::progress, m_page.AbBar1(), &LedBar::setValue);
    connect(&m_freq, &FreqScan::consoleEnabled, this, &MeasurementHandlers::consoleEnabled);
    connect(&m_freq, &FreqScan::rangeWarning, this, [](const QString &text) { Ui::warn(text); });
}

void MeasurementHandlers::showTimeScan()
{
    TimeControls &c = m_page.timeControls();
    connect(&m_time, &TimeScan::startSwitched, this, &MeasurementHandlers::timeSwitched);
    // EnableControlGroup() writes the enabled state of this same button, so the later of the two
    // calls decides.
    connect(&m_time, &TimeScan::startEnabled, c.AbColBitBtn1, &QWidget::setEnabled);
    connect(&m_time, &TimeScan::oneStepEnabled, c.SpeedButton9, &QWidget::setEnabled);
    connect(&m_time, &TimeScan::sampleShown, &m_page, &AirMonitorPage::showSample);
    connect(&m_time, &TimeScan::samplesCleared, &m_page, &AirMonitorPage::clearSamples);
    connect(&m_time, &TimeScan::progressRange, m_page.AbBar2(), &LedBar::setRange);
    connect(&m_time, &TimeScan::progress, m_page.AbBar2(), &LedBar::setValue);
    connect(&m_time, &TimeScan::sampleNumberShown, this,
            [this](int number) { emit sampleNumberText(QString::number(number)); });
    connect(&m_time, &TimeScan::consoleEnabled, this, &MeasurementHandlers::consoleEnabled);
    connect(&m_time, &TimeScan::chartRedrawWanted, m_page.Chart2(), qOverload<>(&QWidget::update));
}

void MeasurementHandlers::AbColBitBtn15StatusChanged(bool on)
{
    const FreqControls &c = m_page.freqControls();
    if (!on) {
        m_freq.stop();
        return;
    }
    Ui::guarded([&] { m_freq.start(c.ComboBox2->currentText(), c.ComboBox3->currentText()); });
}

void MeasurementHandlers::AbColBitBtn1StatusChanged(bool on)
{
    const TimeControls &c = m_page.timeControls();
    if (!on) {
        m_time.stop();
        return;
    }
    Ui::guarded([&] { m_time.start(c.ComboBox4->currentText()); });
}

// Every change of a Start button, whoever made it: no marker, the chart takes the focus.
void MeasurementHandlers::freqSwitched(bool on)
{
    // The scan's report, not the click, has the last word on the button: startSwitched(false) puts
    // it back to off even after a click has switched it on.
    mirror(m_page.freqControls().AbColBitBtn15, on);
    m_page.clearMarker();
    m_page.Chart1()->setFocus();
    m_page.Chart1()->setToolTip(QString());
}

void MeasurementHandlers::timeSwitched(bool on)
{
    mirror(m_page.timeControls().AbColBitBtn1, on);
    m_page.clearMarker();
    m_page.Chart2()->setFocus();
    m_page.Chart2()->setToolTip(QString());
}

void MeasurementHandlers::AbColBitBtn15Click()
{
    warnUnlessCommandMode();
}

void MeasurementHandlers::AbColBitBtn1Click()
{
    warnUnlessCommandMode();
}

void MeasurementHandlers::warnUnlessCommandMode()
{
    // Warns and does nothing more: the measurement is neither started nor refused here, since that
    // hangs on statusChanged.
    if (m_link.linkMode() != LinkMode::CD)
        Ui::warn(notInCommandMode());
}

void MeasurementHandlers::ComboBox2Change()
{
    const FreqControls &c = m_page.freqControls();
    Ui::guarded(
        [&] { m_freq.changeStartChannel(c.ComboBox2->currentText(), c.ComboBox3->currentText()); });
}

void MeasurementHandlers::ComboBox3Change()
{
    const FreqControls &c = m_page.freqControls();
    Ui::guarded(
        [&] { m_freq.changeEndChannel(c.ComboBox2->currentText(), c.ComboBox3->currentText()); });
}

void MeasurementHandlers::ComboBox4Change()
{
    // Stopping comes first and outside the guarded call, so it happens even when the typed text
    // does not convert.
    m_time.stop();
    Ui::guarded([this] {
        m_page.showMeasuringChannel(decimalValue(m_page.timeControls().ComboBox4->currentText()));
    });
}

void MeasurementHandlers::RadioGroup6Click(int item)
{
    // Id 1 is the destination; every other id, including Qt's -1 for no button, falls to this
    // station.
    m_freq.selectSource(item == 1 ? FreqScan::Source::Destination : FreqScan::Source::ThisStation);
}

void MeasurementHandlers::RadioGroup4Click(int item)
{
    static constexpr TimeScan::Mode modes[] = {TimeScan::Mode::Repeat, TimeScan::Mode::OneShot,
                                               TimeScan::Mode::OneStep};
    // Clamping keeps the index inside the table: -1 becomes 0 (Repeat) and 5 becomes 2 (OneStep).
    m_time.setMode(modes[qBound(0, item, 2)]);
}

void MeasurementHandlers::AbVSlider1ValueChange(int value)
{
    // Focus moves even when code changes the value, as on entering a sub-page. The page must know
    // the new threshold before the levels are drawn again, or they would be coloured by the old
    // one.
    m_page.freqControls().AbVSlider1->setFocus();
    m_page.setFreqThreshold(value);
    m_freq.redrawLevels();
}

void MeasurementHandlers::AbVSlider3ValueChange(int value)
{
    m_page.timeControls().AbVSlider3->setFocus();
    m_page.setTimeThreshold(value);
    m_time.redrawSamples();
}

void MeasurementHandlers::switchBothOff()
{
    m_freq.stop();
    m_time.stop();
}

void MeasurementHandlers::resetSource()
{
    QButtonGroup *group = m_page.freqControls().RadioGroup6;
    // Blocks the group, not the button, so the radio button still shows the change while idToggled
    // does not run RadioGroup6Click. The sweep is then told directly, which keeps display and
    // source in step.
    const QSignalBlocker blocker(group);
    group->button(0)->setChecked(true);
    m_freq.resetSource();
}

void MeasurementHandlers::PageControl2Changing()
{
    switchBothOff();
}

void MeasurementHandlers::PageControl2Change(int index)
{
    if (index == FreqPageIndex)
        emit sampleNumberText(QString());
    enterShownSubPage();
}

void MeasurementHandlers::enterShownSubPage()
{
    // Reads the index from the tab widget because this also runs on entering the Air monitor, when
    // no sub-page has changed.
    const bool freq = m_page.PageControl2()->currentIndex() == FreqPageIndex;
    m_link.setMonitorMode(freq ? MonitorMode::MonitorFreq : MonitorMode::MonitorTime);
    QSlider *slider = freq ? m_page.freqControls().AbVSlider1 : m_page.timeControls().AbVSlider3;
    // Discards the position left by the user. setValue() signals just a real change: from -80 the
    // handler sets the page's threshold and redraws, while a slider already at -100 triggers
    // nothing.
    slider->setValue(ThresholdOnEntry);
}

void MeasurementHandlers::showSubPageWithoutChangeSteps(int index)
{
    // setCurrentIndex() emits currentChanged before it returns, so the flag must be up around
    // exactly this call. Left up, it would silence later page changes too, and the measurements
    // would keep running.
    m_quietPageChange = true;
    m_page.PageControl2()->setCurrentIndex(index);
    m_quietPageChange = false;
}

void MeasurementHandlers::EnableControlGroup(ControlGroup group, bool enabled)
{
    if (group != ControlGroup::LinkControls)
        return;
    const FreqControls &freq = m_page.freqControls();
    const TimeControls &time = m_page.timeControls();
    // The four controls have two different types, and the list needs one, hence the casts to
    // QWidget.
    for (QWidget *control :
         {static_cast<QWidget *>(freq.AbColBitBtn15), static_cast<QWidget *>(time.AbColBitBtn1),
          static_cast<QWidget *>(freq.AbVSlider1), static_cast<QWidget *>(time.AbVSlider3)})
        control->setEnabled(enabled);
}

void MeasurementHandlers::CheckBox3Click(bool checked)
{
    m_freq.setPeaksShown(checked);
}

void MeasurementHandlers::SpeedButton17Click()
{
    m_freq.clearPeaks();
}

void MeasurementHandlers::SpeedButton9Click()
{
    m_time.takeOneStep();
}
