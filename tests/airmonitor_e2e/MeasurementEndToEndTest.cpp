/*
 * Drives the whole program against a simulated module and checks what the Air monitor page, the
 * log of sent lines and the module itself show afterwards. SetUp gives the simulator a known level
 * per channel, opens the link and waits for the opening exchange to end, so a test starts from a
 * fixed point in the log. Tests then work the page's controls and poll with runUntil, because
 * replies come in through the event loop. Expected bars come from simLevel, the function that also
 * filled the simulator, so they can be compared exactly.
 */
#include "ProgramOnSimulator.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/TimeScan.h"
#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "console/forms/ConsolePage.h"
#include "widgets/SwitchButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using namespace AirMonitorCharts;

// The program on the Air monitor page with a 434 MHz model (channels 0 to 63), the module on
// channel 21 with EI 07 and a fixed level on every channel.
class MeasurementEndToEndTest : public ProgramOnSimulator
{
protected:
    MeasurementEndToEndTest()
    {
        // Set in the constructor because googletest runs it before SetUp, so the base SetUp
        // already finds both values. The channel is hexadecimal: 0x21 is 33 in the decimal numbers
        // that the page's selectors use.
        moduleChannel = 0x21;
        moduleEi = 0x07;
    }

    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        for (int c = 0; c <= 63; ++c)
            sim->setLevel(c, simLevel(c));
        chooseModel(5);
        openLink();
        main().pageControl().setCurrentIndex(1);
        // Opening the link sends six lines. Waiting for the sixth and for TxReady keeps a test's
        // own commands apart from them, and the sweep test that skips six lines of the log relies
        // on this number.
        ASSERT_TRUE(runUntil([&] { return sentLines().size() == 6 && link().TxReady(); }));
    }

    // Gives -70 down to -129. For channel 12: 12 * 7 = 84, 84 % 60 = 24, so -94. Neighbouring
    // channels differ, so a bar drawn one channel off is noticed; channels 60 to 63 repeat the
    // levels of 0 to 3.
    static int simLevel(int channel) { return -70 - (channel * 7) % 60; }

    AirMonitorPage &page() { return main().airMonitorPage(); }
    FreqControls &freqControls() { return page().freqControls(); }
    TimeControls &timeControls() { return page().timeControls(); }
    QStringList sentLines() { return conversation(sim->log()).filter("> "); }
    double bar(int channel)
    {
        // The point index is the channel number itself, with no offset for a model whose first
        // channel is above 0.
        return page().Chart1()->model().series(Series1).points[channel].value;
    }
    double sample(int index)
    {
        return page().Chart2()->model().series(AreaSeries1).points[index].value;
    }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Both ends are included. As a runUntil condition it stays false until the last missing bar of
    // the range has arrived.
    bool barsShowTheSimulator(int first, int last)
    {
        for (int c = first; c <= last; ++c) {
            if (bar(c) != simLevel(c))
                return false;
        }
        return true;
    }
};

TEST_F(MeasurementEndToEndTest, ThisStationSweepDrawsTheSimulatorsLevels)
{
    click(freqControls().AbColBitBtn15);
    EXPECT_EQ(freqControls().AbColBitBtn15->text(), "ストップ");
    EXPECT_FALSE(main().findChild<ConsolePage *>()->isEnabled());
    // This source needs two commands per channel, "@CH" and "@RA", so the 64 channels get a longer
    // limit than the destination sweep below.
    ASSERT_TRUE(runUntil([&] { return barsShowTheSimulator(0, 63); }, 15000));
    click(freqControls().AbColBitBtn15);
    EXPECT_EQ(freqControls().AbColBitBtn15->text(), "スタート");
    EXPECT_TRUE(main().findChild<ConsolePage *>()->isEnabled());
    // The log was not cleared, so the first six lines are those of opening the link and the sweep
    // starts at index 6.
    EXPECT_EQ(sentLines().mid(6, 4), (QStringList{"> @CH00", "> @RA", "> @CH01", "> @RA"}));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
}

TEST_F(MeasurementEndToEndTest, DestinationSweepFillsAllChannels)
{
    click(qobject_cast<QRadioButton *>(freqControls().RadioGroup6->button(1)));
    click(freqControls().AbColBitBtn15);
    ASSERT_TRUE(runUntil([&] { return barsShowTheSimulator(0, 63); }, 5000));
    const MeasurementData &data = session().data();
    for (int c = 0; c <= 63; ++c)
        EXPECT_EQ(data.LevelData[c], simLevel(c)) << c;
    EXPECT_TRUE(sentLines().contains("> @CA"));
    click(freqControls().AbColBitBtn15);
    // Stopping must also drop the outstanding request, or a late answer would still be waited for.
    EXPECT_EQ(link().pendingData(), PendingData::PendingNone);
}

TEST_F(MeasurementEndToEndTest, TimeDomainOneShotTakesThirtySamples)
{
    page().PageControl2()->setCurrentIndex(1);
    EXPECT_EQ(link().monitorMode(), MonitorMode::MonitorTime);
    timeControls().ComboBox4->setCurrentText("12");
    click(qobject_cast<QRadioButton *>(timeControls().RadioGroup4->button(1)));
    // The run length and the sampling interval are taken from the page's defaults; asserting them
    // first keeps a changed default from looking like a sampling fault.
    ASSERT_EQ(timeControls().AbNumSpin3->value(), 30);
    ASSERT_EQ(timeControls().AbNumSpin2->value(), 100);
    // With the log emptied, index 0 below is the first line of this run.
    sim->clearLog();
    click(timeControls().AbColBitBtn1);
    EXPECT_EQ(session().time().samplingClock().interval(), 100);
    // One-shot mode ends by itself: the button falls back without a second click once the 30
    // samples are in.
    ASSERT_TRUE(runUntil([&] { return !timeControls().AbColBitBtn1->status(); }, 15000));
    EXPECT_EQ(main().statusText(StatusPanel::SampleNumber), "30");
    // Samples count from 1, unlike channels, so index 0 of the area is left out.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(sample(k), simLevel(12)) << k;
    // Channel numbers go out as two hexadecimal digits: 12 is sent as "0C".
    EXPECT_EQ(sentLines().mid(0, 3), (QStringList{"> @RMCD", "> @CH0C", "> @RA"}));
    EXPECT_GE(sentLines().count("> @RA"), 30);
}

TEST_F(MeasurementEndToEndTest, LeavingGivesTheModuleBackItsChannelAndEi)
{
    click(freqControls().AbColBitBtn15);
    // Wait until the sweep has really moved the module off 0x21; otherwise the check for the
    // restored channel could pass without any restoring.
    ASSERT_TRUE(runUntil([&] { return sim->moduleState().channel != 0x21; }));
    main().pageControl().setCurrentIndex(0);
    // Checked without running the event loop: the stop happens within the page change, while
    // giving back channel and EI takes an exchange with the module and is polled for.
    EXPECT_FALSE(freqControls().AbColBitBtn15->status());
    EXPECT_FALSE(session().freq().running());
    ASSERT_TRUE(runUntil(
        [&] { return sim->moduleState().channel == 0x21 && sim->moduleState().ei == 0x07; }));
}

TEST_F(MeasurementEndToEndTest, EveryChangeAroundTheMeasurementStopsIt)
{
    const std::pair<const char *, std::function<void()>> triggers[] = {
        {"start channel", [&] { freqControls().ComboBox2->setCurrentText("3"); }},
        {"end channel", [&] { freqControls().ComboBox3->setCurrentText("40"); }},
        {"source",
         [&] { click(qobject_cast<QRadioButton *>(freqControls().RadioGroup6->button(1))); }},
        {"sub-page", [&] { page().PageControl2()->setCurrentIndex(1); }},
        {"bar click", [&] { page().Series1Click(4); }},
        {"model choice", [&] { main().ComboBox5Change(5); }},
    };
    // The triggers leave their settings behind, so later rounds run with channels 3 to 40 and the
    // second source. Only the sub-page is put back, since a frequency sweep is started from index
    // 0.
    for (const auto &[name, trigger] : triggers) {
        page().PageControl2()->setCurrentIndex(0);
        freqControls().AbColBitBtn15->setStatus(true);
        ASSERT_TRUE(session().freq().running()) << name;
        trigger();
        EXPECT_FALSE(session().freq().running()) << name;
        EXPECT_EQ(freqControls().AbColBitBtn15->text(), "スタート") << name;
    }
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
}

TEST_F(MeasurementEndToEndTest, PortButtonStopsTheSweep)
{
    freqControls().AbColBitBtn15->setStatus(true);
    ports().VrDemoButton3Click();
    EXPECT_FALSE(session().freq().running());
    EXPECT_FALSE(freqControls().AbColBitBtn15->status());
}

TEST_F(MeasurementEndToEndTest, ChannelTextThatIsNoNumberShowsTheErrorBox)
{
    freqControls().ComboBox2->setCurrentText("x1");
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(ui.errors[0], "'x1' は有効な整数値ではありません。");
    click(freqControls().AbColBitBtn15);
    // The text is converted once when it changes and again at the start, so one bad entry gives
    // two messages, and the button does not stay down.
    EXPECT_EQ(ui.errors.size(), 2);
    EXPECT_FALSE(freqControls().AbColBitBtn15->status());
    EXPECT_FALSE(session().freq().running());

    // The program goes on: a good text measures.
    freqControls().ComboBox2->setCurrentText("2");
    freqControls().ComboBox3->setCurrentText("4");
    click(freqControls().AbColBitBtn15);
    ASSERT_TRUE(runUntil([&] { return barsShowTheSimulator(2, 4); }));
}

// A 1216 MHz module (channels 2 to 20) measured with a 434 MHz model: the module refuses "@CH01".
// The channel gets no level request and no bar, and its marker says it was not measured.
class WrongModelTest : public MeasurementEndToEndTest
{
protected:
    // Set before SetUp runs, like the channel and EI in the base class, while the model chosen on
    // the page stays the 434 MHz one.
    WrongModelTest() { bandMhz = 1216; }
};

TEST_F(WrongModelTest, RefusedChannelHasNoBarAndItsMarkerSaysNotMeasured)
{
    freqControls().ComboBox2->setCurrentText("1");
    freqControls().ComboBox3->setCurrentText("3");
    sim->clearLog();
    click(freqControls().AbColBitBtn15);
    ASSERT_TRUE(runUntil([&] { return barsShowTheSimulator(2, 3); }));
    // After the refused "@CH01" comes "@CH02" directly, with no "@RA" between: a level read there
    // would belong to whatever channel the module was still on.
    EXPECT_EQ(sentLines().mid(0, 5),
              (QStringList{"> @CH01", "> @CH02", "> @RA", "> @CH03", "> @RA"}));
    EXPECT_EQ(bar(1), LevelFloor);
    EXPECT_EQ(session().data().reading(1), std::nullopt);

    // The marker can be set on an unmeasured channel. Channel 1 shows its frequency with the
    // not-measured text; channel 2 shows -70 - 14 = -84.
    page().Series1Click(1);
    EXPECT_EQ(page().Chart1()->model().titleLines()[2], markerLine("433.225", "未測定"));
    EXPECT_EQ(page().Chart1()->toolTip(), "433.225  未測定");
    page().Series1Click(2);
    EXPECT_EQ(page().Chart1()->model().titleLines()[2],
              markerLine("433.250", QString::number(simLevel(2))));
}

TEST_F(MeasurementEndToEndTest, OneStepKeyWorksOnlyOnTheTimePageInOneStepMode)
{
    page().PageControl2()->setCurrentIndex(1);
    click(qobject_cast<QRadioButton *>(timeControls().RadioGroup4->button(2)));
    click(timeControls().AbColBitBtn1);
    EXPECT_TRUE(timeControls().SpeedButton9->isEnabled());
    ASSERT_TRUE(runUntil([&] { return main().statusText(StatusPanel::SampleNumber) == "1"; }));
    // Shortcuts reach only an active window, so the F9 press has to wait for activation.
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(page().Chart2(), Qt::Key_F9);
    ASSERT_TRUE(runUntil([&] { return main().statusText(StatusPanel::SampleNumber) == "2"; }));
    // The button and F9 take the same single step, so the count simply goes on from 2 to 3.
    click(timeControls().SpeedButton9);
    ASSERT_TRUE(runUntil([&] { return main().statusText(StatusPanel::SampleNumber) == "3"; }));
    page().PageControl2()->setCurrentIndex(0);
    EXPECT_FALSE(timeControls().AbColBitBtn1->status());
    EXPECT_FALSE(page().menu().OneShot1->isEnabled());
    EXPECT_EQ(main().statusText(StatusPanel::SampleNumber), "");
}

} // namespace
