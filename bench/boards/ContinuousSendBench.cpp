/*
 * Runs the whole program against the simulator, lets the continuous-send button repeat its frames
 * for ten seconds and prints how far apart they reached the module. The timing comes from the
 * simulator's log alone: it is emptied just before the click, frameStarts reduces it to one time
 * per frame, and the differences of neighbouring times are the gaps. The program has to be
 * connected and its send queue empty before this begins.
 */
#include "BenchMain.h"
#include "BenchProgram.h"
#include "boards/forms/Out8BoardForm.h"
#include "sim/Simulator.h"
#include "widgets/SwitchButton.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

using namespace std::chrono;

constexpr int RunSeconds = 10;

// Start times of the frames the module took on the line, one per read that begins a frame.
std::vector<zq7sim::Clock::time_point> frameStarts(const std::vector<zq7sim::LogEntry> &log)
{
    std::vector<zq7sim::Clock::time_point> starts;
    for (const auto &entry : log) {
        // A read that holds two frames counts once, so merged frames appear as one longer gap.
        if (entry.direction == zq7sim::Direction::ModuleIn && entry.bytes.startsWith("@DT04"))
            starts.push_back(entry.time);
    }
    return starts;
}

} // namespace

int runBench(int, char *[])
{
    BenchProgram program;
    if (!program.start() ||
        !runUntil([&] { return program.link().TxCount() == 0 && program.link().TxReady(); })) {
        return 1;
    }
    zq7sim::Simulator &sim = *program.sim;
    TOut8BoardForm &window = *program.windows->Out8BoardForm;

    window.show();
    auto *toggle = window.findChild<SwitchButton *>("ContinuousButton");
    sim.clearLog();
    toggle->click();
    QEventLoop running;
    QTimer::singleShot(seconds(RunSeconds), &running, &QEventLoop::quit);
    running.exec();
    toggle->click();

    const auto starts = frameStarts(sim.log());
    // n starts give n - 1 gaps, and the median and extremes below need at least one.
    if (starts.size() < 2) {
        std::fprintf(stderr, "fewer than two frames on the line\n");
        return 1;
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(duration<double, std::milli>(starts[i] - starts[i - 1]).count());
    const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / double(gaps.size());
    // With an even count the median printed is the upper middle gap, index 2 of 4.
    std::sort(gaps.begin(), gaps.end());
    std::printf("continuous sending, %d s: %zu frames, interval mean %.2f ms, median %.2f ms, "
                "min %.2f ms, max %.2f ms (timer %d ms)\n",
                RunSeconds, starts.size(), mean, gaps[gaps.size() / 2], gaps.front(), gaps.back(),
                TOut8BoardForm::ContinuousIntervalMs);
    program.portButton()->click();
    return 0;
}
