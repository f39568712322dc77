/*
 * Pins down the measurement controls of both sub-pages: their captions, tool tips, ranges and
 * starting values, and the effect some of them have on the charts. The start-up tests read the
 * widgets as the shared fixture leaves them, so a change to its model or set-up can change the
 * expected values. The behaviour tests set a threshold or a check box and then read the chart
 * model, with no measurement running.
 */
#include "PageFixture.h"
#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorNames.h"
#include "widgets/SwitchButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <limits>

namespace {

using namespace AirMonitorCharts;
using MeasurementControlsTest = PageFixture;

// The texts keep the order in which the group lists its buttons, so the comparisons fix the order
// of the choices as well as their wording.
QStringList buttonTexts(QButtonGroup *group)
{
    QStringList texts;
    for (QAbstractButton *button : group->buttons())
        texts << button->text();
    return texts;
}

TEST_F(MeasurementControlsTest, FrequencyControlsStartAsDelivered)
{
    const FreqControls &c = page.freqControls();
    EXPECT_EQ(c.AbColBitBtn15->text(), "スタート");
    // Setting the status directly is enough to change the caption, in both directions; no click is
    // needed.
    c.AbColBitBtn15->setStatus(true);
    EXPECT_EQ(c.AbColBitBtn15->text(), "ストップ");
    c.AbColBitBtn15->setStatus(false);
    EXPECT_EQ(page.findChild<QGroupBox *>(AirMonitorNames::StationChoice)->title(), " ﾃｽﾄ局 ");
    EXPECT_EQ(buttonTexts(c.RadioGroup6), (QStringList{"発信局", "目的局"}));
    EXPECT_EQ(c.RadioGroup6->checkedId(), 0);
    // The two boxes start at the ends of the fixture's model, which spans channels 7 to 46.
    EXPECT_EQ(c.ComboBox2->currentText(), "7");
    EXPECT_EQ(c.ComboBox3->currentText(), "46");
    EXPECT_EQ(c.AbVSlider1->minimum(), -140);
    EXPECT_EQ(c.AbVSlider1->maximum(), -60);
    EXPECT_EQ(c.AbVSlider1->value(), -100);
    EXPECT_EQ(c.CheckBox3->text(), "ﾋﾟｰｸ値表示");
    EXPECT_EQ(c.SpeedButton17->text(), "ﾋﾟｰｸ消去");
}

TEST_F(MeasurementControlsTest, TimeControlsStartAsDelivered)
{
    const TimeControls &c = page.timeControls();
    EXPECT_EQ(c.AbColBitBtn1->text(), "スタート");
    EXPECT_EQ(c.ComboBox4->toolTip(), "測定するﾁｬﾝﾈﾙを選んで下さい｡");
    EXPECT_EQ(c.ComboBox4->currentText(), "7");
    EXPECT_EQ(c.AbNumSpin3->toolTip(), "ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ数を最小10、最大5000");
    EXPECT_EQ(c.AbNumSpin3->value(), 30);
    EXPECT_EQ(c.AbNumSpin3->minimum(), 10);
    EXPECT_EQ(c.AbNumSpin3->maximum(), 5000);
    EXPECT_EQ(c.AbNumSpin3->singleStep(), 10);
    EXPECT_EQ(c.AbNumSpin2->toolTip(), "ｻﾝﾌﾟﾘﾝｸﾞ時間を設定します｡最小100ms");
    EXPECT_EQ(c.AbNumSpin2->value(), 100);
    EXPECT_EQ(c.AbNumSpin2->minimum(), 100);
    // The largest int, so the interval has no practical upper limit, unlike the sample count,
    // which stops at 5000.
    EXPECT_EQ(c.AbNumSpin2->maximum(), std::numeric_limits<int>::max());
    EXPECT_EQ(c.AbNumSpin2->singleStep(), 10);
    EXPECT_EQ(c.AbNumSpin2->suffix(), " ms ");
    EXPECT_EQ(page.findChild<QGroupBox *>(AirMonitorNames::TimeMode)->title(), " 測定ﾓｰﾄﾞ ");
    EXPECT_EQ(buttonTexts(c.RadioGroup4), (QStringList{"ﾘﾋﾟｰﾄ", "ﾜﾝｼｮｯﾄ", "ﾜﾝｽﾃｯﾌﾟ"}));
    EXPECT_EQ(c.RadioGroup4->checkedId(), 0);
    EXPECT_EQ(c.SpeedButton9->text(), "ﾜﾝｽﾃｯﾌﾟ / F9");
    // Disabled at the start, when the repeat mode (id 0) is selected and not the one-step mode.
    EXPECT_FALSE(c.SpeedButton9->isEnabled());
    EXPECT_EQ(c.AbVSlider3->minimum(), -140);
    EXPECT_EQ(c.AbVSlider3->maximum(), -60);
    EXPECT_EQ(c.CheckBox1->text(), "ﾎﾟｲﾝﾄ");
    EXPECT_EQ(c.CheckBox2->text(), "ｴﾘｱﾗｲﾝ");
}

// The threshold is inclusive: with -100 set, a level of -100 takes the over colour and -101 the
// main one. Each chart has its own threshold, so both are set and checked.
TEST_F(MeasurementControlsTest, LevelAtTheThresholdIsOver)
{
    page.setFreqThreshold(-100);
    page.showLevel(10, -100);
    page.showLevel(11, -101);
    // These points are indexed by channel number, those of the time chart below by sample number.
    const auto &points = page.Chart1()->model().series(Series1).points;
    EXPECT_EQ(points[10].colour, bgr(colours.c1Over));
    EXPECT_EQ(points[11].colour, bgr(colours.c1Main));
    page.setTimeThreshold(-100);
    page.showSample(1, -100);
    page.showSample(2, -101);
    const auto &samples = page.Chart2()->model().series(AreaSeries1).points;
    EXPECT_EQ(samples[1].colour, bgr(colours.c2Over));
    EXPECT_EQ(samples[2].colour, bgr(colours.c2Main));
}

TEST_F(MeasurementControlsTest, PointAndAreaLineSwitchesFollowTheirCheckBoxes)
{
    const TimeControls &c = page.timeControls();
    // A reference to the live series, so each check sees what the check box has just changed
    // without fetching it again.
    const ChartSeries &area = page.Chart2()->model().series(AreaSeries1);
    c.CheckBox1->setChecked(true);
    EXPECT_TRUE(area.pointsVisible);
    c.CheckBox2->setChecked(true);
    EXPECT_TRUE(area.areaLinesVisible);
    c.CheckBox1->setChecked(false);
    c.CheckBox2->setChecked(false);
    EXPECT_FALSE(area.pointsVisible);
    EXPECT_FALSE(area.areaLinesVisible);
}

} // namespace
