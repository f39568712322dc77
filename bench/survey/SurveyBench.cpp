// The survey window with a full day of history (86,400 sweeps of a 64-channel band): one more
// sweep taken and the whole window repainted, against the waterfall image drawn from nothing
// out of the same history.

#include "MeasurementRig.h"
#include "airmonitor/survey/SurveyRecorder.h"
#include "airmonitor/survey/forms/SurveyWindow.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Channels = 64;
constexpr int DayOfSweeps = 24 * 60 * 60;

// A data response of the destination station: noise with a busy channel here and there.
QByteArray sweepPayload(QRandomGenerator &random)
{
    QByteArray payload;
    for (int c = 0; c < Channels; ++c) {
        const int level = (c % 9 == 4 && random.bounded(3) == 0 ? 75 : 112) + random.bounded(10);
        payload += QByteArray::number(level, 16).toUpper().rightJustified(2, '0');
    }
    return payload;
}

struct SurveyOfADay : MeasurementRig
{
    SurveyWindow window{freq, data, plan};
    QRandomGenerator random{7};
    QList<QByteArray> payloads;

    SurveyOfADay()
    {
        for (int i = 0; i < 64; ++i)
            payloads << sweepPayload(random);
        freq.OnScanData(payloads[0]);
        {
            // The window is not told of these; it learns of the day with the next sweep.
            const QSignalBlocker quiet(&window.recorder());
            for (int i = 1; i < DayOfSweeps; ++i)
                freq.OnScanData(payloads[i % payloads.size()]);
        }
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
};

SurveyOfADay &survey()
{
    static const auto day = std::make_unique<SurveyOfADay>();
    return *day;
}

void BM_AddSweepAndRepaintWindow(benchmark::State &state)
{
    SurveyOfADay &day = survey();
    int next = 0;
    for (auto _ : state) {
        day.freq.OnScanData(day.payloads[next++ % day.payloads.size()]);
        day.window.repaint();
    }
    state.counters["history_rows"] = day.window.survey().history().rowCount();
    state.counters["history_MiB"] =
        double(day.window.survey().history().memoryBytes()) / (1024.0 * 1024.0);
}

void BM_WaterfallScrollIn(benchmark::State &state)
{
    SurveyOfADay &day = survey();
    WaterfallImage image(day.window.waterfall().rows());
    image.redraw(day.window.survey().history());
    for (auto _ : state) {
        image.scrollIn(day.window.survey().history());
        benchmark::DoNotOptimize(image.image().constBits());
    }
}

void BM_WaterfallFullRedraw(benchmark::State &state)
{
    SurveyOfADay &day = survey();
    WaterfallImage image(day.window.waterfall().rows());
    for (auto _ : state) {
        image.redraw(day.window.survey().history());
        benchmark::DoNotOptimize(image.image().constBits());
    }
}

// The same sweep and repaint, with the waterfall drawn from nothing instead of scrolled.
void BM_AddSweepFullRedrawAndRepaintWindow(benchmark::State &state)
{
    SurveyOfADay &day = survey();
    WaterfallImage image(day.window.waterfall().rows());
    int next = 0;
    for (auto _ : state) {
        day.freq.OnScanData(day.payloads[next++ % day.payloads.size()]);
        image.redraw(day.window.survey().history());
        day.window.repaint();
    }
}

} // namespace

BENCHMARK(BM_AddSweepAndRepaintWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddSweepFullRedrawAndRepaintWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterfallScrollIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaterfallFullRedraw)->Unit(benchmark::kMicrosecond);
