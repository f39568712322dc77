#include "airmonitor/ModuleSettingsLines.h"
#include "ScanFixture.h"

#include <gtest/gtest.h>

namespace {

SettingsCapture capturedFromModule(int channel, int ei)
{
    SettingsCapture capture;
    capture.arm();
    capture.channelReply(channel);
    capture.step();
    capture.eiReply(ei);
    capture.step();
    return capture;
}

// What a reopened link sends after its opening lines, for where the session stood at the drop
// and where it stands now.
TEST(LinesAfterReopen, BringTheModuleWhereThePageExpectsIt)
{
    const QStringList entry{"@CH", "@EI", "@EIFF"};
    const QStringList restore{"@CH0C", "@EI05"};
    struct Case
    {
        const char *what;
        bool airMonitorNow;
        LineDrop drop;
        QStringList expected;
    };
    const Case cases[] = {
        {"Air monitor before and after", true, {true, {"@CH07", "@RA"}}, entry},
        {"entered while the line was away", true, {false, {}}, entry},
        {"left while the line was away", false, {true, {"@CH07", "@RA"}}, restore},
        {"giving back unsent at the drop", false, {false, {"@EI05"}}, restore},
        {"giving back all sent before the drop", false, {false, {}}, {}},
        {"console lines unsent at the drop", false, {false, {"@RA", "@DI"}}, {}},
    };
    const SettingsCapture capture = capturedFromModule(0x0C, 0x05);
    for (const Case &c : cases)
        EXPECT_EQ(linesAfterReopen(c.airMonitorNow, c.drop, capture), c.expected) << c.what;
}

// Only values read from the module are ever given back.
TEST(LinesAfterReopen, NothingCapturedGivesNothingBack)
{
    EXPECT_TRUE(linesAfterReopen(false, {true, {}}, SettingsCapture()).isEmpty());
}

using AirMonitorVisitTest = ScanFixture;

// The user leaves the Air monitor after a sweep and comes back before the giving back has gone
// out, then leaves for good: the module ends on its own channel and EI, not the Air monitor's.
TEST_F(AirMonitorVisitTest, EnteringAgainBeforeTheGivingBackKeepsTheModulesOwnSettings)
{
    openLinkOnSimulator();
    zq7sim::ModuleState own = sim->moduleState();
    own.channel = 0x0C;
    own.ei = 0x05;
    sim->setModuleState(own);
    queueAirMonitorEntry(link);
    ASSERT_TRUE(runUntil([&] { return link.TxReady() && link.queue().TxCount() == 0; }));
    int sweeps = 0;
    QObject::connect(&freq, &FreqScan::sweepCompleted, [&] {
        ++sweeps;
        freq.stop();
    });
    startFreq("0", "1");
    ASSERT_TRUE(runUntil([&] { return sweeps == 1 && link.TxReady(); }));
    ASSERT_EQ(sim->moduleState().ei, 0xFF);

    link.queueInWireOrder(moduleSettingsLines(link.capture()));
    queueAirMonitorEntry(link);
    ASSERT_TRUE(runUntil([&] { return link.TxReady() && link.queue().TxCount() == 0; }));
    link.queueInWireOrder(moduleSettingsLines(link.capture()));
    ASSERT_TRUE(runUntil([&] { return link.TxReady() && link.queue().TxCount() == 0; }));

    EXPECT_EQ(sim->moduleState().channel, 0x0C);
    EXPECT_EQ(sim->moduleState().ei, 0x05);
}

} // namespace
