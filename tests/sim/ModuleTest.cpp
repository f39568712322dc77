/*
 * Tests the simulated radio module through its serial line: the client writes command lines, and
 * the tests compare the answers, the module's state and the log of bytes in both directions.
 * Settings made on the simulator, such as fixed levels, dropped commands or held answers, shape
 * what the module does with the next commands. Since client and simulator run side by side, tests
 * wait for bytes or for an answer before they look at shared state. The noise model is also tested
 * alone, as is the handling of the link that leads to the simulated port.
 */
#include "SimFixture.h"
#include "sim/NoiseModel.h"

#include <QFile>
#include <QFileInfo>

#include <random>
#include <set>

using namespace zq7sim;

namespace {

struct Exchange
{
    const char *command;
    const char *answer;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// readable form.
void PrintTo(const Exchange &e, std::ostream *os)
{
    *os << e.command << " -> " << e.answer;
}

// Each parameter is one conversation, run in order on one simulator, so a later exchange sees what
// the earlier ones set.
class ModuleCommands : public SimFixture,
                       public ::testing::WithParamInterface<std::vector<Exchange>>
{
};

} // namespace

TEST_P(ModuleCommands, AnswerEachLineInCommandMode)
{
    startSim();
    // Levels travel as the hex value of their magnitude: 95 is 0x5F, which is what "@RA" and "@RS"
    // answer once "@CH05" has chosen this channel.
    sim->setLevel(5, -95);
    for (const Exchange &e : GetParam())
        EXPECT_EQ(client->ask(e.command), QByteArray(e.answer) + "\r\n") << e.command;
}

// In these lists an unknown or lower-case command gets error 01 and a malformed or out-of-range
// value 02. Queries after a refused command show that the old setting stays: "@CH" still gives 00
// after "@CH40".
INSTANTIATE_TEST_SUITE_P(
    Forms, ModuleCommands,
    ::testing::Values(
        std::vector<Exchange>{
            {"@CH", "*CH=00"}, {"@CH0A", "*CH=0A"}, {"@CH", "*CH=0A"}, {"@CH 3f", "*CH=3F"}},
        std::vector<Exchange>{{"@CH40", "*ER=02"}, {"@CHZZ", "*ER=02"}, {"@CH", "*CH=00"}},
        std::vector<Exchange>{
            {"@EI", "*EI=01"}, {"@EIFF", "*EI=FF"}, {"@EI 1a", "*EI=1A"}, {"@EI", "*EI=1A"}},
        std::vector<Exchange>{
            {"@DI", "*DI=00"}, {"@DI 7C", "*DI=7C"}, {"@GI 00", "*GI=00"}, {"@GI", "*GI=00"}},
        std::vector<Exchange>{
            {"@UI", "*UI=0000"}, {"@UI F000,A5C3", "*UI=F000"}, {"@UI", "*UI=F000"}},
        std::vector<Exchange>{{"@UIF000,A5C3", "*UI=F000"}},
        std::vector<Exchange>{
            {"@UIF000,1234", "*ER=03"}, {"@UIF000", "*ER=02"}, {"@UI", "*UI=0000"}},
        std::vector<Exchange>{
            {"@MD", "*MD=CD"}, {"@MDCD", "*MD=CD"}, {"@MD CD", "*MD=CD"}, {"@MD XX", "*ER=02"}},
        std::vector<Exchange>{{"@CH05", "*CH=05"}, {"@RA", "*RA=5F"}, {"@RS", "*RS=5F"}},
        std::vector<Exchange>{{"@RMCD", "*RM=CD"}, {"@SG00", "*SG=00"}, {"@SG10", "*SG=10"}},
        std::vector<Exchange>{
            {"@XY", "*ER=01"}, {"@ch", "*ER=01"}, {"garbage", "*ER=01"}, {"@", "*ER=01"}}));

TEST_F(SimFixture, AllChannelDataCoversTheBandInOrder)
{
    struct Case
    {
        int mhz;
        // Counts the hex characters that follow, two for each channel: 64 channels give 128 =
        // 0x80, 40 give 80 = 0x50.
        QByteArray lengthField;
        int channels;
    };
    for (const Case &c : {Case{434, "80", 64}, Case{429, "50", 40}}) {
        Options options;
        options.bandMhz = c.mhz;
        startSim(options);
        const Band band = sim->band();
        for (int channel = band.minCh; channel <= band.maxCh; ++channel)
            sim->setLevel(channel, -100);
        // The two ends get levels of their own, so a reversed or shifted list would not match; the
        // channels between all read 100 = "64".
        sim->setLevel(band.minCh, -0x50);
        sim->setLevel(band.maxCh, -0x6E);
        client->write("@CA\r\n");
        const QByteArray answer =
            client->readUntil([](const QByteArray &b) { return b.count("\r\n") == 2; });
        const QByteArray levels = "50" + QByteArray("64").repeated(c.channels - 2) + "6E";
        EXPECT_EQ(answer, "*CA=00\r\n*DR=" + c.lengthField + levels + "\r\n") << c.mhz;
    }
}

TEST_F(SimFixture, LevelsFollowTheNoiseModelUntilOverridden)
{
    startSim();
    // Skips the four characters of "*RA=" and reads two hex digits, which give the level without
    // its minus sign.
    const auto levelOf = [this](const QByteArray &reply) {
        return reply.mid(4, 2).toInt(nullptr, 16);
    };
    for (int i = 0; i < 20; ++i) {
        const int level = levelOf(client->ask("@RA"));
        EXPECT_GE(level, 60);
        EXPECT_LE(level, 130);
    }
    // 140 = 0x8C lies outside the 60 to 130 accepted above, so the noise model cannot produce it
    // by chance once the override is cleared.
    sim->setLevel(0, -140);
    EXPECT_EQ(client->ask("@RA"), "*RA=8C\r\n");
    sim->clearLevel(0);
    EXPECT_NE(client->ask("@RA"), "*RA=8C\r\n");
}

TEST(SimNoise, BurstChannelsAreStrongInTwoOfEveryFiveReadings)
{
    zq7sim::NoiseModel noise(1);
    noise.setBurstChannels({5, 9});
    for (int reading = 0; reading < 20; ++reading) {
        const int level = noise.read(5);
        // Readings 0 and 1 of each five are strong and 2 to 4 weak, so reading 5 is strong again.
        if (reading % 5 < 2)
            EXPECT_GE(level, -61) << reading;
        else
            EXPECT_LE(level, -114) << reading;
        // Readings of other channels do not move the burst channels' rhythm.
        EXPECT_LE(noise.read(6), -69);
    }
    // Channel 9 is a burst channel too, but a fixed level takes precedence over its rhythm.
    noise.setOverride(9, -100);
    EXPECT_EQ(noise.read(9), -100);
}

TEST_F(SimFixture, DataModesPassBytesThroughUntilTheReturnToCommandMode)
{
    startSim();
    for (const char *mode : {"TX", "BI"}) {
        sim->clearLog();
        EXPECT_EQ(client->ask(QByteArray("@MD ") + mode), QByteArray("*MD=") + mode + "\r\n");
        EXPECT_EQ(sim->moduleState().mode,
                  mode == QByteArray("TX") ? ModuleMode::TX : ModuleMode::BI);
        // The length is given because the data holds a zero byte, where a plain C string would
        // end. Its contents look like commands on purpose: in command mode they would be answered.
        const QByteArray data("@CH\r\nA\x00\xff@MD TX\r\n", 16);
        client->write(data);
        // All the data must have arrived while the data mode still holds, before the next line
        // ends that mode.
        ASSERT_TRUE(sim->waitForReceived(data));
        EXPECT_EQ(client->ask("@MDCD"), "*MD=CD\r\n");
        // Only the two mode changes were answered, so nothing in the data was taken as a command.
        EXPECT_EQ(sim->sent(), QByteArray("*MD=") + mode + "\r\n*MD=CD\r\n");
        EXPECT_EQ(sim->moduleState().mode, ModuleMode::CD);
    }
    // Enters the mode without a command, then leaves it with the spaced form, which must work as
    // "@MDCD" does.
    sim->setModuleState({ModuleMode::TX});
    EXPECT_EQ(client->ask("@MD CD"), "*MD=CD\r\n");
}

TEST_F(SimFixture, DroppedCommandsGetNoAnswerAndChangeNothing)
{
    startSim();
    sim->dropCommands(2);
    client->write("@CH0A\r\n@EIFF\r\n");
    EXPECT_EQ(client->ask("@CH"), "*CH=00\r\n");
    EXPECT_EQ(client->ask("@EI"), "*EI=01\r\n");
    // Dropped commands count as well: two dropped and two answered.
    EXPECT_EQ(sim->commandCount(), 4);
}

TEST_F(SimFixture, OnlyTheNextCommandWithTheDroppedCodeGoesUnanswered)
{
    startSim();
    sim->dropNextCommand("RA");
    client->write("@CH0A\r\n@RA\r\n@CH\r\n");
    // The two answers stand next to each other with none for "@RA" between them; the drop is used
    // up by then, so the "@RA" below is answered.
    EXPECT_EQ(client->readUntil([](const QByteArray &b) { return b.count("\r\n") >= 2; }),
              "*CH=0A\r\n*CH=0A\r\n");
    EXPECT_TRUE(client->ask("@RA").startsWith("*RA="));
}

// A held answer comes after the answers to later commands; a held refusal leaves the setting.
TEST_F(SimFixture, HeldAnswerComesLateOrAsALateRefusal)
{
    using namespace std::chrono_literals;
    zq7sim::Options options;
    // Holds back the answer to "@RA" for 300 ms; with no error code given, the real answer is sent
    // in the end, here 77 = 0x4D.
    options.heldAnswer = zq7sim::HeldAnswer{"RA", 300ms, std::nullopt};
    startSim(options);
    sim->setLevel(0, -77);
    client->write("@RA\r\n@CH\r\n");
    EXPECT_EQ(client->readUntil([](const QByteArray &b) { return b.count("\r\n") >= 2; }),
              "*CH=00\r\n*RA=4D\r\n");
    const auto log = sim->log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_GE(log.back().time - log.front().time, 300ms);

    // With an error code the late answer is a refusal, and the channel stays at 0x00. The hold
    // serves one command: the same "@CH05" then succeeds.
    sim->holdNextAnswer({"CH", 200ms, 0x02});
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(client->ask("@CH05"), "*ER=02\r\n");
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 200ms);
    EXPECT_EQ(sim->moduleState().channel, 0x00);
    EXPECT_EQ(client->ask("@CH05"), "*CH=05\r\n");
    EXPECT_EQ(sim->levelsGiven().at(0), std::set<int>{-77});

    // The module is now on channel 5. The listed levels are given out in turn, 61 = 0x3D and then
    // 62 = 0x3E, and the last one repeats.
    sim->setLevels(5, {-61, -62});
    EXPECT_EQ(client->ask("@RA"), "*RA=3D\r\n");
    EXPECT_EQ(client->ask("@RA"), "*RA=3E\r\n");
    EXPECT_EQ(client->ask("@RA"), "*RA=3E\r\n");
}

TEST_F(SimFixture, InjectedBytesReachTheClientAsSent)
{
    startSim();
    const QByteArray bytes("*ch=0A\r\n*CH=\x00\x01", 13);
    sim->inject(bytes);
    EXPECT_EQ(client->readUntil([&](const QByteArray &b) { return b.size() >= bytes.size(); }),
              bytes);
    EXPECT_EQ(sim->sent(), bytes);
}

TEST_F(SimFixture, GarbageNeverStopsTheModule)
{
    startSim();
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray garbage;
    for (int i = 0; i < 20000; ++i)
        garbage.append(static_cast<char>(random() & 0xFF));
    // Adds a long stretch without a line end and then a run of empty lines.
    garbage += QByteArray(300, 'x') + QByteArray(100, '\n');
    client->write(garbage);
    client->write("@MDCD\r\n");
    ASSERT_TRUE(sim->waitForSent("*MD=CD\r\n"));
    // Error answers to the garbage may come first, so only the last eight characters are compared.
    EXPECT_EQ(client->readUntilEnd("*MD=CD\r\n").right(8), "*MD=CD\r\n");
    EXPECT_EQ(client->ask("@CH 01"), "*CH=01\r\n");
    // Every byte counts as received, garbage or not: 7 for "@MDCD" and 8 for "@CH 01", line ends
    // included.
    EXPECT_EQ(sim->received().size(), garbage.size() + 7 + 8);
}

TEST_F(SimFixture, LogHoldsBothDirectionsWithTimes)
{
    startSim();
    client->ask("@CH");
    const std::vector<LogEntry> log = sim->log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].direction, Direction::ModuleIn);
    EXPECT_EQ(log[0].bytes, "@CH\r\n");
    EXPECT_EQ(log[1].direction, Direction::ModuleOut);
    EXPECT_EQ(log[1].bytes, "*CH=00\r\n");
    EXPECT_LE(sim->startTime(), log[0].time);
    EXPECT_LE(log[0].time, log[1].time);
}

TEST(SimLink, ReplacesAStaleLinkRefusesOtherFilesAndRemovesItsOwn)
{
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyZQ7");
    // A link whose target does not exist, as a run that ended without tidying up would leave it.
    ASSERT_TRUE(QFile::link("/nonexistent/pts", link));
    {
        // The inner scope destroys the simulator before the link is looked for again, as its
        // removal is part of what is tested.
        Simulator sim(optionsFor(link));
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), sim.ttyPath());
    }
    EXPECT_FALSE(QFileInfo(link).isSymLink());

    // Now an ordinary file has the link's name: start must fail, say why, and leave the file in
    // place.
    QFile plain(link);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Simulator sim(optionsFor(link));
    QString error;
    EXPECT_FALSE(sim.start(&error));
    EXPECT_TRUE(error.contains("not a symbolic link"));
    EXPECT_TRUE(QFileInfo(link).isFile());
}
