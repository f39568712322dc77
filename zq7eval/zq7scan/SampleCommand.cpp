#include "Commands.h"
#include "CsvWriter.h"
#include "GraphOutput.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include <QDateTime>

// Samples one channel as the time-domain page does in one-shot mode, one CSV row per sample.
int runSample(ScanRun &run)
{
    const ScanOptions &options = run.options;
    CsvWriter csv(options.csv, QStringLiteral("sample"));
    if (!run.enterAirMonitor(MonitorMode::MonitorTime))
        return run.setupFailed();
    run.time.setMode(TimeScan::Mode::OneShot);
    run.time.setSampleCount(options.count);
    run.time.setInterval(options.intervalMs);
    QDateTime measured;
    QObject::connect(&run.time, &TimeScan::sampleNumberShown, [&](int number) {
        measured = QDateTime::currentDateTime();
        csv.writeRows(
            measured.toMSecsSinceEpoch(), options.channel, options.channel,
            [&](int c) { return run.frequency(c); },
            [&](int) { return std::optional<int>(run.data.TimeData[number]); });
        run.progress.show(QStringLiteral("sample %1 of %2, channel %3")
                              .arg(number)
                              .arg(options.count)
                              .arg(options.channel));
    });
    run.time.start(QString::number(options.channel));
    const WaitEnd end = run.link.waitUntil([&] { return !run.time.running(); });
    run.stopAndRestore();
    const bool saved = !measured.isValid() || saveGraph(run, GraphFile::Kind::Time, measured);
    const int code = run.exitCode(end);
    return code == ExitCode::Success && !saved ? ExitCode::LinkFailure : code;
}
