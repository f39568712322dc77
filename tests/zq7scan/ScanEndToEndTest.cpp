// zq7scan against the simulator on a real pseudo-terminal: what goes over the wire, what lands
// in the files and on standard output, and the exit codes.
#include "Sanitizer.h"
#include "ScanProcess.h"
#include "SimulatorSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

constexpr int Model434MHz = 5; // ZQ7-USB 434MHz, channels 0 to 63
constexpr int LanModel434MHz = 9;
constexpr int ModuleChannel = 0x0A;
constexpr int ModuleEi = 0x05;
// The Air monitor's entry, then the channels at the edges of every band (and one beyond each)
// that tell whether the module is of the model's band.
const QStringList Entry = {"@MDCD", "@CH", "@EI", "@CH", "@EI", "@EIFF"};
const QStringList BandProbes = {"@CH00", "@CH01", "@CH02", "@CH06", "@CH07", "@CH14",
                                "@CH15", "@CH2E", "@CH2F", "@CH3F", "@CH40"};
const QStringList Restore = {"@CH0A", "@EI05"};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines the module took, in order.
QStringList commands(const zq7sim::Simulator &sim)
{
    QStringList taken;
    for (const QString &line : conversation(sim.log())) {
        if (line.startsWith("> "))
            taken << line.mid(2);
    }
    return taken;
}

class ScanEndToEndTest : public testing::Test
{
protected:
    void SetUp() override { startModule(); }

    void startModule(zq7sim::Options options = {})
    {
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        zq7sim::ModuleState state;
        state.channel = ModuleChannel;
        state.ei = ModuleEi;
        sim->setModuleState(state);
    }

    QStringList link() const
    {
        return {"--port", sim->linkPath(), "--model", QString::number(Model434MHz)};
    }

    // Starts a long sweep in the background and waits until it has written whole sweeps.
    void startLongSweep(QProcess &process, const QString &csv)
    {
        process.start(scanProgram(), link() + QStringList{"sweep", "--start", "0", "--end", "3",
                                                          "--count", "100000", "--csv", csv});
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(sim->waitUntil([&] { return sim->commandCount() > 40; }));
    }

    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
};

const QRegularExpression
    RowPattern(R"(^\d+,\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z,\d+,\d+\.\d+,-?\d+$)");

// Every line after the header is a whole row, and the file ends with a complete line.
void expectWholeRows(const QByteArray &csv, const QByteArray &kind)
{
    ASSERT_TRUE(csv.endsWith('\n'));
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], kind + ",time,channel,frequency_mhz,level_dbm");
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(RowPattern.match(QString::fromUtf8(lines[i])).hasMatch()) << lines[i].data();
}

TEST_F(ScanEndToEndTest, SweepSpeaksTheAirMonitorsConversationAndWritesTheModulesLevels)
{
    const int levels[] = {-95, -118, -77};
    for (int c = 0; c < 3; ++c)
        sim->setLevel(c, levels[c]);
    const ScanResult result = runScan(
        link() + QStringList{"sweep", "--start", "0", "--end", "2", "--count", "2", "--csv", "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    EXPECT_TRUE(result.err.isEmpty()) << "no progress line when standard error is not a terminal";

    EXPECT_EQ(commands(*sim), Entry + BandProbes +
                                  QStringList({"@CH00", "@RA", "@CH01", "@RA", "@CH02", "@RA",
                                               "@CH00", "@RA", "@CH01", "@RA", "@CH02", "@RA"}) +
                                  Restore);
    // Each line waits for the answer to the one before; the restore waits 250 ms between lines.
    const QStringList wire = conversation(sim->log());
    for (qsizetype i = 1; i < wire.size() - 2; ++i) {
        if (wire[i].startsWith("> "))
            EXPECT_TRUE(wire[i - 1].startsWith("< ")) << wire.join('|').toStdString();
    }
    zq7sim::Clock::time_point restoreChannel, restoreEi;
    for (const auto &entry : sim->log()) {
        if (entry.bytes.contains("@CH0A"))
            restoreChannel = entry.time;
        if (entry.bytes.contains("@EI05"))
            restoreEi = entry.time;
    }
    EXPECT_GE(restoreEi - restoreChannel, 240ms);

    expectWholeRows(result.out, "sweep");
    const QList<QByteArray> rows = result.out.trimmed().split('\n').mid(1);
    ASSERT_EQ(rows.size(), 6);
    const char *frequencies[] = {"433.200", "433.225", "433.250"};
    for (int i = 0; i < 6; ++i) {
        const QList<QByteArray> fields = rows[i].split(',');
        EXPECT_EQ(fields[0].toInt(), i / 3 + 1) << "the sweep's number";
        EXPECT_EQ(fields[2].toInt(), i % 3);
        EXPECT_EQ(fields[3], frequencies[i % 3]);
        EXPECT_EQ(fields[4].toInt(), levels[i % 3]);
    }
}

// Each channel read N times in a row; the row holds the mean of the module's levels.
TEST_F(ScanEndToEndTest, AverageReadsEachChannelNTimesAndWritesTheMean)
{
    sim->setLevels(0, {-90, -100});
    sim->setLevels(1, {-80, -81});
    const ScanResult result =
        runScan(link() + QStringList{"sweep", "--end", "1", "--average", "2", "-o", "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    const QStringList taken = commands(*sim);
    EXPECT_EQ(taken.mid(Entry.size() + BandProbes.size(), 6),
              QStringList({"@CH00", "@RA", "@RA", "@CH01", "@RA", "@RA"}));
    const QList<QByteArray> rows = result.out.trimmed().split('\n').mid(1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].endsWith(",0,433.200,-95")) << rows[0].data();
    EXPECT_TRUE(rows[1].endsWith(",1,433.225,-81")) << rows[1].data();
}

TEST_F(ScanEndToEndTest, DestinationSweepAsksForTheWholeBandAfterGivingTheModuleItsSettings)
{
    sim->setLevel(20, -88);
    const ScanResult result =
        runScan(link() + QStringList{"sweep", "--source", "destination", "--start", "20", "--end",
                                     "21", "--csv", "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    EXPECT_EQ(commands(*sim), Entry + BandProbes + Restore + QStringList{"@CA"} + Restore);
    const QList<QByteArray> rows = result.out.trimmed().split('\n').mid(1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].endsWith(",20,433.700,-88")) << rows[0].data();
}

TEST_F(ScanEndToEndTest, SampleSeriesGoesToTheCsvAndTheTimeGraphFile)
{
    sim->setLevel(5, -101);
    const QString amt = dir.filePath("series.AMT");
    const ScanResult result = runScan(link() + QStringList{"sample", "--channel", "5", "--count",
                                                           "10", "--csv", "-", "--amt", amt});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    const QStringList taken = commands(*sim);
    ASSERT_GE(taken.size(), 18);
    EXPECT_EQ(taken.mid(Entry.size() + BandProbes.size(), 3),
              QStringList({"@RMCD", "@CH05", "@RA"}));
    EXPECT_EQ(taken.count("@RA"), 10);
    EXPECT_EQ(taken.mid(taken.size() - 2), QStringList({"@CH0A", "@EI05"}));
    expectWholeRows(result.out, "sample");
    EXPECT_EQ(result.out.count(",5,433.325,-101\n"), 10);
    const QByteArray file = bytesOf(amt);
    EXPECT_TRUE(file.contains("Mode=TimeMode\r\nMinTm=0\r\nMaxTm=10\r\nChannel=5\r\n"));
    EXPECT_TRUE(file.contains("Value=8C" + QByteArray("65").repeated(10) + "\r\n"));
}

TEST_F(ScanEndToEndTest, SurveyWritesItsFilesAndNamesTheQuietestChannels)
{
    for (int c = 0; c <= 63; ++c)
        sim->setLevel(c, c == 42 ? -130 : -80);
    const QString sweeps = dir.filePath("sweeps.csv");
    const QString summary = dir.filePath("summary.csv");
    const ScanResult result = runScan(
        link() + QStringList{"survey", "--duration", "1", "--csv", sweeps, "--summary", summary});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    EXPECT_TRUE(result.out.contains("1. channel 42  434.250 MHz  occupancy 0.0 %"))
        << result.out.data();
    EXPECT_FALSE(bytesOf(sweeps).isEmpty());
    EXPECT_TRUE(bytesOf(summary).contains("434.250"));
}

TEST_F(ScanEndToEndTest, BadUsageNamesTheOptionAndSendsNothing)
{
    const struct
    {
        QStringList arguments;
        const char *named;
    } cases[] = {
        {{"sweep", "--start", "70"}, "--start"},
        {{"sweep", "--start", "9", "--end", "3"}, "--end"},
        {{"sample"}, "--channel"},
        {{"sample", "--channel", "5", "--count", "3"}, "--count"},
        {{"sweep", "--source", "both"}, "--source"},
        {{"sweep", "--timeout", "50"}, "--timeout"},
        {{"sweep", "--amt", "x.AMT"}, "--amt"},
        {{"sweep", "--csv", "/nonexistent/rows.csv"}, "--csv"},
        {{"scan"}, "COMMAND"},
    };
    for (const auto &c : cases) {
        const ScanResult result = runScan(link() + c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.data();
    }
    for (const QStringList &arguments :
         {QStringList{"--port", sim->linkPath(), "--model", "ZQ7-XYZ 434MHz", "sweep"},
          QStringList{"--port", sim->linkPath(), "--model", "48", "sweep"},
          QStringList{"--port", sim->linkPath(), "--model", QString::number(LanModel434MHz), "send",
                      "@CH"}}) {
        const ScanResult result = runScan(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(arguments[3] == "9" ? "--lan" : "--model"))
            << result.err.data();
    }
    EXPECT_TRUE(sim->received().isEmpty()) << sim->received().data();
}

TEST_F(ScanEndToEndTest, ModelIsFoundByNameWithSpacesAndCaseIgnored)
{
    const ScanResult byName = runScan({"--port", sim->linkPath(), "--model", "zq7-usb 434mhz",
                                       "sweep", "--start", "63", "--csv", "-"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.data();
    EXPECT_TRUE(byName.out.contains(",63,434.775,")) << byName.out.data();
    const ScanResult models = runScan({"models"});
    EXPECT_TRUE(models.out.contains(" 5  ZQ7-USB    434MHz  434MHz   0-63\n")) << models.out.data();
}

TEST_F(ScanEndToEndTest, InterruptRestoresTheModuleAndKeepsWholeRows)
{
    const QString csv = dir.filePath("rows.csv");
    QProcess process;
    startLongSweep(process, csv);
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 130) << process.readAllStandardError().data();
    EXPECT_EQ(sim->moduleState().channel, ModuleChannel);
    EXPECT_EQ(sim->moduleState().ei, ModuleEi);
    const QStringList taken = commands(*sim);
    EXPECT_EQ(taken.mid(taken.size() - 2), QStringList({"@CH0A", "@EI05"}));
    expectWholeRows(bytesOf(csv), "sweep");
    EXPECT_EQ((bytesOf(csv).count('\n') - 1) % 4, 0) << "only whole sweeps are written";
}

// The port's lock file as the serial port library names it.
QString lockFileOf(const QString &port)
{
    return QStringLiteral("/var/lock/LCK..") + QString(port).replace('/', '_');
}

// The ways an unattended run ends without its user: each gives the module its channel and EI
// back, leaves no lock on the port and ends with its documented exit status.
TEST_F(ScanEndToEndTest, EveryEndingRestoresTheModuleAndLeavesNoLock)
{
    struct Case
    {
        const char *name;
        TerminalRun::Output output;
        std::function<void(TerminalRun &, zq7sim::Simulator &)> end;
        int exitCode;
        QByteArray message; // empty: the terminal is gone and shows nothing
    };
    const Case cases[] = {
        {"SIGHUP: the terminal is closed", TerminalRun::Output::Terminal,
         [](TerminalRun &run, zq7sim::Simulator &) { run.hangUp(); }, 129, ""},
        {"SIGPIPE: the reader of the rows ends", TerminalRun::Output::Pipe,
         [](TerminalRun &run, zq7sim::Simulator &) {
             EXPECT_TRUE(run.readLineAndClosePipe().startsWith("sweep,time,"));
         },
         141, "cannot write standard output: Broken pipe"},
        {"Ctrl+C twice", TerminalRun::Output::Terminal,
         [](TerminalRun &run, zq7sim::Simulator &module) {
             run.type("\x03");
             ASSERT_TRUE(module.waitForReceived("@CH0A\r\n"));
             run.type("\x03");
         },
         130, "given back at once"},
        {"SIGTERM", TerminalRun::Output::Terminal,
         [](TerminalRun &run, zq7sim::Simulator &) { ::kill(run.pid(), SIGTERM); }, 143,
         "interrupted by SIGTERM"},
    };
    const QString lock = lockFileOf(sim->linkPath());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        zq7sim::ModuleState changed;
        changed.channel = ModuleChannel;
        changed.ei = ModuleEi;
        sim->setModuleState(changed);
        sim->clearLog();
        const QString csv = c.output == TerminalRun::Output::Pipe ? "-" : dir.filePath("rows.csv");
        TerminalRun run(link() + QStringList{"sweep", "--start", "0", "--end", "3", "--count",
                                             "100000", "--csv", csv},
                        c.output);
        ASSERT_TRUE(sim->waitUntil([&] { return sim->moduleState().ei == 0xFF; }));
        ASSERT_TRUE(sim->waitUntil([&] { return sim->commandCount() > 40; }));
        EXPECT_TRUE(QFileInfo::exists(lock)) << "the lock is looked for where the port keeps it";
        c.end(run, *sim);
        EXPECT_EQ(run.wait(10000), c.exitCode) << run.shown().data();
        EXPECT_TRUE(run.shown().contains(c.message)) << run.shown().data();
        EXPECT_EQ(sim->moduleState().channel, ModuleChannel);
        EXPECT_EQ(sim->moduleState().ei, ModuleEi);
        EXPECT_FALSE(QFileInfo::exists(lock));
    }
}

TEST_F(ScanEndToEndTest, LostLineEndsWithLinkFailureAndTheRowsSoFar)
{
    const QString csv = dir.filePath("rows.csv");
    QProcess process;
    startLongSweep(process, csv);
    sim->stop();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("dropped"));
    expectWholeRows(bytesOf(csv), "sweep");
}

TEST_F(ScanEndToEndTest, LostReplyEndsWithLinkFailureAfterTheRestore)
{
    const QString csv = dir.filePath("rows.csv");
    QProcess process;
    startLongSweep(process, csv);
    sim->dropCommands(1);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("no reply from the module"));
    const QStringList taken = commands(*sim);
    EXPECT_EQ(taken.mid(taken.size() - 2), QStringList({"@CH0A", "@EI05"}));
}

// A sweep of one channel: every level request is the sweep's last. A lost one ends the run, and
// neither the CSV nor the graph file gets the sweep it would have completed: every row is a
// level the module gave, and the graph holds the last whole sweep.
TEST_F(ScanEndToEndTest, LostLevelOfTheLastChannelWritesNoSweepAfterTheFailure)
{
    sim->setLevel(0, -90);
    const QString csv = dir.filePath("rows.csv");
    const QString amf = dir.filePath("sweep.AMF");
    QProcess process;
    process.start(scanProgram(),
                  link() + QStringList{"--timeout", "300", "sweep", "--start", "0", "--end", "0",
                                       "--count", "100000", "--csv", csv, "--amf", amf});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(sim->waitUntil([&] { return sim->commandCount() > 20; }));
    sim->dropNextCommand("RA");
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("no reply from the module"));

    const QList<QByteArray> rows = bytesOf(csv).trimmed().split('\n').mid(1);
    const qsizetype answered = conversation(sim->log()).filter("< *RA=").size();
    EXPECT_EQ(rows.size(), answered);
    for (const QByteArray &row : rows)
        EXPECT_TRUE(row.endsWith(",0,433.200,-90")) << row.data();
    EXPECT_TRUE(bytesOf(amf).contains("\r\nValue=5A8C8C")) << bytesOf(amf).data();
}

// A model of another band than the module's would label every level with wrong frequencies.
// The module is asked before anything is measured; the run ends as bad usage, naming the model
// and the band the module's answers point to, with nothing measured and the module given back.
TEST_F(ScanEndToEndTest, ModelOfAnotherBandIsRefusedBeforeAnythingIsMeasured)
{
    struct Case
    {
        int moduleMhz;
        QStringList arguments;
        QByteArray model;
        QByteArray likely;
    };
    const Case cases[] = {
        {1216, {"--model", "5", "sweep", "--csv", "-"}, "ZQ7-USB 434MHz", "1216MHz or 1252MHz"},
        {434, {"--model", "0", "sweep", "--csv", "-"}, "429MHz", "a 434MHz module"},
        {429,
         {"--model", "5", "sample", "--channel", "10", "--csv", "-"},
         "ZQ7-USB 434MHz",
         "a 429MHz module"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.moduleMhz);
        sim.reset();
        zq7sim::Options module;
        module.bandMhz = c.moduleMhz;
        startModule(module);
        const ScanResult result = runScan(QStringList{"--port", sim->linkPath()} + c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(c.model)) << result.err.data();
        EXPECT_TRUE(result.err.contains(c.likely)) << result.err.data();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.data();
        const QStringList taken = commands(*sim);
        EXPECT_FALSE(taken.contains("@RA"));
        EXPECT_EQ(taken.mid(taken.size() - 2), Restore);
    }
}

// Rows and the progress line on one terminal: the progress line is cleared before rows go out,
// so every row the user sees stands on a line of its own.
TEST_F(ScanEndToEndTest, ProgressLineNeverRunsIntoARowOnATerminal)
{
    TerminalRun run(link() + QStringList{"sweep", "--start", "0", "--end", "3", "-c", "3",
                                         "--interval", "120", "-o", "-"},
                    TerminalRun::Output::Terminal);
    ASSERT_EQ(run.wait(30000), 0) << run.shown().data();
    const QByteArray shown = run.shown();
    EXPECT_TRUE(shown.contains(", elapsed 00:00:0")) << "the progress line was shown";
    int rows = 0;
    for (QByteArray line : shown.split('\n')) {
        // What the terminal shows of the line: a carriage return starts it again, ESC [ K clears.
        line = line.mid(line.chopped(line.endsWith('\r') ? 1 : 0).lastIndexOf('\r') + 1)
                   .replace("\x1b[K", "")
                   .trimmed();
        if (line.isEmpty() || line.startsWith("sweep,time,") || line.startsWith("sweep "))
            continue;
        EXPECT_TRUE(RowPattern.match(QString::fromUtf8(line)).hasMatch()) << line.data();
        ++rows;
    }
    EXPECT_EQ(rows, 12);
}

// A full device for each output in turn: the run ends with exit status 1 and a message that
// names the output and the cause, after the module has its settings back, and its memory stays
// small (a graph file on a device once grew until the system ended the program).
TEST_F(ScanEndToEndTest, OutputThatCannotBeWrittenEndsTheRunWithItsCause)
{
    struct Case
    {
        QStringList arguments;
        bool toStandardOutput;
        QByteArray message;
    };
    const QString full = QStringLiteral("/dev/full");
    const Case cases[] = {
        {{"sweep", "--start", "0", "--end", "1", "--csv", full},
         false,
         "cannot write /dev/full: No space left on device"},
        {{"sweep", "--start", "0", "--end", "1", "--csv", "-"},
         true,
         "cannot write standard output: No space left on device"},
        {{"sweep", "--start", "0", "--end", "1", "--amf", full},
         false,
         "cannot write /dev/full: not a regular file"},
        {{"sample", "--channel", "3", "--count", "10", "--amt", full},
         false,
         "cannot write /dev/full: not a regular file"},
        {{"sample", "--channel", "3", "--count", "10", "--csv", full},
         false,
         "cannot write /dev/full"},
        {{"survey", "--duration", "1", "--csv", full}, false, "cannot write /dev/full"},
        {{"survey", "--duration", "1", "--summary", full}, false, "cannot write /dev/full"},
        {{"survey", "--duration", "1"}, true, "cannot write standard output"},
        {{"send", "@CH"}, true, "cannot write standard output"},
        {{"models"}, true, "cannot write standard output"},
        {{"--help"}, true, "cannot write standard output"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        sim->clearLog();
        QProcess process;
        if (c.toStandardOutput)
            process.setStandardOutputFile(full);
        process.start(scanProgram(), link() + c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().contains(c.message));
        if (sim->received().contains("@EIFF"))
            EXPECT_TRUE(sim->received().endsWith("@CH0A\r\n@EI05\r\n"));
    }
    rusage children = {};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    if (!builtWithAddressSanitizer())
        EXPECT_LT(children.ru_maxrss, 50 * 1024) << "KiB at most of any zq7scan run";
}

// Options as other command-line tools take them: "--name=value", short forms, "--" ending the
// options, an unknown option named as such without taking the word after it.
TEST_F(ScanEndToEndTest, OptionsAreReadTheConventionalWay)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QByteArray shown; // on standard output, or standard error for a refusal
    };
    const Case cases[] = {
        {{"--foo", "sweep"}, 2, "--foo: unknown option"},
        {{"-x", "sweep"}, 2, "-x: unknown option"},
        {{"-p", sim->linkPath(), "-m", "5", "sweep", "--start=0", "--end=1", "--count=3", "-o",
          "-"},
         0,
         "3,"},
        {{"-p", sim->linkPath(), "-m5", "sweep", "--end", "1", "-c2", "-o-"}, 0, "2,"},
        {{"--port=" + sim->linkPath(), "--", "send", "@CH"}, 0, "@CH\t*CH=0A"},
        {{"-p", sim->linkPath(), "-m", "5", "sweep", "-o", "-", "--", "--count", "3"},
         2,
         "--count: unexpected word"},
        {{"-p", sim->linkPath(), "-m", "5", "sweep"}, 2, "--csv: no output given"},
        {{"-p", sim->linkPath(), "sweep", "-o", "-"}, 2, "--model: missing"},
        {{"-p", sim->linkPath(), "-m", "5", "sweep", "--quiet=1", "-o", "-"},
         2,
         "--quiet: takes no value"},
        {{"-V"}, 0, "zq7scan "},
        {{"-h"}, 0, "Usage: zq7scan "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ScanResult result = runScan(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.data();
        EXPECT_TRUE((c.exitCode == 2 ? result.err : result.out).contains(c.shown))
            << result.out.data() << result.err.data();
    }
    const ScanResult traced = runScan({"-p", sim->linkPath(), "--trace", "send", "@CH"});
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_TRUE(QRegularExpression(R"(\d\d:\d\d:\d\d\.\d{3} TX @CH<0D><0A>\n)")
                    .match(QString::fromUtf8(traced.err))
                    .hasMatch())
        << traced.err.data();
    EXPECT_TRUE(traced.err.contains(" RX *CH=0A<0D><0A>\n")) << traced.err.data();
}

// A dry run speaks the whole conversation and writes nothing; a relative --port is a path from
// the working folder, not a name under /dev.
TEST_F(ScanEndToEndTest, DryRunAndRelativePortPath)
{
    const QDir parent = QFileInfo(QFileInfo(sim->linkPath()).absolutePath()).dir();
    const QString relative = parent.relativeFilePath(sim->linkPath());
    ASSERT_TRUE(relative.contains('/') && !relative.startsWith('.')) << relative.toStdString();
    QProcess process;
    process.setWorkingDirectory(parent.path());
    process.start(scanProgram(), {"--port", relative, "--model", "5", "sweep", "--start", "0",
                                  "--end", "1", "--no-output"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().data();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_EQ(commands(*sim).count("@RA"), 2);
}

// Another program holds the port: the message names it, as the system's lock on the port does.
TEST_F(ScanEndToEndTest, PortInUseNamesTheProgramHoldingIt)
{
    QProcess holder;
    startLongSweep(holder, dir.filePath("rows.csv"));
    const ScanResult result = runScan(link() + QStringList{"send", "@CH"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains(
        QStringLiteral("it is in use by zq7scan (process %1)").arg(holder.processId()).toUtf8()))
        << result.err.data();
    holder.terminate();
    EXPECT_TRUE(holder.waitForFinished(10000));
}

// Every CSV file zq7scan writes is read by Python's csv module with its defaults, each row with
// the columns of its header and numbers where the header says so.
TEST_F(ScanEndToEndTest, PythonsCsvModuleReadsEveryCsvOutput)
{
    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty()) << "python3 comes with scripts/setup";
    const QString sweeps = dir.filePath("sweeps.csv");
    const QString samples = dir.filePath("samples.csv");
    const QString survey = dir.filePath("survey.csv");
    const QString summary = dir.filePath("summary.csv");
    ASSERT_EQ(
        runScan(link() + QStringList{"sweep", "--end", "3", "-c", "2", "-o", sweeps}).exitCode, 0);
    ASSERT_EQ(runScan(link() + QStringList{"sample", "--channel", "3", "-o", samples}).exitCode, 0);
    ASSERT_EQ(runScan(link() +
                      QStringList{"survey", "--duration", "1", "-o", survey, "--summary", summary})
                  .exitCode,
              0);
    const QString models = dir.filePath("models.csv");
    ASSERT_EQ(runScan({"models", "--csv", models}).exitCode, 0);
    const char *script = R"(
import csv, sys
for path in sys.argv[1:]:
    with open(path, newline='') as f:
        rows = list(csv.DictReader(f))
    assert rows, path
    for row in rows:
        assert None not in row and None not in row.values(), (path, row)
        int(row.get('channel') or row['first_channel'])
        float(row.get('frequency_mhz') or row['first_mhz'])
    print(path, len(rows))
)";
    QProcess reader;
    reader.start(python, QStringList{"-c", script, sweeps, samples, survey, summary, models});
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().data();
    const QByteArray read = reader.readAllStandardOutput();
    EXPECT_TRUE(read.contains(sweeps.toUtf8() + " 8\n")) << read.data();
    EXPECT_TRUE(read.contains(samples.toUtf8() + " 30\n")) << read.data();
    EXPECT_TRUE(read.contains(summary.toUtf8() + " 64\n")) << read.data();
    EXPECT_TRUE(read.contains(models.toUtf8() + " 48\n")) << read.data();
}

// Nothing measured, nothing lost: an earlier CSV stays as it was.
TEST_F(ScanEndToEndTest, PortThatCannotBeOpenedIsRefusedWithItsOwnExitCode)
{
    const QString csv = dir.filePath("earlier.csv");
    QFile earlier(csv);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier rows\n");
    earlier.close();
    const ScanResult result =
        runScan({"--port", dir.filePath("ttyMissing"), "--model", "5", "sweep", "--csv", csv});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains("cannot open the port")) << result.err.data();
    EXPECT_EQ(bytesOf(csv), "earlier rows\n");
}

// A line the module refuses is no success: its answer is printed, the lines after it are not
// sent, and the exit status says so.
TEST_F(ScanEndToEndTest, SendEndsWithFailureWhenTheModuleRefusesALine)
{
    const ScanResult result = runScan(link() + QStringList{"send", "@CH99", "@EI"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.startsWith("@CH99\t*ER=")) << result.out.data();
    EXPECT_TRUE(result.err.contains("the module refused @CH99")) << result.err.data();
    EXPECT_FALSE(commands(*sim).mid(3).contains("@EI"));
}

// The port opens as the port button opens it: after the settle, a port whose DSR is off has no
// module on it and is refused before a line goes out, as the window refuses it.
TEST_F(ScanEndToEndTest, PortWhoseDsrIsOffIsRefusedBeforeAnyLine)
{
    struct Case
    {
        const char *lines;
        int exitCode;
        QByteArray message;
        QByteArray received;
    };
    const Case cases[] = {
        {"cts", 4, "DSR line stayed off", ""},
        {"dsr,cts", 0, "", "@MDCD\r\n@CH\r\n@EI\r\n@CH\r\n"},
    };
    for (const Case &c : cases) {
        sim->clearLog();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", MODEM_LINES_SHIM_PATH);
        environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
        environment.insert("ZQ7_MODEM_LINES", c.lines);
        const ScanResult result = runScan(link() + QStringList{"send", "@CH"}, 30000, environment);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.lines << ": " << result.err.data();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.data();
        EXPECT_EQ(sim->received(), c.received) << c.lines;
    }
}

TEST_F(ScanEndToEndTest, SendOverALanKitPrintsEachReplyDecoded)
{
    sim.reset();
    zq7sim::Options options;
    options.tcpPort = 0;
    startModule(options);
    const ScanResult result = runScan(
        {"--port", sim->linkPath(), "--lan", QStringLiteral("127.0.0.1:%1").arg(*sim->tcpPort()),
         "--model", QString::number(LanModel434MHz), "send", "@CH", "@EI"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    EXPECT_EQ(result.out, "@CH\t*CH=0A\tResponse > CH  Value > $0Ah ( 10 )\n"
                          "@EI\t*EI=05\tResponse > EI  Value > $05h ( 5 )\n");
    EXPECT_EQ(commands(*sim), QStringList({"@MDCD", "@CH", "@EI", "@CH", "@EI"}));
    const auto states = sim->lineStates();
    ASSERT_FALSE(states.empty());
    EXPECT_FALSE(states.front().on) << "the control line is switched off when the link opens";
}

TEST(ScanHelpTest, HelpAndVersionNameTheProgram)
{
    const ScanResult help = runScan({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: zq7scan "));
    const ScanResult version = runScan({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("zq7scan ")) << version.out.data();
}

} // namespace
