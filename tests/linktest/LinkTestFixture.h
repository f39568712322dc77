#pragma once

#include "EventLoop.h"
#include "SimulatorSupport.h"

#include "linktest/LinkTest.h"
#include "session/Session.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A session on the simulator with the port open and the opening sequence done, the input
// board at ID 0x614E with the contacts A5, and a link test on the session's link.
class LinkTestFixture : public ::testing::Test
{
protected:
    static constexpr std::uint16_t BoardId = 0x614E;

    void startOn(zq7sim::Options options)
    {
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        sim->setInputBoard({BoardId, 0xA5});
        session.port().settings().port = sim->linkPath();
        session.port().open();
        session.link().linkOpened(false);
        ASSERT_TRUE(runUntil([&] { return session.link().capture().eiCaptured(); }));
        ASSERT_TRUE(runUntil([&] { return session.link().TxCount() == 0; }));
        sim->clearLog();
    }

    static LinkTestSettings settings(int intervalMs, int windowMs, int count)
    {
        LinkTestSettings s;
        s.id = CommunicationId::fromFieldValue(12345678);
        s.intervalMs = intervalMs;
        s.answerWindowMs = windowMs;
        s.count = count;
        return s;
    }

    // Runs a whole test of `count` polls; false when it did not complete in time.
    bool runToEnd(const LinkTestSettings &s, int timeoutMs)
    {
        QSignalSpy finished(&test, &LinkTest::finished);
        if (!test.start(s))
            return false;
        return runUntil([&] { return finished.count() == 1; }, timeoutMs) &&
               finished.first().first().value<LinkTest::End>() == LinkTest::End::Completed;
    }

    // The polls the simulator took off the line.
    int pollsOnWire() const { return int(sim->received().count("@DT03\x03\x61\x4E\r\n")); }

    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    Session session;
    LinkTest test{session.link()};
};
