#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;
class QSpinBox;
class SwitchButton;

// The controls beside Chart1: Start, the measuring station, the channel range, the threshold and
// the peak display.
class FreqControls : public QWidget
{
    Q_OBJECT

public:
    explicit FreqControls(QWidget *parent = nullptr);

    SwitchButton *AbColBitBtn15;
    QButtonGroup *RadioGroup6;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QSlider *AbVSlider1;
    QCheckBox *CheckBox3;
    QPushButton *SpeedButton17;
};

// The controls beside Chart2: Start, channel, sample count and interval, mode, one step, the
// threshold and the two drawing switches.
class TimeControls : public QWidget
{
    Q_OBJECT

public:
    explicit TimeControls(QWidget *parent = nullptr);

    SwitchButton *AbColBitBtn1;
    QComboBox *ComboBox4;
    QSpinBox *AbNumSpin3;
    QSpinBox *AbNumSpin2;
    QButtonGroup *RadioGroup4;
    QPushButton *SpeedButton9;
    QSlider *AbVSlider3;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
};
