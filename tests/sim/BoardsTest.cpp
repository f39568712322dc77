/*
 * Exercises the simulated input and output boards behind the radio module. A test sets up the
 * boards on the simulator, writes "@DT" frames with raw bytes through the client, and compares the
 * exact bytes that come back or the records the output board kept. The "*DT=" answer comes whether
 * or not a board reacts; a board's contact report follows as a separate "*DR=" message. Later
 * tests turn to the radio path itself: its chance of carrying a poll, its delay and its jitter.
 */
#include "SimFixture.h"

#include <algorithm>

using namespace zq7sim;
using namespace std::chrono_literals;

namespace {

// Takes ints so that values above 0x7F can be listed without a narrowing error; zero bytes are
// kept, as each value is appended as a single char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The 04 counts the raw bytes before the line end: 0x01, the id with its high byte first, and the
// contacts.
QByteArray report(int idHigh, int idLow, int contacts)
{
    return "*DR=04" + bytes({0x01, idHigh, idLow, contacts}) + "\r\n";
}

class BoardFixture : public SimFixture
{
protected:
    void startWithReportDelay(std::chrono::milliseconds delay)
    {
        Options options;
        options.radio.delay = delay;
        startSim(options);
    }
};

} // namespace

TEST_F(BoardFixture, PollIsAnsweredByAContactReportAfterTheDataAnswer)
{
    startWithReportDelay(40ms);
    sim->setInputBoard({0x614E, 0xA5});
    client->write("@DT03" + bytes({0x03, 0x61, 0x4E}) + "\r\n");
    const QByteArray expected = "*DT=03\r\n" + report(0x61, 0x4E, 0xA5);
    EXPECT_EQ(client->readUntil([&](const QByteArray &b) { return b.size() >= expected.size(); }),
              expected);

    const std::vector<LogEntry> log = sim->log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].bytes, "*DT=03\r\n");
    // Entry 0 is the command, so the delay is measured from the module's answer to the board's
    // report.
    EXPECT_GE(log[2].time - log[1].time, 40ms);
}

TEST_F(BoardFixture, FramesAreReadByCountWhateverBytesTheyHold)
{
    startWithReportDelay(0ms);
    sim->setInputBoard({0x0D0A, 0x40});
    sim->setOutputBoardId(0x0D0A);
    // A 0x02 frame for id 0x0D0A with latch 0x40 and bits 0x0D. The id itself is a CR LF pair, so
    // a reader that split its input at line ends would cut the frame in the middle.
    client->write("@DT05" + bytes({0x02, 0x0D, 0x0A, 0x40, 0x0D}) + "\r\n");
    client->write("@DT 04" + bytes({0x01, 0x0D, 0x0A, 0x0A}) + "\r\n");
    client->write("@DT03" + bytes({0x03, 0x0D, 0x0A}) + "\r\n");
    const QByteArray expected = "*DT=05\r\n*DT=04\r\n*DT=03\r\n" + report(0x0D, 0x0A, 0x40);
    // Waits by size, because the report holds CR LF inside its payload and a line end would not
    // mark its end.
    EXPECT_EQ(client->readUntil([&](const QByteArray &b) { return b.size() >= expected.size(); }),
              expected);

    const std::vector<OutputRecord> records = sim->outputBoard().records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, BoardKind::Latched);
    EXPECT_EQ(records[0].latch, 0x40);
    EXPECT_EQ(records[0].bits, 0x0D);
    EXPECT_EQ(records[1].kind, BoardKind::State);
    EXPECT_EQ(records[1].bits, 0x0A);
}

TEST_F(BoardFixture, FramesForOtherIdsAreIgnored)
{
    startWithReportDelay(0ms);
    sim->setInputBoard({0x1111, 0xFF});
    sim->setOutputBoardId(0x2222);
    // Differs from the input board's id 0x1111 in the low byte only. The next frame does carry
    // 0x1111, but the output board has 0x2222, so it must record nothing.
    client->write("@DT03" + bytes({0x03, 0x11, 0x12}) + "\r\n");
    client->write("@DT04" + bytes({0x01, 0x11, 0x11, 0x55}) + "\r\n");
    client->write("@DT01!\r\n@DT00\r\n");
    // A report scheduled without delay would go out before the answer to the next command.
    client->write("@CH\r\n");
    EXPECT_EQ(client->readUntilEnd("*CH=00\r\n"),
              "*DT=03\r\n*DT=04\r\n*DT=01\r\n*DT=00\r\n*CH=00\r\n");
    EXPECT_TRUE(sim->outputBoard().records.empty());
}

TEST_F(BoardFixture, SetIdFrameChangesOnlyBoardsInIdSettingMode)
{
    startWithReportDelay(0ms);
    // The third value puts the board in id-setting mode. The 0x0F frame below gives it the id
    // 0x614E and ends that mode, while the output board, which is not in it, keeps 0x0002.
    sim->setInputBoard({0x0001, 0x03, true});
    sim->setOutputBoardId(0x0002, false);
    EXPECT_EQ(client->ask("@DI00"), "*DI=00\r\n");
    EXPECT_EQ(client->ask("@DT03" + bytes({0x0F, 0x61, 0x4E})), "*DT=03\r\n");
    EXPECT_EQ(sim->inputBoard().id, 0x614E);
    EXPECT_FALSE(sim->inputBoard().idSettingMode);
    EXPECT_EQ(sim->outputBoard().id, 0x0002);

    client->write("@DT03" + bytes({0x03, 0x61, 0x4E}) + "\r\n");
    const QByteArray expected = "*DT=03\r\n" + report(0x61, 0x4E, 0x03);
    EXPECT_EQ(client->readUntil([&](const QByteArray &b) { return b.size() >= expected.size(); }),
              expected);
}

TEST_F(SimFixture, InputBoardReportsByItselfAtItsInterval)
{
    startSim();
    // No command is written in this test: the fourth value, 20 ms, makes the board send on its
    // own.
    sim->setInputBoard({0x0102, 0x81, false, 20ms});
    const QByteArray twoReports = report(0x01, 0x02, 0x81).repeated(2);
    EXPECT_EQ(client->readUntil([&](const QByteArray &b) { return b.size() >= twoReports.size(); }),
              twoReports);
    sim->setInputBoard({0x0102, 0x81, false, 0ms});
}

namespace {

// Which of `count` polls the board answered; "@CH" after each poll's "*DT=" answer marks where
// the board's answer would have come, the radio delay being zero.
std::vector<bool> answeredPolls(RawClient &client, int count)
{
    std::vector<bool> answered;
    for (int i = 0; i < count; ++i) {
        client.write("@DT03" + bytes({0x03, 0x61, 0x4E}) + "\r\n");
        QByteArray reply =
            client.readUntil([](const QByteArray &b) { return b.contains("*DT=03\r\n"); });
        client.write("@CH\r\n");
        // Adds to what the first read returned, because the report may already have arrived along
        // with the "*DT=" answer.
        reply += client.readUntilEnd("*CH=00\r\n");
        answered.push_back(reply.contains("*DR=04"));
    }
    return answered;
}

} // namespace

TEST(SimRadio, LosesPollsByItsChanceTheSameWayForTheSameSeed)
{
    std::vector<std::vector<bool>> runs;
    // Each run starts a new simulator, so its random draws begin afresh: the repeated 7 must give
    // the same sequence of losses, and 8 another one.
    for (std::uint32_t seed : {7u, 7u, 8u}) {
        QTemporaryDir dir;
        Options options;
        options.seed = seed;
        options.radio = {0.8, 0ms, 0ms};
        std::unique_ptr<Simulator> sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        sim->setInputBoard({0x614E, 0xA5});
        RawClient client(sim->linkPath());
        runs.push_back(answeredPolls(client, 300));
    }
    const auto answered = std::count(runs[0].begin(), runs[0].end(), true);
    // Over 300 polls at a chance of 0.8 the standard deviation is about 0.023, so 0.07 allows
    // roughly three of them either way.
    EXPECT_NEAR(answered / 300.0, 0.8, 0.07);
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

TEST_F(BoardFixture, RadioDelaySpreadsOverItsJitterAndChangesWhileRunning)
{
    startWithReportDelay(0ms);
    sim->setInputBoard({0x614E, 0xA5});
    sim->setRadioPath({1.0, 30ms, 10ms});
    std::vector<std::chrono::microseconds> delays;
    for (int i = 0; i < 40; ++i) {
        // Leaves just this poll in the log (command, answer, report), so that entries 0 and 2 are
        // its two ends.
        sim->clearLog();
        client->write("@DT03" + bytes({0x03, 0x61, 0x4E}) + "\r\n");
        client->readUntilEnd("\x01\x61\x4E\xA5\r\n");
        const std::vector<LogEntry> log = sim->log();
        ASSERT_EQ(log.size(), 3u);
        delays.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(log[2].time - log[0].time));
    }
    // A busy machine only ever makes an answer later than drawn, so the upper figures are taken
    // from the earlier three quarters.
    std::sort(delays.begin(), delays.end());
    const std::chrono::microseconds least = delays.front();
    const std::chrono::microseconds threeQuarters = delays[delays.size() * 3 / 4];
    EXPECT_GE(least, 20ms);
    // 30 ms with 10 ms of jitter either way gives 20 to 40 ms; this bound leaves 2 ms more for the
    // machine.
    EXPECT_LE(threeQuarters, 42ms);
    EXPECT_GT(threeQuarters - least, 8ms) << "the jitter spreads the delays";

    // With a chance of 0 no poll gets through; the change applies to the simulator already
    // running, through the same client.
    sim->setRadioPath({0.0, 0ms, 0ms});
    EXPECT_EQ(answeredPolls(*client, 20), std::vector<bool>(20, false));
}
