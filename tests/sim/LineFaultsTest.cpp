/*
 * Checks how answers are spoiled on the line: garbage in front, a cut, lower case or silence, with
 * a seed for the random part. The first tests call the injector directly; the last one runs it
 * inside the simulator.
 */
#include "sim/LineFaults.h"
#include "SimFixture.h"

#include <gtest/gtest.h>

using zq7sim::LineFaultInjector;
using zq7sim::LineFaults;

namespace {

const QByteArray Answer = "*CH=0A\r\n";

} // namespace

TEST(LineFaults, NoFaultsLeaveEveryAnswerAlone)
{
    LineFaultInjector injector({}, 7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(injector.apply(Answer), Answer);
}

TEST(LineFaults, EachFaultSpoilsTheAnswerItsWay)
{
    // The four numbers are, in order, garbage, partial, lower case and silence; 1000 makes that
    // fault strike for certain.
    LineFaultInjector silence({0, 0, 0, 1000}, 1);
    EXPECT_TRUE(silence.apply(Answer).isEmpty());

    LineFaultInjector lowerCase({0, 0, 1000, 0}, 1);
    // Only the letters of the command code change; the hex digit A stays upper case.
    EXPECT_EQ(lowerCase.apply(Answer), "*ch=0A\r\n");

    for (std::uint32_t seed = 1; seed < 50; ++seed) {
        LineFaultInjector partial({0, 1000, 0, 0}, seed);
        const QByteArray cut = partial.apply(Answer);
        EXPECT_TRUE(!cut.isEmpty() && cut.size() < Answer.size() && Answer.startsWith(cut))
            << cut.toStdString();

        LineFaultInjector garbage({1000, 0, 0, 0}, seed);
        const QByteArray spoiled = garbage.apply(Answer);
        EXPECT_TRUE(spoiled.endsWith(Answer));
        EXPECT_GE(spoiled.size() - Answer.size(), 1);
        EXPECT_LE(spoiled.size() - Answer.size(), LineFaultInjector::MaxGarbageBytes);
    }
}

// The faults spoil the module's answers only: injected bytes are what a test asked for.
TEST_F(SimFixture, SilentLineAnswersNothingButInjectedBytesStillArrive)
{
    zq7sim::Options options;
    options.faults.silence = 1000;
    startSim(options);
    client->write("@CH\r\n");
    // The command must have been taken before bytes are injected, or the last check could pass
    // before the module had a chance to answer.
    ASSERT_TRUE(sim->waitUntil([&] { return sim->commandCount() == 1; }));
    sim->inject("*CH=0A\r\n");
    ASSERT_TRUE(sim->waitForSent("*CH=0A\r\n"));
    EXPECT_EQ(sim->sent(), "*CH=0A\r\n");
}
