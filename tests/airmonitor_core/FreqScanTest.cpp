/*
 * Checks how FreqScan sweeps a channel range, stores levels and peaks, and reports bars to the
 * display. Some tests run it against the simulator, where runUntil waits for a condition and
 * sentLines shows the commands that went out; the others hand replies straight to OnLevelReply or
 * OnScanData and need no module. What the sweep reports is compared through recorded values such
 * as bars, peakBars, bar1 and notMeasured. Starting a sweep can itself redraw bars, so tests that
 * compare the whole bars map clear it after startFreq. Reply values are positive magnitudes, while
 * the stored levels are their negatives in dBm, with -140 as the floor.
 */
#include "ScanFixture.h"
#include "airmonitor/DecimalText.h"
#include "module/CommandSet.h"

namespace {

using FreqScanTest = ScanFixture;

// A data response of the destination station: two hex digits per channel from MinCh on.
QByteArray scanPayload(int channels, const std::function<int(int)> &value)
{
    // The padding keeps channel c at offset 2 * c: a value of 5 becomes "05", and 0x5F becomes
    // "5F".
    QByteArray payload;
    for (int c = 0; c < channels; ++c)
        payload += QByteArray::number(value(c), 16).rightJustified(2, '0').toUpper();
    return payload;
}

TEST_F(FreqScanTest, ThisStationAsksChannelByChannelAndStartsOverAfterTheEnd)
{
    openOnSimulator();
    startFreq("0", "2");
    // One sweep of channels 0 to 2 takes six lines, so eight lines show the return to channel 0.
    // More may go out before the stop, hence the comparison of the first eight only.
    ASSERT_TRUE(runUntil([&] { return sentLines().size() >= 8; }));
    freq.stop();
    EXPECT_EQ(sentLines().mid(0, 8), (QStringList{"> @CH00", "> @RA", "> @CH01", "> @RA", "> @CH02",
                                                  "> @RA", "> @CH00", "> @RA"}));
}

// The second sweep's first level answer is lost: the sweep goes on after the reply timeout and
// completes, the console names the line, and the channel shows the floor, not the first sweep's
// level; the peak it reached stays.
TEST_F(FreqScanTest, LostLevelAnswerSkipsTheChannelAndTheSweepCompletes)
{
    openLinkOnSimulator();
    sim->setLevel(0, -95);
    sim->setLevel(1, -96);
    int sweeps = 0;
    std::map<int, int> firstSweepBars;
    QObject::connect(&freq, &FreqScan::sweepCompleted, [&] {
        // The drop is armed between the sweeps, so it hits the second sweep's first "@RA", which
        // is channel 0's.
        if (++sweeps == 1) {
            firstSweepBars = bars;
            sim->dropNextCommand("RA");
        } else {
            freq.stop();
        }
    });
    startFreq("0", "1");
    bars.clear();
    ASSERT_TRUE(runUntil([&] { return sweeps == 2; }, 5000));
    EXPECT_EQ(firstSweepBars, (std::map<int, int>{{0, -95}, {1, -96}}));
    // bars is not cleared between the sweeps. Channel 0 held -95 after the first one, so -140 here
    // proves that the floor was drawn over it and not merely that no bar was drawn.
    EXPECT_EQ(bars, (std::map<int, int>{{0, -140}, {1, -96}}));
    // The array holds the floor as a plain number; only reading() tells a lost level from a
    // measured one, by returning no value.
    EXPECT_EQ(data.LevelData[0], -140);
    EXPECT_EQ(data.reading(0), std::nullopt) << "the floor stands in for a lost level";
    EXPECT_EQ(data.reading(1), -96);
    EXPECT_EQ(notMeasured, std::set<int>{0});
    EXPECT_EQ(data.PeakData[0], -95);
    EXPECT_EQ(noReplyNotices(), QStringList{ModuleLink::NoReplyNotice.arg("@RA")});
    // The unanswered "@RA" is not sent again: "@CH01" follows it directly.
    EXPECT_EQ(sentLines().mid(0, 8), (QStringList{"> @CH00", "> @RA", "> @CH01", "> @RA", "> @CH00",
                                                  "> @RA", "> @CH01", "> @RA"}));
}

// The second sweep's channel setting "@CH00" is lost while the module is still on channel 2. Its
// level request must not go out, or channel 2's level would be stored as channel 0's; every
// channel has a level of its own, so a level stored under the wrong channel shows.
TEST_F(FreqScanTest, LostChannelSettingSkipsItsLevelRequestAndTheChannel)
{
    openLinkOnSimulator();
    for (int c = 0; c <= 2; ++c)
        sim->setLevel(c, -91 - c);
    int sweeps = 0;
    QObject::connect(&freq, &FreqScan::sweepCompleted, [&] {
        // Again armed after the first sweep, so the next "CH" command, channel 0's, is the one
        // that is lost.
        if (++sweeps == 1)
            sim->dropNextCommand("CH");
        else
            freq.stop();
    });
    startFreq("0", "2");
    bars.clear();
    ASSERT_TRUE(runUntil([&] { return sweeps == 2; }, 5000));
    EXPECT_EQ(sentLines().mid(6, 5),
              (QStringList{"> @CH00", "> @CH01", "> @RA", "> @CH02", "> @RA"}));
    EXPECT_EQ(data.reading(0), std::nullopt);
    EXPECT_EQ(data.reading(1), -92);
    EXPECT_EQ(data.reading(2), -93);
    EXPECT_EQ(bars, (std::map<int, int>{{0, -140}, {1, -92}, {2, -93}}));
    EXPECT_EQ(notMeasured, std::set<int>{0});
    EXPECT_EQ(data.PeakData[0], -91);
    EXPECT_EQ(noReplyNotices(), QStringList{ModuleLink::NoReplyNotice.arg("@CH00")});
}

// A 1216 MHz module (channels 2 to 20) swept with a 434 MHz model refuses "@CH01" with an error
// answer: the channel is not measured, its level request is not sent, and the sweep goes on.
TEST_F(FreqScanTest, RefusedChannelIsNotMeasuredAndItsLevelIsNotAsked)
{
    zq7sim::Options module1216;
    module1216.bandMhz = 1216;
    openLinkOnSimulator(module1216);
    sim->setLevel(2, -92);
    sim->setLevel(3, -93);
    QList<int> refused;
    QObject::connect(&freq, &FreqScan::channelRefused, [&](int c) { refused << c; });
    int sweeps = 0;
    QObject::connect(&freq, &FreqScan::sweepCompleted, [&] {
        ++sweeps;
        freq.stop();
    });
    // Channel 1 lies below the module's range while 2 and 3 are inside it, so one sweep meets both
    // a refusal and normal answers.
    startFreq("1", "3");
    ASSERT_TRUE(runUntil([&] { return sweeps == 1; }));
    EXPECT_EQ(sentLines().mid(0, 5),
              (QStringList{"> @CH01", "> @CH02", "> @RA", "> @CH03", "> @RA"}));
    EXPECT_EQ(refused, QList<int>{1});
    EXPECT_EQ(data.reading(1), std::nullopt);
    EXPECT_EQ(data.reading(2), -92);
    EXPECT_EQ(data.reading(3), -93);
    EXPECT_EQ(notMeasured, std::set<int>{1});
}

TEST_F(FreqScanTest, BarsChangeTogetherWhenTheSweepIsComplete)
{
    startFreq("0", "2");
    EXPECT_EQ(bar1Range, std::make_pair(0, 2));
    barChanges = 0;
    bars.clear();
    // The three replies 0x5F, 0x60 and 0x61 are 95, 96 and 97, taken in channel order. bar1
    // follows each reply at once, but the level bars wait for the last channel; then ScanChannel
    // is back at the start of the range.
    freq.OnLevelReply(0x5F);
    EXPECT_EQ(bar1, 0);
    freq.OnLevelReply(0x60);
    EXPECT_EQ(bar1, 1);
    EXPECT_EQ(barChanges, 0);
    freq.OnLevelReply(0x61);
    EXPECT_EQ(bar1, 2);
    EXPECT_EQ(bars, (std::map<int, int>{{0, -95}, {1, -96}, {2, -97}}));
    EXPECT_EQ(data.ScanChannel, 0);
    EXPECT_TRUE(peakBars.empty()); // "ﾋﾟｰｸ値表示" is not checked
}

// A range of one channel makes every reply complete a sweep, so the bar can be checked right after
// it. The cases are the floor (0x8C is 140), zero, and an ordinary level (0x5F is 95).
TEST_F(FreqScanTest, ReplyValueIsTheNegatedLevel)
{
    const std::pair<int, int> cases[] = {{0x8C, -140}, {0x00, 0}, {0x5F, -95}};
    for (const auto &[value, level] : cases) {
        // Ends the sweep of the previous case, so that each value meets a newly started one.
        freq.stop();
        startFreq("5", "5");
        freq.OnLevelReply(value);
        EXPECT_EQ(data.LevelData[5], level) << value;
        EXPECT_EQ(bars[5], level) << value;
    }
}

TEST_F(FreqScanTest, PeaksOnlyRiseAndOutliveTheirDisplay)
{
    startFreq("5", "5");
    // The level follows the latest reply, -110, while the peak keeps the higher of the two, -90.
    freq.OnLevelReply(90);
    freq.OnLevelReply(110);
    EXPECT_EQ(data.LevelData[5], -110);
    EXPECT_EQ(data.PeakData[5], -90);

    freq.setPeaksShown(true);
    EXPECT_EQ(peakBars[5], -90);
    // Hiding the peaks draws their bars at the floor but leaves PeakData alone, which is why
    // showing them again brings -90 back.
    freq.setPeaksShown(false);
    EXPECT_EQ(peakBars[5], -140);
    EXPECT_EQ(data.PeakData[5], -90);
    freq.setPeaksShown(true);
    EXPECT_EQ(peakBars[5], -90);
    EXPECT_EQ(peakBars.size(), 64u); // every channel of the model

    // A new sweep keeps the peaks; only "ﾋﾟｰｸ消去" clears them.
    freq.stop();
    startFreq("5", "5");
    EXPECT_EQ(data.PeakData[5], -90);
    freq.clearPeaks();
    EXPECT_EQ(data.PeakData[5], -140);
    EXPECT_EQ(peakBars[5], -140);
}

TEST_F(FreqScanTest, DestinationResponseStoresTheBandAndDrawsTheRange)
{
    freq.selectSource(FreqScan::Source::Destination);
    startFreq("10", "20");
    // A destination sweep waits for one data response covering the whole band instead of asking
    // for each channel. The link must be told which data to expect, and the request timer runs at
    // 1000 ms.
    EXPECT_EQ(link.pendingData(), PendingData::PendingScan);
    EXPECT_TRUE(freq.requestTimer().isActive());
    EXPECT_EQ(freq.requestTimer().interval(), 1000);
    EXPECT_TRUE(freq.animationTimer().isActive());
    // The progress range starts at 0 here although the sweep starts at channel 10; a sweep of this
    // station uses its own start channel.
    EXPECT_EQ(bar1Range, std::make_pair(0, 20));
    bars.clear();

    // Each channel gets a different value, so a level stored under the wrong channel shows. All 64
    // are stored, but only channels 10 to 20 are drawn, which makes 11 bars; channel 20 has 0x40 +
    // 20, or -84 dBm.
    const QByteArray payload = scanPayload(64, [](int c) { return 0x40 + c; });
    ASSERT_EQ(payload.size(), 128);
    freq.OnScanData(payload);
    EXPECT_EQ(bars.size(), 11u);
    EXPECT_EQ(bars.begin()->first, 10);
    EXPECT_EQ(bars[20], -(0x40 + 20));
    for (int c = 0; c < 64; ++c) {
        EXPECT_EQ(data.LevelData[c], -(0x40 + c)) << c;
        EXPECT_EQ(data.PeakData[c], -(0x40 + c)) << c;
    }
    // Channel 64 is the first one past the payload and keeps the floor.
    EXPECT_EQ(data.LevelData[64], -140);
    EXPECT_EQ(bar1, 0);

    freq.stop();
    // The stop must also withdraw the expected data and both timers, or requests and animation
    // would go on without a sweep.
    EXPECT_EQ(link.pendingData(), PendingData::PendingNone);
    EXPECT_FALSE(freq.requestTimer().isActive());
    EXPECT_FALSE(freq.animationTimer().isActive());
}

TEST_F(FreqScanTest, ShortDestinationResponseChangesOnlyTheChannelsItCovers)
{
    freq.selectSource(FreqScan::Source::Destination);
    startFreq("0", "63");
    // The full response first puts every channel at -96, so the channels that the short one leaves
    // alone can be told from those it sets to -90. The ninth digit is only half a pair and must
    // not change channel 4.
    freq.OnScanData(scanPayload(64, [](int) { return 0x60; }));
    freq.OnScanData("5A5A5A5A5"); // four channels and half of a fifth
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(data.LevelData[c], -0x5A) << c;
    for (int c = 4; c < 64; ++c)
        EXPECT_EQ(data.LevelData[c], -0x60) << c;
}

TEST_F(FreqScanTest, StartDropsThePreviousSweepsBarsAtOnce)
{
    // Five replies complete channels 5 to 9. The next range, 20 to 30, does not include them, so
    // no later reply would replace their bars; the start has to put them at the floor itself.
    startFreq("5", "9");
    for (int i = 0; i < 5; ++i)
        freq.OnLevelReply(0x50);
    freq.stop();
    bars.clear();

    startFreq("20", "30");
    EXPECT_EQ(bars, (std::map<int, int>{{5, -140}, {6, -140}, {7, -140}, {8, -140}, {9, -140}}));
    for (int c = 5; c <= 9; ++c)
        EXPECT_EQ(data.LevelData[c], -140);
    EXPECT_EQ(bar1Range, std::make_pair(20, 30));
}

TEST_F(FreqScanTest, LevelReplyOnTheConsolePageIsPrintedNotStored)
{
    startFreq("5", "5");
    // The sweep is still running, so it is the monitor mode alone that sends the reply to the
    // console.
    link.setMonitorMode(MonitorMode::MonitorOff);
    freq.OnLevelReply(0x5F);
    EXPECT_EQ(console, QStringList{">Noise level: -95dBm\r\n"});
    EXPECT_EQ(data.LevelData[5], -140);
}

TEST_F(FreqScanTest, ReplyAfterTheStopIsNotStored)
{
    startFreq("5", "5");
    freq.stop();
    EXPECT_FALSE(freqButton);
    // Stopping also leaves no command waiting to be sent; a reply already on its way can still
    // arrive, as the call below plays.
    EXPECT_TRUE(link.TxEmpty());
    EXPECT_EQ(bar1, 0);
    freq.OnLevelReply(0x50);
    EXPECT_EQ(data.LevelData[5], -140);
}

TEST_F(FreqScanTest, ChannelChangesStopTheSweepAndWarnAboutAReversedRange)
{
    struct Case
    {
        bool startChanged;
        const char *first;
        const char *last;
        const char *warning;
    };
    // The sweep stops in every case, with or without a warning. The text depends on which end was
    // changed, and equal ends, such as 20 to 20, are a valid range of one channel.
    const Case cases[] = {
        {true, "30", "20", "ｽﾀｰﾄﾁｬﾝﾈﾙはｴﾝﾄﾞﾁｬﾝﾈﾙよりも小さい番号を入れて下さい｡"},
        {false, "30", "20", "ｴﾝﾄﾞﾁｬﾝﾈﾙはｽﾀｰﾄﾁｬﾝﾈﾙよりも大きい番号を入れて下さい｡"},
        {true, "20", "20", nullptr},
        {false, "10", "20", nullptr},
    };
    for (const Case &c : cases) {
        warnings.clear();
        startFreq("0", "2");
        ASSERT_TRUE(freq.running());
        if (c.startChanged)
            freq.changeStartChannel(c.first, c.last);
        else
            freq.changeEndChannel(c.first, c.last);
        EXPECT_FALSE(freq.running()) << c.first << " " << c.last;
        EXPECT_FALSE(freqButton);
        EXPECT_EQ(warnings, c.warning ? QStringList{c.warning} : QStringList()) << c.first;
    }
}

TEST_F(FreqScanTest, ChannelTextThatIsNoNumberLeavesTheSweepOff)
{
    startFreq("5", "9");
    for (int i = 0; i < 5; ++i)
        freq.OnLevelReply(0x50);
    freq.stop();
    link.CommandOut(0);
    bars.clear();
    // The text holds the letter O, not a zero. It must be converted before anything else happens:
    // the empty bars map and the zero TxCount show that the old bars were not dropped and no
    // command was queued. An empty text is refused in the same way.
    EXPECT_THROW(startFreq("1O", "20"), ConversionError);
    EXPECT_FALSE(freq.running());
    EXPECT_FALSE(freqButton);
    EXPECT_TRUE(bars.empty());
    EXPECT_EQ(link.TxCount(), 0);
    EXPECT_THROW(freq.changeEndChannel("10", ""), ConversionError);
    try {
        decimalValue("abc");
    } catch (const ConversionError &e) {
        EXPECT_STREQ(e.what(), "'abc' は有効な整数値ではありません。");
    }
}

TEST_F(FreqScanTest, SourceChoiceSetsTheModuleForIt)
{
    openOnSimulator();
    zq7sim::ModuleState state;
    state.channel = 0x21;
    state.ei = 0x07;
    sim->setModuleState(state);
    // The module's channel and EI have to be captured before a source is chosen, since the
    // destination choice sends them back. The log is cleared afterwards, so only the commands of
    // the two choices are compared.
    link.armCapture();
    link.queueInWireOrder({"@CH", "@EI"});
    ASSERT_TRUE(runUntil([&] { return link.capture().eiCaptured(); }));
    sim->clearLog();

    freq.selectSource(FreqScan::Source::ThisStation);
    EXPECT_TRUE(runUntil([&] { return sentLines() == QStringList{"> @EIFF"}; }));
    // The destination station measures with the module's own channel and EI as read before.
    freq.selectSource(FreqScan::Source::Destination);
    // The count includes the "@EIFF" of the first choice, hence three lines here and the
    // comparison from index 1.
    EXPECT_TRUE(runUntil([&] { return sentLines().size() == 3; }));
    EXPECT_EQ(sentLines().mid(1), (QStringList{"> @CH21", "> @EI07"}));
}

TEST_F(FreqScanTest, BarClickStopsTheSweepAndTakesTheStartChannel)
{
    // The range is 5 to 9 and the new start 12 lies beyond its end, yet it is taken as given.
    startFreq("5", "9");
    freq.takeStartChannel("12");
    EXPECT_FALSE(freq.running());
    EXPECT_EQ(data.ScanStart, 12);
}

} // namespace
