#include "Commands.h"
#include "GraphOutput.h"
#include "ScanOptions.h"
#include "ScanRun.h"
#include "SweepRows.h"

#include <QElapsedTimer>
#include <QTimer>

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

// Known once a sweep is done: for a count, the mean time of the sweeps so far times those left.
std::optional<qint64> timeLeft(const ScanOptions &options, int done, qint64 elapsedMs)
{
    if (options.durationSeconds)
        return std::max<qint64>(0, qint64(*options.durationSeconds) * 1000 - elapsedMs);
    if (done == 0)
        return std::nullopt;
    return elapsedMs * (options.count - done) / done;
}

OutputFile::Mode csvMode(const ScanOptions &options)
{
    return options.append ? OutputFile::Mode::Append : OutputFile::Mode::Replace;
}

} // namespace

// Sweeps the channels as the frequency-domain page does, one CSV row per channel per sweep.
// The sweep that is under way when the time is up is completed, so every sweep written is whole;
// the graph file holds the last whole sweep, not the levels of one that the run did not finish.
int runSweep(ScanRun &run)
{
    const ScanOptions &options = run.options;
    SweepRows rows(run, options.csv, csvMode(options));
    if (!run.enterAirMonitor(MonitorMode::MonitorFreq))
        return run.setupFailed();
    if (options.destination) {
        run.freq.selectSource(FreqScan::Source::Destination);
        if (run.link.waitForQueue() != WaitEnd::Done)
            return run.setupFailed();
    }
    run.freq.setReadingsPerChannel(options.average);
    MeasurementData lastSweep;
    QElapsedTimer elapsed;
    QTimer pause;
    pause.setSingleShot(true);
    pause.setInterval(options.intervalMs);
    QObject::connect(&pause, &QTimer::timeout,
                     [&] { run.freq.start(options.startChannel, options.endChannel); });
    QObject::connect(&run.freq, &FreqScan::sweepCompleted, [&] {
        lastSweep = run.data;
        if (!rows.writeSweep())
            return;
        if (enoughSweeps(options, rows.done(), elapsed)) {
            run.freq.stop();
        } else if (options.intervalMs > 0) {
            run.freq.stop();
            pause.start();
        }
    });
    QObject::connect(&run.freq, &FreqScan::progress, [&](int channel) {
        if (!run.freq.running())
            return;
        rows.noteReading(channel);
        run.progress.show(sweepProgress(options, rows.done() + 1, channel),
                          timeLeft(options, rows.done(), elapsed.elapsed()));
    });
    elapsed.start();
    run.freq.start(options.startChannel, options.endChannel);
    const WaitEnd end =
        run.link.waitUntil([&] { return !run.freq.running() && !pause.isActive(); });
    pause.stop();
    run.stopAndRestore();
    run.data = lastSweep;
    const bool saved =
        rows.done() == 0 || saveGraph(run, GraphFile::Kind::Freq, rows.completedAt().toLocalTime());
    const int code = run.exitCode(end);
    return code == ExitCode::Success && !saved ? ExitCode::WriteFailure : code;
}
