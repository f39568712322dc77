// Times the Air monitor's measurements as the program runs them: FreqScan and TimeScan on the
// module link, its idle driver in a real event loop, zq7sim paced at 19200 baud as the module.
#include "BenchMain.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/TimeScan.h"
#include "link/IdleDriver.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "module/CHPlan.h"
#include "sim/Simulator.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "TimingReport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace BenchSweep;
constexpr int Samples = 100;
constexpr int IntervalMs = 100;

struct Rig
{
    explicit Rig(const QTemporaryDir &dir)
    {
        zq7sim::Options options;
        options.linkPath = dir.filePath("ttyZQ7");
        options.baud = Baud;
        sim = std::make_unique<zq7sim::Simulator>(options);
        if (!sim->start())
            throw std::runtime_error("the simulator does not start");
        port.settings().port = sim->linkPath();
        port.open();
        plan.SetModelList(QStringLiteral("All"));
        plan.LoadModel(1);
    }

    std::unique_ptr<zq7sim::Simulator> sim;
    SerialPort port;
    ModuleLink link{port};
    IdleDriver driver{link};
    CHPlan plan;
    MeasurementData data;
    TimeScan time{link, data};
    FreqScan freq{link, data, plan, time};
};

// Seconds from the start to the moment the last channel of the first complete sweep is drawn.
double sweepSeconds(Rig &rig)
{
    QEventLoop loop;
    QElapsedTimer clock;
    double seconds = 0;
    bool started = false; // the start itself draws the previous sweep's bars at the floor
    const auto done = QObject::connect(&rig.freq, &FreqScan::levelShown, [&](int channel, int) {
        if (started && channel == Channels - 1 && rig.freq.running()) {
            seconds = clock.nsecsElapsed() / 1e9;
            rig.freq.stop();
            loop.quit();
        }
    });
    rig.link.setMonitorMode(MonitorMode::MonitorFreq);
    clock.start();
    rig.freq.start(QStringLiteral("0"), QStringLiteral("63"));
    started = true;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(done);
    // Let the reply to the last request in flight arrive before the next run.
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    return seconds;
}

std::vector<double> sampleIntervalsMs(Rig &rig)
{
    std::vector<long long> times;
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&rig.time, &TimeScan::sampleNumberShown, [&](int) {
        times.push_back(clock.nsecsElapsed());
        if (int(times.size()) == Samples + 1)
            loop.quit();
    });
    rig.link.setMonitorMode(MonitorMode::MonitorTime);
    rig.time.setSampleCount(Samples);
    rig.time.setMode(TimeScan::Mode::Repeat);
    rig.time.setInterval(IntervalMs);
    clock.start();
    rig.time.start(QStringLiteral("5"));
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    rig.time.stop();
    return intervalsMs(times);
}

} // namespace

int runBench(int argc, char *argv[])
{
    const int sweeps = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    Rig rig(dir);

    std::vector<double> runs;
    for (int i = 0; i < sweeps; ++i)
        runs.push_back(sweepSeconds(rig));
    reportSweeps("sweep", runs);
    return reportIntervals(sampleIntervalsMs(rig), IntervalMs) ? 0 : 1;
}
