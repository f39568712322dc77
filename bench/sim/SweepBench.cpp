// The 64-channel "@CH"/"@RA" sweep of the frequency scan against a module paced at 19200 baud,
// driven by a raw client. The wire time is 28 bytes per channel (7 + 8 + 5 + 8) at 10 bits a
// byte; the counter wire_ratio is the measured time over that. sim_ratio counts only the
// simulator's part, from reading each command to writing the last byte of its answer, and so
// leaves out how long the pseudo-terminal and a busy machine take to carry bytes across.
#include "sim/RawClient.h"
#include "sim/Simulator.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

constexpr int baud = 19200;
constexpr int channels = 64;
constexpr int bytesPerChannel = 28;

double simulatorSeconds(const std::vector<zq7sim::LogEntry> &log)
{
    double total = 0;
    zq7sim::Clock::time_point commandRead{};
    zq7sim::Clock::time_point lastAnswer{};
    for (const zq7sim::LogEntry &entry : log) {
        if (entry.direction == zq7sim::Direction::ModuleIn) {
            if (lastAnswer > commandRead)
                total += std::chrono::duration<double>(lastAnswer - commandRead).count();
            commandRead = entry.time;
        } else if (entry.direction == zq7sim::Direction::ModuleOut) {
            lastAnswer = entry.time;
        }
    }
    if (lastAnswer > commandRead)
        total += std::chrono::duration<double>(lastAnswer - commandRead).count();
    return total;
}

void sweep(zq7sim::RawClient &client)
{
    for (int channel = 0; channel < channels; ++channel) {
        const QByteArray ch = QByteArray::number(channel, 16).toUpper().rightJustified(2, '0');
        if (client.ask("@CH" + ch) != "*CH=" + ch + "\r\n" || client.ask("@RA").size() != 8)
            throw std::runtime_error("unexpected answer");
    }
}

// state.range(0) is the line speed; 0 runs unpaced and shows the round-trip overhead alone.
void BM_Sweep64(benchmark::State &state)
{
    QTemporaryDir dir;
    zq7sim::Options options;
    options.linkPath = dir.filePath("ttyZQ7");
    options.baud = static_cast<int>(state.range(0));
    zq7sim::Simulator sim(options);
    if (!sim.start()) {
        state.SkipWithError("simulator did not start");
        return;
    }
    zq7sim::RawClient client(sim.linkPath());
    const double wireSeconds =
        options.baud > 0 ? double(channels * bytesPerChannel * 10) / options.baud : 0;
    double total = 0;
    double simulatorTotal = 0;
    for (auto _ : state) {
        sim.clearLog();
        const auto begin = std::chrono::steady_clock::now();
        sweep(client);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
        simulatorTotal += simulatorSeconds(sim.log());
    }
    if (wireSeconds > 0) {
        state.counters["wire_s"] = wireSeconds;
        state.counters["wire_ratio"] = total / state.iterations() / wireSeconds;
        state.counters["sim_ratio"] = simulatorTotal / state.iterations() / wireSeconds;
    }
}

} // namespace

BENCHMARK(BM_Sweep64)
    ->Arg(baud)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
