#include "CommandTable.h"

#include "Commands.h"
#include "LinkTestCommand.h"
#include "ModelChoice.h"
#include "ScanOptions.h"
#include "ScanRun.h"
#include "SignalWatch.h"

#include <array>

namespace {

int listModels(const ScanOptions &)
{
    printText(stdout, ModelChoice::listing());
    return ExitCode::Success;
}

template <int (*Measurement)(ScanRun &)> int measure(const ScanOptions &options)
{
    SignalWatch signalWatch;
    ScanRun run(options, signalWatch);
    return Measurement(run);
}

int sendLines(const ScanOptions &options)
{
    SignalWatch signalWatch;
    return runSend(options, signalWatch);
}

void nothingOfItsOwn(const ScanArguments &, ScanOptions &) {}

const std::array<ScanCommand, 6> &table()
{
    static const std::array<ScanCommand, 6> commands = {{
        {.name = QStringLiteral("models"),
         .options = {},
         .needsModule = false,
         .read = nothingOfItsOwn,
         .run = listModels,
         .summary = QStringLiteral(
             "  models                 list the model table: position, name, band, channels\n")},
        {.name = QStringLiteral("sweep"),
         .options = {"--source", "--start", "--end", "--count", "--duration", "--csv", "--amf"},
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
  --count N              number of sweeps; default 1
  --duration SECONDS     sweep for this long instead (the last sweep is completed)
  --csv FILE|-           CSV rows: sweep,time,channel,frequency_mhz,level_dbm
  --amf FILE             graph data file (.AMF) of the last sweep, as zq7eval saves it
)")},
        {.name = QStringLiteral("sample"),
         .options = {"--channel", "--interval", "--count", "--csv", "--amt"},
         .read = readSampleOptions,
         .run = measure<runSample>,
         .summary = QStringLiteral("  sample                 sample one channel at a fixed "
                                   "interval: one CSV row per sample\n"),
         .optionsHelp = QStringLiteral(R"(Sample options:
  --channel CH           channel to sample (required)
  --interval MS          sampling interval, at least 100; default 100
  --count N              number of samples, 10 to 5000; default 30
  --csv FILE|-           CSV rows: sample,time,channel,frequency_mhz,level_dbm
  --amt FILE             graph data file (.AMT) of the series, as zq7eval saves it
)")},
        {.name = QStringLiteral("survey"),
         .options = {"--duration", "--csv", "--summary"},
         .read = readSurveyOptions,
         .run = measure<runSurvey>,
         .summary = QStringLiteral(
             R"(  survey                 sweep the band for a time, then write the survey and name the
                         quietest channels
)"),
         .optionsHelp = QStringLiteral(R"(Survey options:
  --duration SECONDS     how long to survey (required)
  --csv FILE|-           the survey's sweep CSV
  --summary FILE         the survey's per-channel summary CSV
)")},
        {.name = QStringLiteral("send"),
         .options = {},
         .takesLines = true,
         .read = readSendLines,
         .run = sendLines,
         .summary = QStringLiteral(
             R"(  send LINE...           send each line in the transmit queue's pace and print each reply
                         as received and decoded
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
)")},
    }};
    return commands;
}

} // namespace

std::span<const ScanCommand> scanCommands()
{
    return table();
}

const ScanCommand *findScanCommand(const QString &name)
{
    for (const ScanCommand &command : table()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QString scanCommandNames()
{
    QStringList names;
    for (const ScanCommand &command : table())
        names << command.name;
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

void printText(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
