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

    SwitchButton *AbColBitBtn15; // "スタート"/"ストップ" of the sweep
    QButtonGroup *RadioGroup6;   // " ﾃｽﾄ局 ": "発信局" or "目的局"
    QComboBox *ComboBox2;        // "ｽﾀｰﾄﾁｬﾝﾈﾙ"
    QComboBox *ComboBox3;        // "ｴﾝﾄﾞﾁｬﾝﾈﾙ"
    QSlider *AbVSlider1;         // "閾値調整"
    QCheckBox *CheckBox3;        // "ﾋﾟｰｸ値表示"
    QPushButton *SpeedButton17;  // "ﾋﾟｰｸ消去"
};

// The controls beside Chart2: Start, channel, sample count and interval, mode, one step, the
// threshold and the two drawing switches.
class TimeControls : public QWidget
{
    Q_OBJECT

public:
    explicit TimeControls(QWidget *parent = nullptr);

    SwitchButton *AbColBitBtn1; // "スタート"/"ストップ" of the time domain
    QComboBox *ComboBox4;       // "測定ﾁｬﾝﾈﾙ"
    QSpinBox *AbNumSpin3;       // "ｻﾝﾌﾟﾘﾝｸﾞ数"
    QSpinBox *AbNumSpin2;       // "ｻﾝﾌﾟﾘﾝｸﾞ時間" in ms
    QButtonGroup *RadioGroup4; // " 測定ﾓｰﾄﾞ ": "ﾘﾋﾟｰﾄ", "ﾜﾝｼｮｯﾄ" or "ﾜﾝｽﾃｯﾌﾟ"
    QPushButton *SpeedButton9; // "ﾜﾝｽﾃｯﾌﾟ / F9"
    QSlider *AbVSlider3;       // "閾値調整"
    QCheckBox *CheckBox1;      // "ﾎﾟｲﾝﾄ": point markers on the samples
    QCheckBox *CheckBox2;      // "ｴﾘｱﾗｲﾝ": lines under the area
};
