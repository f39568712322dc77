// The 64-channel "@CH"/"@RA" sweep of the frequency scan against a module paced at 19200 baud,
// driven by a raw client. The wire time is 28 bytes per channel (7 + 8 + 5 + 8) at 10 bits a
// byte; the counter wire_ratio is the measured time over that.
#include "sim/RawClient.h"
#include "sim/Simulator.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int baud = 19200;
constexpr int channels = 64;
constexpr int bytesPerChannel = 28;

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
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        sweep(client);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
    }
    if (wireSeconds > 0) {
        state.counters["wire_s"] = wireSeconds;
        state.counters["wire_ratio"] = total / state.iterations() / wireSeconds;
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
