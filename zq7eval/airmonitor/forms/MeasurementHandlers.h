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
    static inline const QString NotInCommandMode = QStringLiteral("ｺﾏﾝﾄﾞﾓｰﾄﾞに切り替えて下さい");

    MeasurementHandlers(AirMonitorPage &page, ModuleLink &link, FreqScan &freq, TimeScan &time,
                        QObject *parent = nullptr);

    void AbColBitBtn15StatusChanged(bool on);
    void AbColBitBtn1StatusChanged(bool on);
    void AbColBitBtn15Click();
    void AbColBitBtn1Click();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void RadioGroup6Click(int item);
    void RadioGroup4Click(int item);
    void CheckBox3Click(bool checked);
    void SpeedButton17Click();
    void SpeedButton9Click();
    void AbVSlider1ValueChange(int value);
    void AbVSlider3ValueChange(int value);
    void PageControl2Changing();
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
