// Full repaint of the two Air monitor charts at 850 x 420 into an image, against the same data
// drawn by Qt Charts (QAreaSeries / QBarSeries) into an image of the same size.

#include "airmonitor/forms/AirMonitorNames.h"
#include "airmonitor/forms/AirMonitorPage.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QValueAxis>

#include <benchmark/benchmark.h>

namespace {

// Sample numbers run from 0 to 5000, both ends included, which matches the sample count of 5000
// set on the page and the peer's axis end of Samples - 1.
constexpr int Samples = 5001;
constexpr int Channels = 80;
const QSize ImageSize(850, 420);

// Noise around -115 dBm with bursts that cross the -100 threshold.
QList<int> sampleLevels()
{
    // The fixed seed returns the same levels on each call, so our chart and the Qt Charts one draw
    // identical data.
    QRandomGenerator random(3);
    QList<int> levels;
    // Blocks of 40 samples repeat every 200: samples 80 to 119 give 2 and lie between -95 and -86,
    // above the threshold, while the other four blocks stay between -118 and -109.
    for (int i = 0; i < Samples; ++i)
        levels << ((i / 40) % 5 == 2 ? -95 : -118) + int(random.bounded(10));
    return levels;
}

QList<int> channelLevels()
{
    QRandomGenerator random(5);
    QList<int> levels;
    // Levels fall between -125 and -86; the peaks drawn 6 above them reach -80 at most, so the
    // bars stay inside the peer's -140 to -60 axis.
    for (int ch = 0; ch < Channels; ++ch)
        levels << -125 + int(random.bounded(40));
    return levels;
}

// Fills the page once in its constructor, which the benchmarks run before their timed loop, so
// loading the data is not part of the figures.
struct OwnCharts
{
    CHPlan plan;
    AirMonitorPage page;
    OwnCharts()
    {
        plan.SetModelList(QStringLiteral("All"));
        plan.LoadModel(0);
        page.initialiseCharts();
        page.setColor(GraphColours());
        page.findChild<QSpinBox *>(AirMonitorNames::SampleCount)->setValue(5000);
        page.Chart1()->model().setBottomMinimum(0);
        page.Chart1()->model().setBottomMaximum(Channels - 1);
        page.Chart2()->model().setBottomMinimum(0);
        const QList<int> samples = sampleLevels();
        for (int i = 0; i < Samples; ++i)
            page.showSample(i, samples[i]);
        const QList<int> levels = channelLevels();
        for (int ch = 0; ch < Channels; ++ch) {
            page.showPeak(ch, levels[ch] + 6);
            page.showLevel(ch, levels[ch]);
        }
        page.Series1Click(30);
    }
};

// What changes before each drawing: nothing (the drawn frame is kept and only points and
// overlay are drawn, as after new levels), a title line (the scales beneath it are kept), or
// the bottom axis (everything is drawn from nothing).
enum Change
{
    // The values must stay consecutive from NoChange to NewAxis, because DenseRange passes them as
    // plain numbers and repaint compares them with range(0).
    NoChange,
    NewTitle,
    NewAxis
};

// Draws into one reused image, so no allocation of the target is timed. The setter calls are
// inside the loop and count towards the result.
void repaint(benchmark::State &state, ChartView *chart)
{
    QImage image(ImageSize, QImage::Format_RGB32);
    ChartModel &model = chart->model();
    // The title and the axis maximum are read once and written back unchanged, so the picture is
    // the same in all three cases and only the amount of redrawing differs.
    const QString title = model.titleLines()[2];
    const double bottomMaximum = model.bottomAxis().range.max;
    for (auto _ : state) {
        if (state.range(0) == NewTitle)
            model.setTitleLine(2, title);
        else if (state.range(0) == NewAxis)
            model.setBottomMaximum(bottomMaximum);
        QPainter painter(&image);
        chart->render(painter, image.rect());
        painter.end();
        // Handing the pixels to the benchmark library keeps the drawing from being treated as
        // unused work; constBits reads them without detaching the image.
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_OwnChart2_5001Samples(benchmark::State &state)
{
    OwnCharts charts;
    repaint(state, charts.page.Chart2());
}

void BM_OwnChart1_80Bars(benchmark::State &state)
{
    OwnCharts charts;
    repaint(state, charts.page.Chart1());
}

// The same look as far as Qt Charts offers it: titles, fixed axes, no legend, a gradient.
QChart *peerChart(QGraphicsScene &scene)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("< Air monitor >   Model name:\nUser Memo:\n     Freq.:"));
    chart->legend()->hide();
    QLinearGradient gradient(0, 0, 0, ImageSize.height());
    gradient.setColorAt(0, QColor(0xD2, 0xCC, 0xC4));
    gradient.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(gradient);
    // Animated series would be caught in intermediate states by the first drawings.
    chart->setAnimationOptions(QChart::NoAnimation);
    // No QChartView sizes the chart here, so it gets the image's size by hand and renderPeer can
    // map scene to image one to one.
    chart->setGeometry(QRectF(QPointF(0, 0), ImageSize));
    scene.addItem(chart);
    return chart;
}

// The series must already be in the chart, and the axes are added to it before the series is
// attached, since attachAxis fails for an axis the chart does not hold.
void attachAxes(QChart *chart, QAbstractSeries *series, double maxX)
{
    auto *x = new QValueAxis;
    x->setRange(0, maxX);
    auto *y = new QValueAxis;
    y->setRange(-140, -60);
    // Nine ticks over 80 dB put a label every 10 dB, and four minor ticks between two of them mark
    // every 2 dB.
    y->setTickCount(9);
    y->setMinorTickCount(4);
    y->setTitleText(QStringLiteral("受信ﾚﾍﾞﾙ[dBm]"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

void renderPeer(benchmark::State &state, QGraphicsScene &scene)
{
    QImage image(ImageSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), ImageSize));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_QtCharts_Area5001Samples(benchmark::State &state)
{
    QGraphicsScene scene;
    QChart *chart = peerChart(scene);
    auto *upper = new QLineSeries;
    auto *lower = new QLineSeries;
    const QList<int> samples = sampleLevels();
    for (int i = 0; i < Samples; ++i) {
        upper->append(i, samples[i]);
        // The lower edge lies on the axis minimum, so the area is filled down to the bottom of the
        // plot.
        lower->append(i, -140);
    }
    auto *area = new QAreaSeries(upper, lower);
    area->setBrush(QColor(0xA6, 0xCA, 0xF0));
    area->setPen(Qt::NoPen);
    chart->addSeries(area);
    attachAxes(chart, area, Samples - 1);
    renderPeer(state, scene);
}

void BM_QtCharts_Bar80Channels(benchmark::State &state)
{
    QGraphicsScene scene;
    QChart *chart = peerChart(scene);
    auto *peaks = new QBarSet(QStringLiteral("peak"));
    auto *levels = new QBarSet(QStringLiteral("level"));
    for (int level : channelLevels()) {
        *peaks << level + 6;
        *levels << level;
    }
    auto *series = new QBarSeries;
    series->append(peaks);
    series->append(levels);
    chart->addSeries(series);
    attachAxes(chart, series, Channels - 1);
    renderPeer(state, scene);
}

} // namespace

BENCHMARK(BM_OwnChart2_5001Samples)
    ->ArgName("change")
    ->DenseRange(NoChange, NewAxis)
    ->Unit(benchmark::kMillisecond);
// The peer has no change argument: its scene stays as it is between drawings.
BENCHMARK(BM_QtCharts_Area5001Samples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnChart1_80Bars)
    ->ArgName("change")
    ->DenseRange(NoChange, NewAxis)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtCharts_Bar80Channels)->Unit(benchmark::kMillisecond);
