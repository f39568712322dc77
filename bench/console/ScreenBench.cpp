// 1 MB of module replies arriving in 64-byte chunks, each chunk followed by one turn of the event
// loop as between two serial reads. The reference is a bare QPlainTextEdit inserting each chunk
// at its caret; the ratio of the two rates is the figure of interest.

#include "console/forms/ConsoleScreen.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

constexpr int StreamBytes = 1 << 20;
constexpr int ChunkBytes = 64;

QStringList receivedChunks()
{
    QString stream;
    for (int i = 0; stream.size() < StreamBytes; ++i)
        stream += QStringLiteral("*RA=%1\r\n*CH=%2\r\n>Noise level: -%3 dBm\r\n")
                      .arg(i % 256, 2, 16, QLatin1Char('0'))
                      .arg(i % 80, 2, 16, QLatin1Char('0'))
                      .arg(60 + i % 80)
                      .toUpper();
    stream.truncate(StreamBytes);
    QStringList chunks;
    for (qsizetype at = 0; at < stream.size(); at += ChunkBytes)
        chunks << stream.mid(at, ChunkBytes);
    return chunks;
}

const QStringList &chunks()
{
    static const QStringList all = receivedChunks();
    return all;
}

template <typename Screen, typename Append>
void appendStream(benchmark::State &state, Screen &screen, Append append)
{
    screen.resize(490, 330);
    screen.show();
    for (auto _ : state) {
        screen.clear();
        for (const QString &chunk : chunks()) {
            append(chunk);
            QCoreApplication::processEvents();
        }
    }
    state.SetBytesProcessed(state.iterations() * StreamBytes);
}

void ConsoleScreenText(benchmark::State &state)
{
    ConsoleScreen screen;
    appendStream(state, screen,
                 [&](const QString &chunk) { screen.ScreenAppend(chunk, ScreenSource::Received); });
    screen.flushOutput();
}

void ConsoleScreenHex(benchmark::State &state)
{
    ConsoleScreen screen;
    screen.setHexMode(true);
    appendStream(state, screen,
                 [&](const QString &chunk) { screen.ScreenAppend(chunk, ScreenSource::Received); });
    screen.flushOutput();
}

void BarePlainTextEdit(benchmark::State &state)
{
    QPlainTextEdit screen;
    appendStream(state, screen, [&](const QString &chunk) { screen.insertPlainText(chunk); });
}

BENCHMARK(ConsoleScreenText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ConsoleScreenHex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BarePlainTextEdit)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
