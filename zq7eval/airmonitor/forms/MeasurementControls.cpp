/*
 * Builds two panels of measurement controls and leaves their behaviour to others: no signal is
 * connected here. Each constructor installs a column layout on its widget, then adds the controls
 * from top to bottom, names them with constants from AirMonitorNames and keeps them in public
 * members. MeasurementHandlers reaches the controls through those members and connects them later,
 * so values set during construction reach no handler.
 */
#include "MeasurementControls.h"
#include "airmonitor/forms/AirMonitorNames.h"

#include "airmonitor/TimeScan.h"
#include "widgets/Named.h"
#include "widgets/RadioGroup.h"
#include "widgets/SwitchButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int ThresholdFloor = -140;
constexpr int ThresholdTop = -60;
constexpr int ThresholdStart = -100;

SwitchButton *startButton(const char *name)
{
    // A free function has no tr(), so the context is spelt out. These texts are looked up under
    // MeasurementControls, while tr() in the constructors looks under FreqControls or
    // TimeControls.
    auto *button =
        named(new SwitchButton(QCoreApplication::translate("MeasurementControls", "スタート"),
                               QCoreApplication::translate("MeasurementControls", "ストップ")),
              name);
    button->setMinimumHeight(32);
    return button;
}

QComboBox *channelSelector(const char *name)
{
    // The box starts without items and takes typed text, so whoever reads currentText() must
    // expect an empty or half-typed channel.
    auto *box = named(new QComboBox, name);
    box->setEditable(true);
    box->setMinimumWidth(90);
    return box;
}

// The handlers find the button group under the box's name too.
QButtonGroup *radioGroup(QVBoxLayout *column, const char *name, const QString &caption,
                         const QStringList &items)
{
    const RadioGroup group = makeRadioGroup(name, caption, items, Qt::Vertical);
    group.buttons->setObjectName(QString::fromLatin1(name));
    column->addWidget(group.box);
    return group.buttons;
}

QSlider *thresholdSlider(QVBoxLayout *column, const char *name)
{
    auto *slider = named(new QSlider(Qt::Vertical), name);
    // The range has to come before the value. A new QSlider spans 0 to 99 and clamps, so setting
    // -100 first would leave it at 0; with the range set, the value is first pulled to -60 and
    // then moves to -100, halfway along.
    slider->setRange(ThresholdFloor, ThresholdTop);
    slider->setValue(ThresholdStart);
    slider->setMinimumHeight(60);
    auto *row = new QHBoxLayout;
    row->addWidget(slider);
    row->addWidget(new QLabel(QCoreApplication::translate("MeasurementControls", "閾値調整")));
    row->addStretch();
    // The slider and label have no parent until here: adding the row to a column that is installed
    // on a widget makes that widget their owner.
    column->addLayout(row);
    return slider;
}

void addLabelled(QVBoxLayout *column, const QString &caption, QWidget *control)
{
    column->addWidget(new QLabel(caption));
    column->addWidget(control);
}

QVBoxLayout *columnOf(QWidget *widget)
{
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(8, 0, 0, 0);
    return column;
}

} // namespace

FreqControls::FreqControls(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *column = columnOf(this);
    AbColBitBtn15 = startButton(AirMonitorNames::FreqStartButton);
    column->addWidget(AbColBitBtn15);
    // The order of the items carries meaning: RadioGroup6Click takes id 1 as the destination, and
    // resetSource() checks button 0.
    RadioGroup6 = radioGroup(column, AirMonitorNames::StationChoice, tr(" ﾃｽﾄ局 "),
                             {tr("発信局"), tr("目的局")});
    ComboBox2 = channelSelector(AirMonitorNames::FirstChannel);
    ComboBox3 = channelSelector(AirMonitorNames::LastChannel);
    addLabelled(column, tr("ｽﾀｰﾄﾁｬﾝﾈﾙ"), ComboBox2);
    addLabelled(column, tr("ｴﾝﾄﾞﾁｬﾝﾈﾙ"), ComboBox3);
    AbVSlider1 = thresholdSlider(column, AirMonitorNames::FreqThreshold);
    CheckBox3 = named(new QCheckBox(tr("ﾋﾟｰｸ値表示")), AirMonitorNames::PeaksShown);
    column->addWidget(CheckBox3);
    SpeedButton17 = named(new QPushButton(tr("ﾋﾟｰｸ消去")), AirMonitorNames::PeaksClear);
    column->addWidget(SpeedButton17);
    column->addStretch();
}

TimeControls::TimeControls(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *column = columnOf(this);
    AbColBitBtn1 = startButton(AirMonitorNames::TimeStartButton);
    column->addWidget(AbColBitBtn1);
    ComboBox4 = channelSelector(AirMonitorNames::TimeChannel);
    ComboBox4->setToolTip(tr("測定するﾁｬﾝﾈﾙを選んで下さい｡"));
    addLabelled(column, tr("測定ﾁｬﾝﾈﾙ"), ComboBox4);
    AbNumSpin3 = named(new QSpinBox, AirMonitorNames::SampleCount);
    // Range before value again: a new QSpinBox stops at 99 and would clamp a larger start value.
    AbNumSpin3->setRange(TimeScan::MinSamples, TimeScan::MaxSamples);
    AbNumSpin3->setSingleStep(10);
    AbNumSpin3->setValue(TimeScan::StartSamples);
    AbNumSpin3->setToolTip(tr("ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ数を最小10、最大5000"));
    addLabelled(column, tr("ｻﾝﾌﾟﾘﾝｸﾞ数"), AbNumSpin3);
    AbNumSpin2 = named(new QSpinBox, AirMonitorNames::SampleInterval);
    AbNumSpin2->setRange(TimeScan::MinIntervalMs, std::numeric_limits<int>::max());
    AbNumSpin2->setSingleStep(10);
    AbNumSpin2->setValue(TimeScan::StartIntervalMs);
    AbNumSpin2->setSuffix(QStringLiteral(" ms "));
    AbNumSpin2->setToolTip(tr("ｻﾝﾌﾟﾘﾝｸﾞ時間を設定します｡最小100ms"));
    addLabelled(column, tr("ｻﾝﾌﾟﾘﾝｸﾞ時間"), AbNumSpin2);
    // RadioGroup4Click indexes its mode table with these ids, 0 for repeat, 1 for one shot and 2
    // for one step, so both orders must change together.
    RadioGroup4 = radioGroup(column, AirMonitorNames::TimeMode, tr(" 測定ﾓｰﾄﾞ "),
                             {tr("ﾘﾋﾟｰﾄ"), tr("ﾜﾝｼｮｯﾄ"), tr("ﾜﾝｽﾃｯﾌﾟ")});
    SpeedButton9 = named(new QPushButton(tr("ﾜﾝｽﾃｯﾌﾟ / F9")), AirMonitorNames::OneStepButton);
    // Stays disabled until TimeScan reports oneStepEnabled.
    SpeedButton9->setEnabled(false);
    column->addWidget(SpeedButton9);
    AbVSlider3 = thresholdSlider(column, AirMonitorNames::TimeThreshold);
    CheckBox1 = named(new QCheckBox(tr("ﾎﾟｲﾝﾄ")), AirMonitorNames::PointsShown);
    CheckBox2 = named(new QCheckBox(tr("ｴﾘｱﾗｲﾝ")), AirMonitorNames::AreaLinesShown);
    column->addWidget(CheckBox1);
    column->addWidget(CheckBox2);
    column->addStretch();
}
