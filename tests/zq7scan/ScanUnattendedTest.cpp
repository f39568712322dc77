// zq7scan in runs nobody watches, against the simulator on a real pseudo-terminal: how a run
// ends without its user, outputs that cannot be written, the progress line on a terminal, the
// command line as scripts write it, and CSV that a script reads.
#include "ScanEndToEndFixture.h"

namespace {

using namespace std::chrono_literals;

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
        if (sim->received().contains("@EIFF")) {
            EXPECT_TRUE(sim->received().endsWith("@CH0A\r\n@EI05\r\n"));
        }
    }
    rusage children = {};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    if (!builtWithAddressSanitizer()) {
        EXPECT_LT(children.ru_maxrss, 50 * 1024) << "KiB at most of any zq7scan run";
    }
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

} // namespace
