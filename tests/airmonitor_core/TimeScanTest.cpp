#include "ScanFixture.h"
#include "airmonitor/DecimalText.h"

namespace {

// The time-domain page shown, N = 10 samples of channel 5.
class TimeScanTest : public ScanFixture
{
protected:
    TimeScanTest()
    {
        link.setMonitorMode(MonitorMode::MonitorTime);
        time.setSampleCount(10);
    }

    void start(TimeScan::Mode mode)
    {
        time.setMode(mode);
        time.start("5");
    }

    // Level replies of -81, -82, ... dBm, as the level reply handler hands them on.
    void replies(int count)
    {
        for (int i = 0; i < count; ++i)
            freq.OnLevelReply(81 + m_replied++);
    }

private:
    int m_replied = 0;
};

TEST_F(TimeScanTest, OneShotStopsAfterNSamples)
{
    time.setInterval(100);
    start(TimeScan::Mode::OneShot);
    EXPECT_TRUE(timeButton);
    EXPECT_TRUE(time.samplingClock().isActive());
    EXPECT_EQ(time.samplingClock().interval(), 100);
    EXPECT_EQ(data.ScanChannel, 5);
    replies(9);
    EXPECT_TRUE(time.running());
    replies(1);
    EXPECT_FALSE(time.running());
    EXPECT_FALSE(timeButton);
    EXPECT_FALSE(time.samplingClock().isActive());
    EXPECT_EQ(panel3, 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(data.TimeData[k], -80 - k);
        EXPECT_EQ(samples[k], -80 - k);
    }
    EXPECT_EQ(data.SampleIndex, 1);
    // A late reply is not a sample.
    replies(1);
    EXPECT_EQ(data.TimeData[1], -81);
}

// A lost level answer is no sample: the clock asks again once the link has given up on it, and
// the series still ends with N samples.
TEST_F(TimeScanTest, LostLevelAnswerIsAskedAgainAndTheSeriesCompletes)
{
    openLinkOnSimulator();
    sim->setLevel(5, -90);
    sim->dropNextCommand("RA");
    time.setInterval(100);
    start(TimeScan::Mode::OneShot);
    ASSERT_TRUE(runUntil([&] { return !time.running(); }, 5000));
    EXPECT_EQ(panel3, 10);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(samples[k], -90) << k;
    EXPECT_EQ(noReplyNotices(), QStringList{ModuleLink::NoReplyNotice.arg("@RA")});
}

// The channel setting of the start is lost while the module is on another channel: it is sent
// again before the first level request, so no sample is of the channel set before. Every
// channel has a level of its own.
TEST_F(TimeScanTest, LostChannelSettingIsSentAgainBeforeTheFirstSample)
{
    openLinkOnSimulator();
    for (int c = 0; c <= 63; ++c)
        sim->setLevel(c, -60 - c);
    sim->dropNextCommand("CH");
    time.setInterval(100);
    start(TimeScan::Mode::OneShot);
    ASSERT_TRUE(runUntil([&] { return !time.running(); }, 5000));
    EXPECT_EQ(sentLines().mid(0, 4), (QStringList{"> @RMCD", "> @CH05", "> @CH05", "> @RA"}));
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(samples[k], -65) << k;
}

// A 1216 MHz module (channels 2 to 20) refuses channel 0: nothing can be sampled, so the
// measurement stops and no level request goes out.
TEST_F(TimeScanTest, RefusedChannelStopsTheMeasurementWithoutASample)
{
    zq7sim::Options module1216;
    module1216.bandMhz = 1216;
    openLinkOnSimulator(module1216);
    QList<int> refused;
    QObject::connect(&time, &TimeScan::channelRefused, [&](int c) { refused << c; });
    time.setMode(TimeScan::Mode::Repeat);
    time.setInterval(100);
    time.start("0");
    ASSERT_TRUE(runUntil([&] { return !time.running(); }));
    runUntil([] { return false; }, 300); // the clock would have asked meanwhile
    EXPECT_EQ(sentLines(), (QStringList{"> @RMCD", "> @CH00"}));
    EXPECT_EQ(refused, QList<int>{0});
    EXPECT_FALSE(timeButton);
    EXPECT_EQ(panel3, 0);
}

TEST_F(TimeScanTest, RepeatWrapsToPointOne)
{
    start(TimeScan::Mode::Repeat);
    replies(11);
    EXPECT_TRUE(time.running());
    EXPECT_EQ(data.TimeData[1], -91);
    EXPECT_EQ(data.TimeData[10], -90);
    EXPECT_EQ(panel3, 1);
}

TEST_F(TimeScanTest, StartClearsThePointsUpToN)
{
    data.TimeData[10] = -50;
    data.TimeData[11] = -50;
    start(TimeScan::Mode::Repeat);
    EXPECT_EQ(data.TimeData[10], -140);
    EXPECT_EQ(data.TimeData[11], -50);
    EXPECT_EQ(samples.size(), 11u);
}

TEST_F(TimeScanTest, OneStepTakesOneSampleAtStartAndOnePerPress)
{
    openOnSimulator();
    start(TimeScan::Mode::OneStep);
    EXPECT_TRUE(oneStep);
    EXPECT_FALSE(time.samplingClock().isActive());
    ASSERT_TRUE(runUntil([&] { return panel3 == 1; }));
    EXPECT_EQ(sentLines(), (QStringList{"> @RMCD", "> @CH05", "> @RA"}));
    time.takeOneStep();
    ASSERT_TRUE(runUntil([&] { return panel3 == 2; }));
    EXPECT_EQ(sentLines().size(), 4);
    // The clock ticks of the other modes ask nothing in this one.
    time.tick();
    EXPECT_EQ(link.TxCount(), 0);
}

TEST_F(TimeScanTest, OneStepButtonDoesNothingInTheOtherModes)
{
    for (auto mode : {TimeScan::Mode::Repeat, TimeScan::Mode::OneShot}) {
        start(mode);
        link.CommandOut(0);
        time.takeOneStep();
        EXPECT_EQ(link.TxCount(), 0);
        EXPECT_FALSE(oneStep);
    }
}

TEST_F(TimeScanTest, OneStepSeriesEndsWithTheStartButtonEnabledAndOff)
{
    bool startEnabled = false;
    QObject::connect(&time, &TimeScan::startEnabled, [&](bool on) { startEnabled = on; });
    start(TimeScan::Mode::OneStep);
    startEnabled = false;
    replies(10);
    EXPECT_TRUE(startEnabled);
    EXPECT_FALSE(timeButton);
    EXPECT_FALSE(oneStep);
}

TEST_F(TimeScanTest, ClockTickKeepsTheStartLinesThatAreStillQueued)
{
    start(TimeScan::Mode::Repeat);
    ASSERT_EQ(link.TxCount(), 3); // "@RMCD", "@CH05", "@RA": nothing answered yet
    time.tick();
    EXPECT_EQ(link.TxCount(), 3);
    link.CommandOut(0);
    time.tick();
    EXPECT_EQ(link.TxCount(), 1);
}

TEST_F(TimeScanTest, IntervalChangeKeepsRepeatRunning)
{
    start(TimeScan::Mode::Repeat);
    time.setInterval(250);
    EXPECT_TRUE(time.running());
    EXPECT_TRUE(time.samplingClock().isActive());
    EXPECT_EQ(time.samplingClock().interval(), 250);
}

TEST_F(TimeScanTest, SampleCountChangeEmptiesTheGraphButKeepsTheData)
{
    start(TimeScan::Mode::Repeat);
    replies(4);
    time.setSampleCount(20);
    EXPECT_FALSE(time.running());
    EXPECT_FALSE(timeButton);
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(data.TimeData[4], -84);
    // A threshold change draws the old data again, points 0 to N.
    time.redrawSamples();
    EXPECT_EQ(samples.size(), 21u);
    EXPECT_EQ(samples[4], -84);
}

TEST_F(TimeScanTest, ModeChangeStopsAndStartsOverAtPointOne)
{
    start(TimeScan::Mode::Repeat);
    replies(3);
    time.setMode(TimeScan::Mode::OneShot);
    EXPECT_FALSE(time.running());
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(data.SampleIndex, 1);
    EXPECT_EQ(data.TimeData[3], -83);
}

TEST_F(TimeScanTest, ChannelTextThatIsNoNumberStartsNothing)
{
    time.setMode(TimeScan::Mode::Repeat);
    EXPECT_THROW(time.start("ch5"), ConversionError);
    EXPECT_FALSE(time.running());
    EXPECT_FALSE(timeButton);
    EXPECT_FALSE(time.samplingClock().isActive());
    EXPECT_EQ(link.TxCount(), 0);
}

TEST_F(TimeScanTest, RepliesOnTheFrequencyPageAreNoSamples)
{
    start(TimeScan::Mode::Repeat);
    link.setMonitorMode(MonitorMode::MonitorFreq);
    replies(1);
    EXPECT_EQ(panel3, 0);
    EXPECT_EQ(data.TimeData[1], -140);
}

} // namespace
