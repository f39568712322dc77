// zq7scan linktest as a user runs it, against the simulator's radio path: the go/no-go exit
// codes, bad options and the interrupt. (Its CSV against the window's: LinkTestWindowTest.)
#include "LinkTestFixture.h"
#include "ScanProcess.h"

#include <QFile>

#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr int Model434MHz = 5;

// An unreadable file gives no bytes, which then fails the caller's row count.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LinkTestScan : public LinkTestFixture
{
protected:
    zq7sim::Options radio(double chance)
    {
        zq7sim::Options options;
        // A fixed seed keeps the simulator's random choices the same from run to run.
        options.seed = 11;
        options.radio = {chance, 20ms, 5ms};
        return options;
    }

    // Leaves the fixture's own session closed, because the scan program opens the simulator's link
    // itself through --port. The channel and EI values set here are the ones the interrupt test
    // expects to see restored.
    void startModule(const zq7sim::Options &options)
    {
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        zq7sim::ModuleState state;
        state.channel = 0x0A;
        state.ei = 0x05;
        sim->setModuleState(state);
        sim->setInputBoard({BoardId, 0x3C});
    }

    // The port and model go before the subcommand name and the test's own options after it.
    QStringList linkTest(const QStringList &options) const
    {
        return QStringList{"--port", sim->linkPath(), "--model", QString::number(Model434MHz),
                           "linktest"} +
               options;
    }
};

TEST_F(LinkTestScan, MinSuccessIsTheGoNoGoCheck)
{
    struct Case
    {
        double chance;
        const char *minSuccess;
        int exitCode;
    };
    // Reaching the limit exactly is a pass: 100 % against 100 and 0 % against 0 both exit with 0.
    // A rate of 0 % against 0.5 falls below it and exits with 1.
    for (const Case c : {Case{1.0, "100", 0}, Case{0.0, "0", 0}, Case{0.0, "0.5", 1}}) {
        SCOPED_TRACE(c.minSuccess);
        startModule(radio(c.chance));
        const ScanResult scan =
            runScan(linkTest({"--id", "12345678", "--interval", "100", "--count", "5",
                              "--min-success", c.minSuccess, "--csv", "-"}));
        EXPECT_EQ(scan.exitCode, c.exitCode) << scan.err.data();
        // Five polls and the header make six line ends, whether or not the polls were answered.
        EXPECT_EQ(scan.out.count('\n'), 6) << "the header and every poll";
        EXPECT_EQ(scan.err.contains("is below --min-success"), c.exitCode == 1) << scan.err.data();
        // Ends this simulator before the next round starts another in the same directory.
        sim.reset();
    }
}

TEST_F(LinkTestScan, BadOptionsAreRefusedBeforeAnythingIsSent)
{
    startModule(radio(1.0));
    // The interval of 99 lies just under the 100 that the other tests run with, and 101 is just
    // over a full percentage.
    const std::pair<QStringList, const char *> cases[] = {
        {{"--interval", "100"}, "--id: missing"},
        {{"--id", "100000000"}, "--id:"},
        {{"--id", "1", "--interval", "99"}, "--interval:"},
        {{"--id", "1", "--window", "9"}, "--window:"},
        {{"--id", "1", "--min-success", "101"}, "--min-success:"},
        {{"--id", "1", "--channel", "3"}, "--channel: not an option of \"linktest\""},
    };
    for (const auto &[bad, message] : cases) {
        const ScanResult scan = runScan(linkTest(bad));
        // Exit code 2 keeps a bad option apart from a failed success check, which gives 1.
        EXPECT_EQ(scan.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(scan.err.contains(message)) << scan.err.data();
    }
    EXPECT_TRUE(sim->received().isEmpty());
}

TEST_F(LinkTestScan, InterruptGivesTheModuleBackItsSettingsAndWritesThePollsSoFar)
{
    startModule(radio(1.0));
    const QString csv = dir.filePath("polls.csv");
    QProcess process;
    // No --count is given, so the run is still going when the signal arrives.
    process.start(scanProgram(), linkTest({"--id", "12345678", "--interval", "100", "--csv", csv}));
    ASSERT_TRUE(process.waitForStarted());
    // Three polls on the wire make sure there are results to write before the interrupt.
    ASSERT_TRUE(
        sim->waitUntil([&] { return sim->received().count("@DT03\x03\x61\x4E\r\n") >= 3; }, 10s));
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    // 130 is the shell convention of 128 plus the signal number, 2 for SIGINT.
    EXPECT_EQ(process.exitCode(), 130);
    // The restoring commands must be the last thing sent, channel first and then EI, with the
    // values from startModule.
    EXPECT_TRUE(sim->received().endsWith("@CH0A\r\n@EI05\r\n")) << sim->received().data();
    const QByteArray rows = bytesOf(csv);
    // Counted after the process has ended, so the number is final. The file must hold a row for
    // every poll sent, the interrupted one included, plus the header.
    const qsizetype polls = sim->received().count("@DT03\x03\x61\x4E\r\n");
    EXPECT_EQ(rows.count('\n'), polls + 1) << rows.data();
    EXPECT_TRUE(rows.contains(",1,0,")) << rows.data();
    EXPECT_TRUE(process.readAllStandardError().contains("link test: sent "));
}

} // namespace
