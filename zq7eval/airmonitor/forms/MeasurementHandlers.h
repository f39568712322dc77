#pragma once

#include "link/ControlGroup.h"

#include <QObject>
#include <QString>

class AirMonitorPage;
class FreqScan;
class ModuleLink;
class TimeScan;

// Translates the events of the Air monitor's measurement controls into calls on the frequency
// sweep and the time-domain sampling, and shows what those report. Handlers keep their names.
class MeasurementHandlers : public QObject
{
    Q_OBJECT

public:
    static QString notInCommandMode() { return tr("ｺﾏﾝﾄﾞﾓｰﾄﾞに切り替えて下さい"); }

    MeasurementHandlers(AirMonitorPage &page, ModuleLink &link, FreqScan &freq, TimeScan &time,
                        QObject *parent = nullptr);

    // "スタート"/"ストップ" of the sweep and of the time domain switched: the measurement starts
    // from the channel selectors or stops.
    void AbColBitBtn15StatusChanged(bool on);
    void AbColBitBtn1StatusChanged(bool on);
    // A click on either Start button: warns "ｺﾏﾝﾄﾞﾓｰﾄﾞに切り替えて下さい" outside command mode.
    void AbColBitBtn15Click();
    void AbColBitBtn1Click();
    // "ｽﾀｰﾄﾁｬﾝﾈﾙ" and "ｴﾝﾄﾞﾁｬﾝﾈﾙ" changed: the sweep takes the new range.
    void ComboBox2Change();
    void ComboBox3Change();
    // "測定ﾁｬﾝﾈﾙ" changed: the time domain stops and Chart2's title shows the new channel.
    void ComboBox4Change();
    // " ﾃｽﾄ局 ": the sweep measures at "発信局" (this station) or "目的局" (the destination).
    void RadioGroup6Click(int item);
    // " 測定ﾓｰﾄﾞ ": "ﾘﾋﾟｰﾄ", "ﾜﾝｼｮｯﾄ" or "ﾜﾝｽﾃｯﾌﾟ" sampling.
    void RadioGroup4Click(int item);
    // "ﾋﾟｰｸ値表示": shows or hides the peak bars.
    void CheckBox3Click(bool checked);
    // "ﾋﾟｰｸ消去": clears the held peaks.
    void SpeedButton17Click();
    // "ﾜﾝｽﾃｯﾌﾟ / F9" (and the pop-up menu's one step): takes the next sample.
    void SpeedButton9Click();
    // "閾値調整" of each chart: the threshold line moves and the values are recoloured.
    void AbVSlider1ValueChange(int value);
    void AbVSlider3ValueChange(int value);
    // Leaving a sub-page of PageControl2 stops both measurements.
    void PageControl2Changing();
    // A sub-page shown: its monitor mode and threshold; the sample number empties on the sweep.
    void PageControl2Change(int index);
    // Both Start buttons off: every page change and model choice stops both measurements.
    void switchBothOff();
    // The main page switch puts the measuring station back to "発信局" without its click.
    void resetSource();
    // Entering the Air monitor: the shown sub-page's mode and threshold.
    void enterShownSubPage();
    // A loaded graph file shows its sub-page without the steps of a sub-page change.
    void showSubPageWithoutChangeSteps(int index);
    // The link's control group holds both Start buttons and both threshold sliders.
    void EnableControlGroup(ControlGroup group, bool enabled);

signals:
    // Status bar panel 3: the sample number, emptied on the frequency-domain page.
    void sampleNumberText(const QString &text);
    // The console page is disabled while a measurement runs.
    void consoleEnabled(bool enabled);

private:
    void connectFreqControls();
    void connectTimeControls();
    void showFreqScan();
    void showTimeScan();
    void freqSwitched(bool on);
    void timeSwitched(bool on);
    void warnUnlessCommandMode();

    AirMonitorPage &m_page;
    ModuleLink &m_link;
    FreqScan &m_freq;
    TimeScan &m_time;
    bool m_quietPageChange = false;
};
