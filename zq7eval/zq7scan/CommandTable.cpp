/*
 * Holds the table of zq7scan's commands and the lookups on it. Each row ties a name to the
 * function that reads its options, the function that runs it and its help texts, so adding a row
 * is enough for the name list and the help to show it. The measuring commands share one wrapper
 * that sets up signal handling and a ScanRun, while models and ports need no module and do their
 * work here. Results reach the caller as exit codes, and text for the standard streams goes
 * through printText(), which reports its own failures.
 */
#include "CommandTable.h"

#include "Commands.h"
#include "LinkTestCommand.h"
#include "ModelChoice.h"
#include "OutputFile.h"
#include "ScanOptions.h"
#include "ScanRun.h"
#include "SignalWatch.h"

#include <QSerialPortInfo>

#include <cerrno>
#include <cstring>

namespace {

// Without a CSV target the readable listing goes to standard output; with one, the CSV form goes
// through OutputFile. Both ways end in the same exit code for a failed write, but the message
// comes from printText() in the first case and is printed here in the second.
int listModels(const ScanOptions &options)
{
    if (options.csv.isEmpty())
        return printText(stdout, ModelChoice::listing()) ? ExitCode::Success
                                                         : ExitCode::WriteFailure;
    OutputFile csv(options.csv);
    if (csv.write(ModelChoice::csvListing().toUtf8()))
        return ExitCode::Success;
    std::fprintf(stderr, "zq7scan: %s\n", qPrintable(csv.failure()));
    return ExitCode::WriteFailure;
}

// The serial ports the system knows, as the COM port dialog lists them.
int listPorts(const ScanOptions &)
{
    QString text;
    // The four texts go in through a single arg() call, which replaces the placeholders in one
    // pass, so a "%1" inside a device's own description stays as it is. With no ports the text
    // remains empty and the command still succeeds.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(info.systemLocation(), info.description(), info.manufacturer(),
                         info.serialNumber());
    return printText(stdout, text) ? ExitCode::Success : ExitCode::WriteFailure;
}

// Only stores the target; listModels() later chooses between listing and CSV by whether this text
// is empty.
void readModelsOptions(const ScanArguments &arguments, ScanOptions &options)
{
    options.csv = arguments.value(QStringLiteral("--csv"));
}

// The run field is a plain function pointer taking only the options, while the measuring functions
// want a ScanRun. Passing the function as a template argument gives each command a wrapper of the
// right type: measure<runSweep> can stand directly in the table. A new measuring command needs
// only the signature int(ScanRun &) to be used the same way.
template <int (*Measurement)(ScanRun &)> int measure(const ScanOptions &options)
{
    // Created before the run, which is given a reference to it. Locals are destroyed in reverse
    // order, so the run is gone before the watch is; swapping the two lines would not compile, and
    // the watch must not be given a shorter life.
    SignalWatch signalWatch;
    ScanRun run(options, signalWatch);
    return Measurement(run);
}

// runSend() takes the options and the watch rather than a ScanRun, so it does not fit measure()
// and has a wrapper of its own.
int sendLines(const ScanOptions &options)
{
    SignalWatch signalWatch;
    return runSend(options, signalWatch);
}

// Fills the read field for a command without options, so that no row of the table leaves that
// pointer null.
void nothingOfItsOwn(const ScanArguments &, ScanOptions &) {}

// The order of the rows is the order in the help and in scanCommandNames(). A field that a row
// leaves out keeps its default from ScanCommand: sweep names neither needsModule nor takesLines,
// so it needs the module and takes no lines. The options list and the optionsHelp text are written
// separately, so a changed option has to be changed in both. helpText() joins the texts as they
// are: a summary and an options block must end in one line feed, and examples in an empty line.
std::span<const ScanCommand> table()
{
    // Built on the first call and kept until the program ends, which is what lets the span and the
    // pointers from findScanCommand() be held by callers without copying. Being local to the
    // function, it does not depend on the order in which other files' globals are set up.
    static const ScanCommand commands[] = {
        {.name = QStringLiteral("models"),
         .options = {"--csv"},
         .needsModule = false,
         .read = readModelsOptions,
         .run = listModels,
         .summary = QStringLiteral(
             "  models                 list the model table: position, name, band, channels\n"),
         .optionsHelp = QStringLiteral(R"(Models options:
  -o, --csv FILE|-       the table as CSV: position,name,band,first_channel,last_channel,
                         first_mhz,last_mhz,step_mhz,lan (1 for a LAN kit)
)"),
         .examples = QStringLiteral(R"(  The models and their positions:

    zq7scan models

  The model table for a script:

    zq7scan models --csv -

)")},
        {.name = QStringLiteral("ports"),
         .options = {},
         .needsModule = false,
         .read = nothingOfItsOwn,
         .run = listPorts,
         .summary =
             QStringLiteral("  ports                  list the system's serial ports: device, "
                            "description, maker,\n"
                            "                         serial number (tab-separated)\n"),
         .examples = QStringLiteral(R"(  The serial ports, to find the module's adapter:

    zq7scan ports

)")},
        {.name = QStringLiteral("sweep"),
         .options = {"--source", "--start", "--end", "--count", "--duration", "--interval",
                     "--average", "--csv", "--format", "--append", "--amf", "--no-output"},
         .measures = true,
         .read = readSweepOptions,
         .run = measure<runSweep>,
         .summary = QStringLiteral(
             "  sweep                  sweep the channels: one CSV row per channel per sweep\n"),
         .optionsHelp = QStringLiteral(R"(Sweep options:
  --source this|destination
                         this station steps through the channels ("@CH", "@RA"), or the
                         destination station measures the band ("@CA" once a second);
                         default this
  --start CH, --end CH   first and last channel; default the model's channel range
  -c, --count N          number of sweeps; default 1
  --duration SECONDS     sweep for this long instead (the last sweep is completed)
  --interval MS          pause between two sweeps; default 0
  --average N            read each channel N times ("@RA"); its level is their mean in whole
                         dBm; 1 to 100, default 1
  -o, --csv FILE|-       CSV rows (see "CSV files" below)
  --format csv|json      the rows as CSV, or as JSON lines (one object a row); default csv
  --append               add the rows to the --csv file, with no second header
  --amf FILE             graph data file (.AMF) of the last sweep, as zq7eval saves it
  --no-output            write nothing: a dry run of the conversation with the module
)"),
         .examples = QStringLiteral(
             R"(  Three sweeps of a 434 MHz module's band, the rows on standard output:

    zq7scan -p /dev/ttyUSB0 -m "ZQ7-USB 434MHz" sweep -c 3 -o -

  Channels 10 to 20 for an hour, a sweep a minute, added to a file:

    zq7scan -p ttyUSB0 -m 5 sweep --start 10 --end 20 --duration 3600 --interval 60000 -o lab.csv --append

  The destination station measures the band; the graph file as the window saves it:

    zq7scan -p /dev/ttyUSB0 -m 5 sweep --source destination --amf band.AMF

  A LAN kit through its serial server:

    zq7scan -p /dev/ttyUSB0 --lan 192.168.0.10:10001 -m 9 sweep -o -

)")},
        {.name = QStringLiteral("sample"),
         .options = {"--channel", "--interval", "--count", "--csv", "--format", "--append", "--amt",
                     "--no-output"},
         .measures = true,
         .read = readSampleOptions,
         .run = measure<runSample>,
         .summary = QStringLiteral("  sample                 sample one channel at a fixed "
                                   "interval: one CSV row per sample\n"),
         .optionsHelp = QStringLiteral(R"(Sample options:
  --channel CH           channel to sample (required)
  --interval MS          sampling interval, at least 100; default 100
  -c, --count N          number of samples, 10 to 5000; default 30
  -o, --csv FILE|-       CSV rows (see "CSV files" below)
  --format csv|json      the rows as CSV, or as JSON lines (one object a row); default csv
  --append               add the rows to the --csv file, with no second header
  --amt FILE             graph data file (.AMT) of the series, as zq7eval saves it
  --no-output            write nothing: a dry run of the conversation with the module
)"),
         .examples = QStringLiteral(
             R"(  A hundred samples of channel 10, every 200 ms, as rows and as a graph file:

    zq7scan -p /dev/ttyUSB0 -m 5 sample --channel 10 -c 100 --interval 200 -o ch10.csv --amt ch10.AMT

)")},
        {.name = QStringLiteral("survey"),
         .options = {"--duration", "--csv", "--format", "--summary"},
         .measures = true,
         .read = readSurveyOptions,
         .run = measure<runSurvey>,
         .summary = QStringLiteral(
             R"(  survey                 sweep the band for a time, then write the survey and name the
                         quietest channels
)"),
         .optionsHelp = QStringLiteral(R"(Survey options:
  --duration SECONDS     how long to survey (required)
  -o, --csv FILE|-       the survey's sweeps, rows as sweep writes them
  --format csv|json      the rows as CSV, or as JSON lines (one object a row); default csv
  --summary FILE         one CSV row per channel: channel,frequency_mhz,occupancy_percent,
                         mean_dbm,max_dbm,p90_dbm,readings,rank
The quietest channels are named on standard output, or on standard error when a CSV goes there.
)"),
         .examples = QStringLiteral(
             R"(  A ten-minute survey: its sweeps, its per-channel summary and the quietest channels:

    zq7scan -p /dev/ttyUSB0 -m 5 survey --duration 600 -o sweeps.csv --summary summary.csv

)")},
        {.name = QStringLiteral("send"),
         .options = {},
         .takesLines = true,
         .read = readSendLines,
         .run = sendLines,
         .summary = QStringLiteral(
             R"(  send LINE...           send each line in the transmit queue's pace and print each reply
                         as received and decoded
)"),
         .examples = QStringLiteral(R"(  Command lines, each reply printed as received and decoded:

    zq7scan -p /dev/ttyUSB0 send @CH @EI

)")},
        {.name = QStringLiteral("linktest"),
         .options = {"--id", "--interval", "--window", "--count", "--csv", "--min-success"},
         .read = readLinkTestOptions,
         .run = measure<runLinkTest>,
         .summary = QStringLiteral(
             R"(  linktest               poll the input board at an interval and count its answers:
                         one CSV row per poll, the figures on standard error
)"),
         .optionsHelp = QStringLiteral(R"(Linktest options:
  --id N                 the board's communication ID, as typed into the input-board
                         window (0 to 99999999; frames carry its low 16 bits) (required)
  --interval MS          poll interval, 100 to 60000; default 1000
  --window MS            how long a poll waits for its answer, 10 to 60000, and at most
                         until the next poll; default 1000
  --count N              number of polls; default until interrupted
  --csv FILE|-           CSV rows, written at the end:
                         poll,time,answered,late,rtt_ms,contacts,level_dbm
  --min-success P        exit 1 when less than P % of the polls were answered
)"),
         .examples = QStringLiteral(
             R"(  A go/no-go check of the radio link to the input board with ID 12345678:
  100 polls, one a second, the run failing below 95 % answered:

    zq7scan -p /dev/ttyUSB0 linktest --id 12345678 --count 100 --min-success 95

)")},
    };
    return commands;
}

} // namespace

std::span<const ScanCommand> scanCommands()
{
    return table();
}

// The comparison is exact and case-sensitive, so "Sweep" finds nothing. The pointer leads into the
// static table and is not the caller's to delete.
const ScanCommand *findScanCommand(const QString &name)
{
    for (const ScanCommand &command : table()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// The last name is taken off and joined with "or", the others with commas: the present rows give
// "models, ports, sweep, sample, survey, send or linktest". takeLast() needs a row to take, and
// the wording needs at least two.
QString scanCommandNames()
{
    QStringList names;
    for (const ScanCommand &command : table())
        names << command.name;
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The text is passed on as a C string, so it would end at an embedded null character. Any stream
// other than stdout is called standard error in the message.
bool printText(FILE *stream, const QString &text)
{
    // Cleared first so that the message cannot name an error left over from an earlier call.
    errno = 0;
    // Output is usually buffered, so a full disk or a closed reader may show only at the flush;
    // fputs() succeeding is not enough to report success. If fputs() fails, the flush is skipped.
    if (std::fputs(text.toUtf8().constData(), stream) >= 0 && std::fflush(stream) == 0)
        return true;
    // Saved before the next library calls, which may change errno themselves.
    const int error = errno;
    std::fprintf(stderr, "zq7scan: cannot write %s: %s\n",
                 stream == stdout ? "standard output" : "standard error", std::strerror(error));
    return false;
}
