// zq7scan against the simulator on a real pseudo-terminal: what goes over the wire, what lands
// in the files and on standard output, and the exit codes of its measurements and failures.
#include "ScanEndToEndFixture.h"

namespace {

using namespace std::chrono_literals;

// Two sweeps over three channels, checked from both ends: the commands the simulator logged, with
// their order and timing, and the CSV rows that came out. An extra, missing or reordered command
// fails the comparison as surely as a wrong row does.
TEST_F(ScanEndToEndTest, SweepSpeaksTheAirMonitorsConversationAndWritesTheModulesLevels)
{
    // Three different levels, so a row that took its level from a neighbouring channel shows up as
    // a mismatch.
    const int levels[] = {-95, -118, -77};
    for (int c = 0; c < 3; ++c)
        sim->setLevel(c, levels[c]);
    const ScanResult result = runScan(
        link() + QStringList{"sweep", "--start", "0", "--end", "2", "--count", "2", "--csv", "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    // runScan reads standard error through a pipe, so the program sees no terminal there.
    EXPECT_TRUE(result.err.isEmpty()) << "no progress line when standard error is not a terminal";

    // Every channel is selected and then read, and the second sweep selects them all again instead
    // of relying on where the first one stopped. Restore follows the last sweep, not each sweep.
    EXPECT_EQ(commands(*sim), Entry + BandProbes +
                                  QStringList({"@CH00", "@RA", "@CH01", "@RA", "@CH02", "@RA",
                                               "@CH00", "@RA", "@CH01", "@RA", "@CH02", "@RA"}) +
                                  Restore);
    // Each line waits for the answer to the one before; the restore waits 250 ms between lines.
    const QStringList wire = conversation(sim->log());
    // The loop starts at 1 because it looks back one entry, and leaves the last two entries of the
    // conversation out of the check.
    for (qsizetype i = 1; i < wire.size() - 2; ++i) {
        if (wire[i].startsWith("> ")) {
            EXPECT_TRUE(wire[i - 1].startsWith("< ")) << wire.join('|').toStdString();
        }
    }
    // A later match overwrites an earlier one, so what remains are the times of the last @CH0A and
    // the last @EI05, those of the restore. If neither line was logged, both times stay equal, the
    // difference is 0 and the check below fails.
    zq7sim::Clock::time_point restoreChannel, restoreEi;
    for (const auto &entry : sim->log()) {
        if (entry.bytes.contains("@CH0A"))
            restoreChannel = entry.time;
        if (entry.bytes.contains("@EI05"))
            restoreEi = entry.time;
    }
    // The limit is 10 ms below the nominal wait, because the times are those of the simulator's
    // log and not of the program's own timer.
    EXPECT_GE(restoreEi - restoreChannel, 240ms);

    expectWholeRows(result.out, "sweep");
    // Trimming drops the final newline, which would otherwise give an empty last row; mid(1) drops
    // the header. Two sweeps of three channels leave six rows.
    const QList<QByteArray> rows = result.out.trimmed().split('\n').mid(1);
    ASSERT_EQ(rows.size(), 6);
    const char *frequencies[] = {"433.200", "433.225", "433.250"};
    for (int i = 0; i < 6; ++i) {
        const QList<QByteArray> fields = rows[i].split(',');
        // Row i belongs to sweep i / 3 + 1 and channel i % 3. Row 4, for example, is sweep 2,
        // channel 1, 433.225 MHz, -118. Field 1 is the time, which differs from run to run and is
        // not compared here.
        EXPECT_EQ(fields[0].toInt(), i / 3 + 1) << "the sweep's number";
        EXPECT_EQ(fields[2].toInt(), i % 3);
        EXPECT_EQ(fields[3], frequencies[i % 3]);
        EXPECT_EQ(fields[4].toInt(), levels[i % 3]);
    }
}

// Each channel read N times in a row; the row holds the mean of the module's levels.
TEST_F(ScanEndToEndTest, AverageReadsEachChannelNTimesAndWritesTheMean)
{
    // Channel 0 averages to (-90 - 100) / 2 = -95. Channel 1 gives -80.5, which the row must show
    // as -81, so this pair also fixes how a half is rounded.
    sim->setLevels(0, {-90, -100});
    sim->setLevels(1, {-80, -81});
    const ScanResult result =
        runScan(link() + QStringList{"sweep", "--end", "1", "--average", "2", "-o", "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    const QStringList taken = commands(*sim);
    // Two channels with one selection and two readings give six commands. The channel is selected
    // once for its group of readings, not again before the second one.
    EXPECT_EQ(taken.mid(Entry.size() + BandProbes.size(), 6),
              QStringList({"@CH00", "@RA", "@RA", "@CH01", "@RA", "@RA"}));
    const QList<QByteArray> rows = result.out.trimmed().split('\n').mid(1);
    ASSERT_EQ(rows.size(), 2);
    // Just the end of the row is compared, since the sweep number and the time stand before it.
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
    // Restore comes twice: once before @CA, so that the module sweeps with its own channel and EI,
    // and once at the end of the run. No @RA is sent, because the levels come from the answer to
    // @CA.
    EXPECT_EQ(commands(*sim), Entry + BandProbes + Restore + QStringList{"@CA"} + Restore);
    const QList<QByteArray> rows = result.out.trimmed().split('\n').mid(1);
    // The module is asked for the whole band, but the rows are cut down to the requested channels
    // 20 and 21.
    ASSERT_EQ(rows.size(), 2);
    // Channels are 0.025 MHz apart from 433.200, so channel 20 is 433.200 + 20 x 0.025 = 433.700.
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
    // A sample series selects its channel once, before the first reading; the ten @RA counted
    // below then follow without another @CH05.
    EXPECT_EQ(taken.mid(Entry.size() + BandProbes.size(), 3),
              QStringList({"@RMCD", "@CH05", "@RA"}));
    EXPECT_EQ(taken.count("@RA"), 10);
    EXPECT_EQ(taken.mid(taken.size() - 2), QStringList({"@CH0A", "@EI05"}));
    expectWholeRows(result.out, "sample");
    // The newline in the pattern ties the level to the end of the row, so a longer number or an
    // extra column would not be counted.
    EXPECT_EQ(result.out.count(",5,433.325,-101\n"), 10);
    const QByteArray file = bytesOf(amt);
    EXPECT_TRUE(file.contains("Mode=TimeMode\r\nMinTm=0\r\nMaxTm=10\r\nChannel=5\r\n"));
    // A level is written as the hexadecimal value of its magnitude: -101 becomes 65, since 0x65 is
    // 101. Ten samples therefore give ten times 65, after one leading 8C.
    EXPECT_TRUE(file.contains("Value=8C" + QByteArray("65").repeated(10) + "\r\n"));
}

TEST_F(ScanEndToEndTest, SurveyWritesItsFilesAndNamesTheQuietestChannels)
{
    // Channel 42 is 50 below all the others, so there is no tie for the first place in the
    // ranking. Its frequency is 433.200 + 42 x 0.025 = 434.250.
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
    // The arguments are appended to the usual link options; the second member is the text that
    // standard error must contain, so a refusal that blames another option fails.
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
    // These cases are about the link options themselves, so they spell out the whole command line
    // instead of starting from link().
    for (const QStringList &arguments :
         {QStringList{"--port", sim->linkPath(), "--model", "ZQ7-XYZ 434MHz", "sweep"},
          QStringList{"--port", sim->linkPath(), "--model", "48", "sweep"},
          QStringList{"--port", sim->linkPath(), "--model", QString::number(LanModel434MHz), "send",
                      "@CH"}}) {
        const ScanResult result = runScan(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        // arguments[3] is the word after --model. The LAN model, whose number is compared here as
        // the text 9, is refused for its missing --lan; the other two are refused for the model
        // itself. If that number changes, this text must change with it.
        EXPECT_TRUE(result.err.contains(arguments[3] == "9" ? "--lan" : "--model"))
            << result.err.data();
    }
    // The log is not cleared between the runs, so this one check covers all the cases above: a
    // single byte from any of them would fail it.
    EXPECT_TRUE(sim->received().isEmpty()) << sim->received().data();
}

TEST_F(ScanEndToEndTest, ModelIsFoundByNameWithSpacesAndCaseIgnored)
{
    // Without --end the sweep still reaches channel 63, and 433.200 + 63 x 0.025 = 434.775.
    const ScanResult byName = runScan({"--port", sim->linkPath(), "--model", "zq7-usb 434mhz",
                                       "sweep", "--start", "63", "--csv", "-"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.data();
    EXPECT_TRUE(byName.out.contains(",63,434.775,")) << byName.out.data();
    // The listing needs neither port nor model. The 5 it shows is the number that other tests pass
    // to --model for this same model.
    const ScanResult models = runScan({"models"});
    EXPECT_TRUE(models.out.contains(" 5  ZQ7-USB    434MHz  434MHz   0-63\n")) << models.out.data();
}

TEST_F(ScanEndToEndTest, LostLineEndsWithLinkFailureAndTheRowsSoFar)
{
    const QString csv = dir.filePath("rows.csv");
    QProcess process;
    startLongSweep(process, csv);
    // Stopping the simulator takes the port itself away, unlike a dropped command, which leaves
    // the line open. Here no restore can be expected, so the test checks just the message, the
    // exit code and that the rows are whole.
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
    // One command goes unanswered but the port stays open, so the program can still give the
    // module its channel and EI back before it ends.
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
    // Waits until the run is well under way, so that the dropped level belongs to a later sweep
    // and the graph file already has a whole one to hold.
    ASSERT_TRUE(sim->waitUntil([&] { return sim->commandCount() > 20; }));
    sim->dropNextCommand("RA");
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("no reply from the module"));

    const QList<QByteArray> rows = bytesOf(csv).trimmed().split('\n').mid(1);
    const qsizetype answered = conversation(sim->log()).filter("< *RA=").size();
    // With one channel, each answered @RA is one complete sweep and so one row. One row too many
    // would be a level the module did not give; one too few would be a sweep lost at the end.
    EXPECT_EQ(rows.size(), answered);
    for (const QByteArray &row : rows)
        EXPECT_TRUE(row.endsWith(",0,433.200,-90")) << row.data();
    // 5A is 90, the magnitude of channel 0's level of -90. The channels after it were not swept
    // and stand as 8C.
    EXPECT_TRUE(bytesOf(amf).contains("\r\nValue=5A8C8C")) << bytesOf(amf).data();
}

// A model of another band than the module's would label every level with wrong frequencies.
// The module is asked before anything is measured; the run ends as bad usage, naming the model
// and the band the module's answers point to, with nothing measured and the module given back.
TEST_F(ScanEndToEndTest, ModelOfAnotherBandIsRefusedBeforeAnythingIsMeasured)
{
    struct Case
    {
        // The band the simulated module answers for, which in each case differs from the band of
        // the model given in the arguments.
        int moduleMhz;
        QStringList arguments;
        QByteArray model;
        // The hint expected in the message. For 1216 it names two bands, so the answers are not
        // expected to tell those apart.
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
        // The fixture's simulator is replaced by one of the case's band. The link path is read
        // again afterwards, because it belongs to the new simulator.
        sim.reset();
        zq7sim::Options module;
        module.bandMhz = c.moduleMhz;
        startModule(module);
        const ScanResult result = runScan(QStringList{"--port", sim->linkPath()} + c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(c.model)) << result.err.data();
        EXPECT_TRUE(result.err.contains(c.likely)) << result.err.data();
        // Not even the CSV header goes out, although the rows were directed to standard output.
        EXPECT_TRUE(result.out.isEmpty()) << result.out.data();
        const QStringList taken = commands(*sim);
        EXPECT_FALSE(taken.contains("@RA"));
        EXPECT_EQ(taken.mid(taken.size() - 2), Restore);
    }
}

// Nothing measured, nothing lost: an earlier CSV stays as it was.
TEST_F(ScanEndToEndTest, PortThatCannotBeOpenedIsRefusedWithItsOwnExitCode)
{
    const QString csv = dir.filePath("earlier.csv");
    QFile earlier(csv);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier rows\n");
    // Closing flushes the text to the disk before the program runs; otherwise the comparison at
    // the end could find an empty file.
    earlier.close();
    const ScanResult result =
        runScan({"--port", dir.filePath("ttyMissing"), "--model", "5", "sweep", "--csv", csv});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.contains("cannot open the port")) << result.err.data();
    // The output file must not be emptied until the port is open, or a failed start would destroy
    // the rows of an earlier run.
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
    // The first three commands are the opening conversation, @MDCD, @CH and @EI, which has an @EI
    // of its own. Skipping them leaves the lines the user gave.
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
        // A pseudo-terminal has no modem lines, so a preloaded library supplies them to the
        // program as ZQ7_MODEM_LINES lists them. The variables are set for the child process, not
        // for the test itself.
        environment.insert("LD_PRELOAD", MODEM_LINES_SHIM_PATH);
        // AddressSanitizer stops a program at its start when another library is loaded ahead of
        // its runtime, as LD_PRELOAD does; this turns that check off. A build without the
        // sanitizer ignores the variable.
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
    // Port 0 lets the system pick a free port, so parallel runs do not collide; the port actually
    // taken is read back from the simulator for --lan.
    options.tcpPort = 0;
    startModule(options);
    const ScanResult result = runScan(
        {"--port", sim->linkPath(), "--lan", QStringLiteral("127.0.0.1:%1").arg(*sim->tcpPort()),
         "--model", QString::number(LanModel434MHz), "send", "@CH", "@EI"});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    EXPECT_EQ(result.out, "@CH\t*CH=0A\tResponse > CH  Value > $0Ah ( 10 )\n"
                          "@EI\t*EI=05\tResponse > EI  Value > $05h ( 5 )\n");
    // Sending lines leaves the module's settings alone, so no restore follows: the opening three
    // commands, then the two given.
    EXPECT_EQ(commands(*sim), QStringList({"@MDCD", "@CH", "@EI", "@CH", "@EI"}));
    const auto states = sim->lineStates();
    // front() on an empty container is undefined, so the test must stop here if no state was
    // recorded.
    ASSERT_FALSE(states.empty());
    EXPECT_FALSE(states.front().on) << "the control line is switched off when the link opens";
}

// A plain TEST without the fixture: both options are answered with no port, model or simulator.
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
