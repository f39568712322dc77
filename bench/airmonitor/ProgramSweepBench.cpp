// Times the Air monitor's measurements in the whole program as the user runs them: the main
// window on the Air monitor page, its Start switches clicked, zq7sim paced at 19200 baud as the
// module on a pseudo-terminal.
#include "BenchMain.h"
#include "BenchProgram.h"
#include "TimingReport.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/TimeScan.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "shell/forms/PageControl.h"
#include "widgets/SwitchButton.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace BenchSweep;
constexpr int Samples = 100;
constexpr int IntervalMs = 100;

AirMonitorPage &page(BenchProgram &program)
{
    return program.windows->MainForm.airMonitorPage();
}

// Seconds from the click on "スタート" until the last channel of the sweep is drawn.
double sweepSeconds(BenchProgram &program)
{
    FreqScan &scan = program.windows->session.freq();
    SwitchButton *start = page(program).freqControls().AbColBitBtn15;
    QElapsedTimer clock;
    double seconds = 0;
    bool started = false; // the start itself draws the previous sweep's bars at the floor
    const auto done = QObject::connect(&scan, &FreqScan::levelShown, [&](int channel, int) {
        if (started && channel == Channels - 1 && seconds == 0)
            seconds = clock.nsecsElapsed() / 1e9;
    });
    clock.start();
    start->click();
    started = true;
    runUntil([&] { return seconds > 0; }, 10000);
    QObject::disconnect(done);
    start->click();
    // The reply to the request in flight arrives before the next run.
    runUntil([&] { return program.link().TxReady() && program.link().TxCount() == 0; });
    return seconds;
}

std::vector<double> sampleIntervalsMs(BenchProgram &program)
{
    TimeControls &controls = page(program).timeControls();
    page(program).PageControl2()->setCurrentIndex(1);
    controls.AbNumSpin3->setValue(Samples);
    controls.AbNumSpin2->setValue(IntervalMs);
    std::vector<long long> times;
    QElapsedTimer clock;
    const auto shown =
        QObject::connect(&program.windows->session.time(), &TimeScan::sampleNumberShown,
                         [&](int) { times.push_back(clock.nsecsElapsed()); });
    clock.start();
    controls.AbColBitBtn1->click();
    runUntil([&] { return int(times.size()) > Samples; }, 30000);
    controls.AbColBitBtn1->click();
    QObject::disconnect(shown);
    return intervalsMs(times);
}

} // namespace

int runBench(int argc, char *argv[])
{
    const int sweeps = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    zq7sim::Options options;
    options.baud = Baud;
    BenchProgram program;
    if (!program.start(options, Model434MHz))
        return 1;
    program.windows->MainForm.pageControl().setCurrentIndex(PageControl::AirMonitorIndex);
    runUntil([&] { return program.link().TxReady() && program.link().TxCount() == 0; });

    std::vector<double> runs;
    for (int i = 0; i < sweeps; ++i)
        runs.push_back(sweepSeconds(program));
    reportSweeps("whole program, sweep", runs);
    return reportIntervals(sampleIntervalsMs(program), IntervalMs) ? 0 : 1;
}
