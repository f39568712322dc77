/*
 * Measures how soon the program sends its next line after a reply, and how much processor time it
 * uses while idle. The gaps come from the simulator's log over many rounds; the idle figures are
 * differences of CPU clocks read around a waiting event loop. The port is closed only after both.
 */
#include "BenchMain.h"
#include "BenchProgram.h"
#include "sim/Simulator.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace std::chrono;

constexpr int Rounds = 100;
constexpr int IdleSeconds = 10;

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// From the last byte of each reply to the first byte of the line the program sends next.
void collectGaps(const std::vector<zq7sim::LogEntry> &log, std::vector<double> &gaps)
{
    std::optional<zq7sim::Clock::time_point> replyEnd;
    for (const auto &entry : log) {
        // An entry that holds only the first part of a reply lacks the CR LF and starts no gap.
        if (entry.direction == zq7sim::Direction::ModuleOut && entry.bytes.endsWith("\r\n")) {
            replyEnd = entry.time;
        } else if (entry.direction == zq7sim::Direction::ModuleIn && replyEnd) {
            gaps.push_back(duration<double, std::micro>(entry.time - *replyEnd).count());
            // One reply gives at most one gap, even if the next line arrives in several entries.
            replyEnd.reset();
        }
    }
}

} // namespace

int runBench(int, char *[])
{
    BenchProgram program;
    if (!program.start())
        return 1;
    zq7sim::Simulator &sim = *program.sim;
    ModuleLink &link = program.link();

    std::vector<double> gaps;
    for (int round = 0; round < Rounds; ++round) {
        // Starting each round with an empty log keeps the pause between rounds out of the gaps.
        sim.clearLog();
        link.markTxReady();
        link.CommandOut(8, "@RA", "@RA", "@RA", "@RA", "@RA", "@RA", "@RA", "@RA");
        runUntil([&] { return link.TxCount() == 0 && link.TxReady(); });
        collectGaps(sim.log(), gaps);
    }
    std::sort(gaps.begin(), gaps.end());
    // With 700 gaps these are the sorted entries 350 and 630.
    std::printf("reply to next line: median %.0f us, 90th percentile %.0f us over %zu gaps\n",
                gaps[gaps.size() / 2], gaps[gaps.size() * 9 / 10], gaps.size());

    const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    // A running event loop, unlike a sleep, lets the program's own timers and notifiers fire and
    // be counted.
    QEventLoop idle;
    QTimer::singleShot(seconds(IdleSeconds), &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("idle %d s with the port open: GUI thread %.3f s, whole process %.3f s CPU\n",
                IdleSeconds, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore,
                cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore);

    program.portButton()->click();
    return 0;
}
