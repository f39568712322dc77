#include "ReplyStream.h"

#include "link/ModuleLink.h"
#include "link/SerialPort.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype StreamBytes = 1 << 20;
constexpr qsizetype DriverChunk = 256; // what the port driver hands over at a time

// Bytes per second through ring, parser and dispatch, fed and pumped as the program does.
void IdlePumpOverReplyStream(benchmark::State &state)
{
    static const QByteArray stream = recordedReplyStream(StreamBytes);
    SerialPort port;
    ModuleLink link(port);
    int replies = 0;
    QObject::connect(&link, &ModuleLink::valueShown, [&] { ++replies; });
    for (auto _ : state) {
        for (qsizetype offset = 0; offset < stream.size(); offset += DriverChunk) {
            link.receive(stream.mid(offset, DriverChunk));
            while (link.ring().Count() > 0)
                link.IdlePump();
        }
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.counters["replies"] = benchmark::Counter(replies, benchmark::Counter::kIsRate);
}
BENCHMARK(IdlePumpOverReplyStream)->Unit(benchmark::kMillisecond);

} // namespace
