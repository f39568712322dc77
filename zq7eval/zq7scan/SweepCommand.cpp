#include "Commands.h"
#include "CsvWriter.h"
#include "GraphOutput.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

bool enoughSweeps(const ScanOptions &options, int done, const QElapsedTimer &elapsed)
{
    if (options.durationSeconds)
        return elapsed.elapsed() >= qint64(*options.durationSeconds) * 1000;
    return done >= options.count;
}

QString sweepProgress(const ScanOptions &options, int sweep, int channel)
{
    const QString of = options.durationSeconds
                           ? QStringLiteral("sweep %1").arg(sweep)
                           : QStringLiteral("sweep %1 of %2").arg(sweep).arg(options.count);
    return of + QStringLiteral(", channel %1").arg(channel);
}

} // namespace

// Sweeps the channels as the frequency-domain page does, one CSV row per channel per sweep.
// The sweep that is under way when the time is up is completed, so every sweep written is whole;
// the graph file holds the last whole sweep, not the levels of one that the run did not finish.
int runSweep(ScanRun &run)
{
    const ScanOptions &options = run.options;
    CsvWriter csv(options.csv, QStringLiteral("sweep"));
    if (!run.enterAirMonitor(MonitorMode::MonitorFreq))
        return run.setupFailed();
    if (options.destination) {
        run.freq.selectSource(FreqScan::Source::Destination);
        if (run.link.waitForQueue() != WaitEnd::Done)
            return run.setupFailed();
    }
    int done = 0;
    QDateTime measured;
    MeasurementData lastSweep;
    QElapsedTimer elapsed;
    QObject::connect(&run.freq, &FreqScan::sweepCompleted, [&] {
        ++done;
        measured = QDateTime::currentDateTime();
        lastSweep = run.data;
        csv.writeRows(
            measured.toMSecsSinceEpoch(), options.startChannel, options.endChannel,
            [&](int c) { return run.frequency(c); }, [&](int c) { return run.data.reading(c); });
        if (enoughSweeps(options, done, elapsed))
            run.freq.stop();
    });
    QObject::connect(&run.freq, &FreqScan::progress, [&](int channel) {
        if (run.freq.running())
            run.progress.show(sweepProgress(options, done + 1, channel));
    });
    elapsed.start();
    run.freq.start(options.startChannel, options.endChannel);
    const WaitEnd end = run.link.waitUntil([&] { return !run.freq.running(); });
    run.stopAndRestore();
    run.data = lastSweep;
    const bool saved = done == 0 || saveGraph(run, GraphFile::Kind::Freq, measured);
    const int code = run.exitCode(end);
    return code == ExitCode::Success && !saved ? ExitCode::LinkFailure : code;
}
