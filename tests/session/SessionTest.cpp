#include "EventLoop.h"
#include "SimulatorSupport.h"

#include "airmonitor/ModuleSettingsLines.h"
#include "session/Session.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// No widget and no hand-run pump: only the session's own idle driver moves the link, as in
// zq7scan, while the event loop waits.
TEST(SessionTest, SweepsTheModuleWithoutAnyWindow)
{
    QTemporaryDir dir;
    auto sim = startSimulator(dir);
    ASSERT_TRUE(sim);
    const std::map<int, int> given = {{0, -71}, {1, -88}, {2, -104}, {3, -93}};
    for (const auto &[channel, level] : given)
        sim->setLevel(channel, level);

    Session session;
    session.plan().SetModelList(QStringLiteral("All"));
    session.plan().LoadModel(1);
    session.port().settings().port = sim->linkPath();
    session.port().open();
    session.link().linkOpened(false);
    ASSERT_TRUE(runUntil([&] { return session.link().capture().eiCaptured(); }));

    session.link().setMonitorMode(MonitorMode::MonitorFreq);
    queueAirMonitorEntry(session.link());
    QSignalSpy sweeps(&session.freq(), &FreqScan::sweepCompleted);
    session.freq().start(0, 3);
    ASSERT_TRUE(runUntil([&] { return sweeps.count() >= 1; }));
    session.freq().stop();

    for (const auto &[channel, level] : given)
        EXPECT_EQ(session.data().LevelData[channel], level) << channel;
}

} // namespace
