/*
 * Measures one channel a set number of times and writes each sample as it arrives. TimeScan runs
 * inside the link's event loop and signals each sample; the handler stamps it, writes its row and
 * updates the progress line. After the wait the module is restored first, then the graph is saved
 * and the exit code chosen.
 */
#include "Commands.h"
#include "CsvWriter.h"
#include "GraphOutput.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include <QDateTime>

// Samples one channel as the time-domain page does in one-shot mode, one CSV row per sample with
// the time its level reply was read.
int runSample(ScanRun &run)
{
    const ScanOptions &options = run.options;
    CsvWriter csv(options.csv, QStringLiteral("sample"),
                  options.append ? OutputFile::Mode::Append : OutputFile::Mode::Replace,
                  options.json ? CsvWriter::Format::JsonLines : CsvWriter::Format::Csv);
    if (!run.enterAirMonitor(MonitorMode::MonitorTime))
        return run.setupFailed();
    run.time.setMode(TimeScan::Mode::OneShot);
    run.time.setSampleCount(options.count);
    run.time.setInterval(options.intervalMs);
    QDateTime measured;
    QObject::connect(&run.time, &TimeScan::sampleNumberShown, [&](int number) {
        measured = QDateTime::currentDateTimeUtc();
        // The progress line goes first, so that a row or message printed to the same terminal
        // starts on a clean line.
        run.progress.clear();
        const CsvWriter::Reading reading{run.data.TimeData[number], measured.toMSecsSinceEpoch()};
        const bool written =
            run.checkWritten(csv.output(), csv.writeRows(
                                               number, options.channel, options.channel,
                                               [&](int c) { return run.frequency(c); },
                                               [&](int) { return reading; }));
        // The time left counts the samples still to come: after 10 of 100 at 500 ms it is 90 * 500
        // = 45000 ms.
        if (written)
            run.progress.show(QStringLiteral("sample %1 of %2, channel %3")
                                  .arg(number)
                                  .arg(options.count)
                                  .arg(options.channel),
                              qint64(options.count - number) * options.intervalMs);
    });
    run.time.start(QString::number(options.channel));
    const WaitEnd end = run.link.waitUntil([&] { return !run.time.running(); });
    run.stopAndRestore();
    // measured stays invalid until the first sample, so a run without samples saves no graph and
    // that counts as saved.
    const bool saved =
        !measured.isValid() || saveGraph(run, GraphFile::Kind::Time, measured.toLocalTime());
    const int code = run.exitCode(end);
    // A graph that was not saved changes the code only of a run that otherwise succeeded; an
    // earlier cause is kept.
    return code == ExitCode::Success && !saved ? ExitCode::WriteFailure : code;
}
