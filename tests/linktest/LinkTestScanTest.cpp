// zq7scan linktest as a user runs it, against the simulator's radio path: its CSV against the
// link test's own on a session for the same seed, the go/no-go exit codes and the interrupt.
#include "LinkTestFixture.h"
#include "ScanProcess.h"

#include "linktest/LinkTestCsv.h"

#include <QFile>

#include <algorithm>
#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr int Model434MHz = 5;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CSV row with its time left out and its round trip kept to whether there is one: no two runs
// share those, the rest is the simulator's seed.
QByteArrayList rowsOf(const QByteArray &csv)
{
    QByteArrayList rows;
    for (const QByteArray &line : csv.trimmed().split('\n')) {
        QByteArrayList fields = line.split(',');
        fields.removeAt(1);
        if (!fields[3].isEmpty() && fields[3] != "rtt_ms")
            fields[3] = "rtt";
        rows << fields.join(',');
    }
    return rows;
}

class LinkTestScan : public LinkTestFixture
{
protected:
    zq7sim::Options radio(double chance)
    {
        zq7sim::Options options;
        options.seed = 11;
        options.radio = {chance, 20ms, 5ms};
        return options;
    }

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

    QStringList linkTest(const QStringList &options) const
    {
        return QStringList{"--port", sim->linkPath(), "--model", QString::number(Model434MHz),
                           "linktest"} +
               options;
    }
};

TEST_F(LinkTestScan, CsvIsTheLinkTestsOwnForTheSameSimulatorSeed)
{
    const QString csv = dir.filePath("scan.csv");
    startModule(radio(0.7));
    const ScanResult scan = runScan(linkTest({"--id", "12345678", "--interval", "100", "--window",
                                              "80", "--count", "40", "--csv", csv}));
    ASSERT_EQ(scan.exitCode, 0) << scan.err.data();
    EXPECT_TRUE(scan.err.contains("zq7scan: link test: sent 40, answered ")) << scan.err.data();
    sim.reset();

    startOn(radio(0.7));
    sim->setInputBoard({BoardId, 0x3C});
    ASSERT_TRUE(runToEnd(settings(100, 80, 40), 10000));
    const QByteArrayList fromScan = rowsOf(bytesOf(csv));
    ASSERT_EQ(fromScan.size(), 41);
    EXPECT_EQ(fromScan, rowsOf(LinkTestCsv::document(test.polls())));
    const auto answered =
        std::count_if(fromScan.begin(), fromScan.end(),
                      [](const QByteArray &row) { return row.contains(",rtt,3C,"); });
    EXPECT_GT(answered, 20);
    EXPECT_LT(answered, 40) << "the seed loses some polls";
}

TEST_F(LinkTestScan, MinSuccessIsTheGoNoGoCheck)
{
    struct Case
    {
        double chance;
        const char *minSuccess;
        int exitCode;
    };
    for (const Case c : {Case{1.0, "100", 0}, Case{0.0, "0", 0}, Case{0.0, "0.5", 1}}) {
        SCOPED_TRACE(c.minSuccess);
        startModule(radio(c.chance));
        const ScanResult scan =
            runScan(linkTest({"--id", "12345678", "--interval", "100", "--count", "5",
                              "--min-success", c.minSuccess, "--csv", "-"}));
        EXPECT_EQ(scan.exitCode, c.exitCode) << scan.err.data();
        EXPECT_EQ(scan.out.count('\n'), 6) << "the header and every poll";
        EXPECT_EQ(scan.err.contains("is below --min-success"), c.exitCode == 1) << scan.err.data();
        sim.reset();
    }
}

TEST_F(LinkTestScan, BadOptionsAreRefusedBeforeAnythingIsSent)
{
    startModule(radio(1.0));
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
    process.start(scanProgram(), linkTest({"--id", "12345678", "--interval", "100", "--csv", csv}));
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(
        sim->waitUntil([&] { return sim->received().count("@DT03\x03\x61\x4E\r\n") >= 3; }, 10s));
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(sim->received().endsWith("@CH0A\r\n@EI05\r\n")) << sim->received().data();
    const QByteArray rows = bytesOf(csv);
    const qsizetype polls = sim->received().count("@DT03\x03\x61\x4E\r\n");
    EXPECT_EQ(rows.count('\n'), polls + 1) << rows.data();
    EXPECT_TRUE(rows.contains(",1,0,")) << rows.data();
    EXPECT_TRUE(process.readAllStandardError().contains("link test: sent "));
}

} // namespace
