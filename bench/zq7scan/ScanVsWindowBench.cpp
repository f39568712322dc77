// A 64-channel "発信局" sweep through zq7scan and through the main window, in the same run, on
// the same simulator paced at 19200 baud; then the peak resident memory of a 100-sweep zq7scan
// run. Both sweeps are timed the same way, from the module's side: from the "@CH00" that opens
// a sweep until the module has sent the sweep's 64th level reply.
#include "BenchMain.h"
#include "BenchProgram.h"
#include "TimingReport.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "shell/forms/PageControl.h"
#include "widgets/SwitchButton.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace BenchSweep;
constexpr int RssSweeps = 100;

double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

double seconds(zq7sim::Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Level replies whose value has been sent: the program goes on once it has the two digits, so
// the next line may cross the wire before the reply's CR LF.
qsizetype levelReplies(const QByteArray &out)
{
    qsizetype replies = 0;
    for (qsizetype at = out.indexOf("*RA="); at >= 0 && at + 6 <= out.size();
         at = out.indexOf("*RA=", at + 4))
        ++replies;
    return replies;
}

// Each sweep in the log: from the module taking "@CH00" to the value of its 64th level reply.
std::vector<double> sweepsInLog(const std::vector<zq7sim::LogEntry> &log)
{
    std::vector<double> sweeps;
    std::optional<zq7sim::Clock::time_point> start;
    QByteArray in, out;
    for (const auto &entry : log) {
        if (entry.direction == zq7sim::Direction::ModuleIn) {
            in += entry.bytes;
            if (!start && in.contains("@CH00\r\n")) {
                start = entry.time;
                out.clear();
            }
            in = in.right(8);
        } else if (entry.direction == zq7sim::Direction::ModuleOut && start) {
            out += entry.bytes;
            if (levelReplies(out) >= Channels) {
                sweeps.push_back(seconds(entry.time - *start));
                start.reset();
                in.clear();
            }
        }
    }
    return sweeps;
}

std::vector<double> windowSweeps(BenchProgram &program, int sweeps)
{
    program.windows->MainForm.pageControl().setCurrentIndex(PageControl::AirMonitorIndex);
    runUntil([&] { return program.link().TxReady() && program.link().TxCount() == 0; });
    program.sim->clearLog();
    int done = 0;
    const auto counted = QObject::connect(&program.windows->session.freq(),
                                          &FreqScan::sweepCompleted, [&] { ++done; });
    SwitchButton *start = program.windows->MainForm.airMonitorPage().freqControls().AbColBitBtn15;
    start->click();
    runUntil([&] { return done >= sweeps; }, 10000 * sweeps);
    start->click();
    QObject::disconnect(counted);
    runUntil([&] { return program.link().TxReady() && program.link().TxCount() == 0; });
    return sweepsInLog(program.sim->log());
}

// zq7scan's sweeps, and the wall time of the whole process.
std::vector<double> scanSweeps(zq7sim::Simulator &sim, int sweeps, double &processSeconds)
{
    sim.clearLog();
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QStringLiteral(ZQ7SCAN_PATH),
                  {"--port", sim.linkPath(), "--model", QString::number(Model434MHz), "--quiet",
                   "sweep", "--count", QString::number(sweeps), "--no-output"});
    process.waitForFinished(60000 * sweeps);
    processSeconds = clock.nsecsElapsed() / 1e9;
    if (process.exitCode() != 0)
        std::fprintf(stderr, "zq7scan: %s\n", process.readAllStandardError().constData());
    return sweepsInLog(sim.log());
}

// The peak resident set of a zq7scan run in KiB: the kernel's high-water mark of the child's own
// memory, read until it ends (the rusage of a spawned child would count the parent's pages).
long peakRssKiB(const QString &link, int sweeps)
{
    QProcess process;
    process.start(QStringLiteral(ZQ7SCAN_PATH),
                  {"--port", link, "--model", QString::number(Model434MHz), "--quiet", "sweep",
                   "--count", QString::number(sweeps), "--csv", "/dev/null"});
    if (!process.waitForStarted())
        return -1;
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    long peak = -1;
    do {
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    peak = std::max(peak, line.mid(6).trimmed().split(' ').first().toLong());
            }
            status.close();
        }
    } while (!process.waitForFinished(5));
    return process.exitCode() == 0 ? peak : -1;
}

} // namespace

int runBench(int argc, char **argv)
{
    const int sweeps = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    zq7sim::Options options;
    options.baud = Baud;
    BenchProgram program;
    if (!program.start(options, Model434MHz))
        return 1;
    const std::vector<double> window = windowSweeps(program, sweeps);
    // Back on the console page the port button closes the port, which zq7scan opens next.
    program.windows->MainForm.pageControl().setCurrentIndex(0);
    runUntil([&] { return program.link().TxReady() && program.link().TxCount() == 0; });
    program.portButton()->click();
    double processSeconds = 0;
    const std::vector<double> scan = scanSweeps(*program.sim, sweeps, processSeconds);
    if (window.empty() || scan.empty()) {
        std::fprintf(stderr, "no complete sweep measured\n");
        return 1;
    }
    reportSweeps("window, sweep", window);
    reportSweeps("zq7scan, sweep", scan);
    std::printf("zq7scan, whole process of %d sweeps (open, entry, sweeps, restore): %.3f s\n",
                sweeps, processSeconds);

    QTemporaryDir fastDir;
    const auto fast = startSimulator(fastDir);
    const long rss = fast ? peakRssKiB(fast->linkPath(), RssSweeps) : -1;
    std::printf("zq7scan, peak RSS of a %d-sweep run (unpaced module): %.1f MiB (target 15)\n",
                RssSweeps, rss / 1024.0);
    return rss > 0 && rss <= 15 * 1024 && median(scan) <= median(window) * 1.02 ? 0 : 1;
}
