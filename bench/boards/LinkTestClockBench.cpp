#include "BenchMain.h"
#include "BenchProgram.h"
#include "linktest/forms/LinkTestWindow.h"
#include "sim/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

using namespace std::chrono;

constexpr int IntervalMs = 100;
constexpr int Polls = 300;

// When each poll reached the module, as the simulator logged the reads of the line; a read
// that holds the start of two polls (a stalled program writing late) counts both.
std::vector<zq7sim::Clock::time_point> pollStarts(const std::vector<zq7sim::LogEntry> &log)
{
    std::vector<zq7sim::Clock::time_point> starts;
    for (const auto &entry : log) {
        if (entry.direction != zq7sim::Direction::ModuleIn)
            continue;
        for (qsizetype i = 0; i < entry.bytes.count("@DT03"); ++i)
            starts.push_back(entry.time);
    }
    return starts;
}

} // namespace

// The link test's poll clock at 100 ms in the whole program against the simulator, the board
// answering every poll 30 ms +- 10 ms later on a 19200 baud line: the interval between polls on
// the line, against the limits of a mean within 2 % and a worst under 1.5 intervals.
int runBench(int, char *[])
{
    zq7sim::Options options;
    options.baud = 19200;
    options.radio = {1.0, milliseconds(30), milliseconds(10)};
    BenchProgram program;
    if (!program.start(options) ||
        !runUntil([&] { return program.link().TxCount() == 0 && program.link().TxReady(); }))
        return 1;
    zq7sim::Simulator &sim = *program.sim;
    LinkTestWindow &window = *program.windows->LinkTestForm;
    window.show();
    LinkTestSettings settings;
    settings.id = CommunicationId::fromFieldValue(sim.inputBoard().id);
    settings.intervalMs = IntervalMs;
    settings.answerWindowMs = IntervalMs;
    settings.count = Polls;
    sim.clearLog();
    window.test().start(settings);
    if (!runUntil([&] { return !window.test().isRunning(); }, Polls * IntervalMs * 2))
        return 1;

    const auto starts = pollStarts(sim.log());
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(duration<double, std::milli>(starts[i] - starts[i - 1]).count());
    if (gaps.empty())
        return 1;
    const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / double(gaps.size());
    std::sort(gaps.begin(), gaps.end());
    const bool meanHolds = std::abs(mean - IntervalMs) <= 0.02 * IntervalMs;
    const bool worstHolds = gaps.back() < 1.5 * IntervalMs;
    std::printf("link-test poll clock, %d ms: %zu polls, interval mean %.2f ms, median %.2f ms, "
                "min %.2f ms, max %.2f ms; mean within 2 %%: %s, worst under 1.5 x: %s; "
                "answered %d\n",
                IntervalMs, starts.size(), mean, gaps[gaps.size() / 2], gaps.front(), gaps.back(),
                meanHolds ? "yes" : "no", worstHolds ? "yes" : "no",
                window.test().figures().answered);
    program.portButton()->click();
    return meanHolds && worstHolds ? 0 : 1;
}
