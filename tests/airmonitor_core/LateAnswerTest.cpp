#include "ScanFixture.h"
#include "airmonitor/ModuleSettingsLines.h"
#include "module/CommandSet.h"

#include <vector>

namespace {

using std::chrono::milliseconds;

// The measurements on a line whose module sometimes answers after the reply timeout or not
// at all.
class LateAnswerScanTest : public ScanFixture
{
protected:
    std::vector<int> measuredSamples() const
    {
        std::vector<int> measured;
        for (const auto &[index, level] : samples) {
            if (index >= 1 && level != MeasurementData::Floor)
                measured.push_back(level);
        }
        return measured;
    }
};

// Time-domain sampling sends nothing but "@RA". The first sample's answer comes after the
// timeout, when the second request would be waiting for its own, slower answer. Every sample
// of the series is then the level the module measured for that sample's request: the late
// level is in no sample, and the rest do not move by one.
TEST_F(LateAnswerScanTest, TimeSeriesDoesNotShiftAfterALateAnswer)
{
    openLinkOnSimulator();
    link.setMonitorMode(MonitorMode::MonitorTime);
    time.setSampleCount(10);
    time.setInterval(100);
    std::vector<int> levels;
    for (int k = 0; k < 12; ++k)
        levels.push_back(-61 - k);
    sim->setLevels(5, levels);
    sim->holdNextAnswer({"RA", milliseconds(ShortReplyTimeoutMs + 200), {}});
    time.setMode(TimeScan::Mode::OneShot);
    time.start("5");
    ASSERT_TRUE(runUntil([&] { return sim->received().count("@RA\r\n") == 1; }));
    sim->holdNextAnswer({"RA", milliseconds(ShortReplyTimeoutMs - 100), {}});
    ASSERT_TRUE(runUntil([&] { return !time.running(); }, 10000));

    const std::vector<int> expected(levels.begin() + 1, levels.begin() + 11);
    EXPECT_EQ(measuredSamples(), expected);
    EXPECT_EQ(noReplyNotices(), QStringList{ModuleLink::NoReplyNotice.arg("@RA")});
}

// The answer to "@EI" is lost on entering the Air monitor. "@EIFF" goes after the timeout, and
// its answer is the Air monitor's value, not the module's own: what is given back on leaving is
// still the EI captured when the port was opened.
TEST_F(LateAnswerScanTest, LostEiAnswerAtTheEntryKeepsTheModulesOwnEi)
{
    openLinkOnSimulator();
    const quint8 ownChannel = sim->moduleState().channel;
    const quint8 ownEi = sim->moduleState().ei;
    ASSERT_EQ(link.capture().SavedEI(), ownEi);
    sim->dropNextCommand("EI");
    queueAirMonitorEntry(link);
    ASSERT_TRUE(runUntil([&] {
        return sim->sent().endsWith("*EI=FF\r\n") && link.TxReady() && link.ring().Count() == 0;
    }));

    EXPECT_EQ(link.capture().SavedEI(), ownEi);
    EXPECT_EQ(moduleSettingsLines(link.capture()),
              QStringList({CommandSet::setChannel(ownChannel), CommandSet::setEi(ownEi)}));
}

} // namespace
