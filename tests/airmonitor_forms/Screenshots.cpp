// Takes the pictures of the Air monitor charts shown in the README: the real page on a real
// display (run under Xvfb), both charts in the flat and the 3-D view, each with a marker.
// Usage: airmonitor_screenshots <output folder>

#include "airmonitor/forms/AirMonitorNames.h"
#include "airmonitor/forms/AirMonitorPage.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace {

// A band with a quiet noise floor, two busy channels and their neighbours.
int channelLevel(int channel, QRandomGenerator &random)
{
    const int noise = -122 + int(random.bounded(9));
    const int busy = std::max(0, 12 - 4 * std::min(std::abs(channel - 17), std::abs(channel - 44)));
    return noise + busy * 3;
}

// A channel that bursts every few seconds.
int sampleLevel(int sample, QRandomGenerator &random)
{
    const bool burst = (sample / 18) % 4 == 1;
    return (burst ? -92 : -121) + int(random.bounded(burst ? 8 : 7));
}

void fillFreqChart(AirMonitorPage &page, const CHPlan &plan)
{
    QRandomGenerator random(7);
    for (int ch = plan.CurrentModel.MinCh; ch <= plan.CurrentModel.MaxCh; ++ch) {
        const int level = channelLevel(ch, random);
        page.showPeak(ch, level + 4 + int(random.bounded(6)));
        page.showLevel(ch, level);
    }
}

void fillTimeChart(AirMonitorPage &page, int samples)
{
    QRandomGenerator random(11);
    for (int i = 1; i <= samples; ++i)
        page.showSample(i, sampleLevel(i, random));
}

bool save(QWidget *chart, const QString &path)
{
    QTest::qWait(50);
    return chart->grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    CHPlan plan;
    plan.SetModelList(QStringLiteral("All"));
    plan.LoadModel(1);
    AirMonitorPage page;
    page.initialiseCharts();
    page.setColor(GraphColours());
    page.SetupFreqChart(plan);
    page.SetupTimeChart(plan);
    page.PageControl2()
        ->findChild<QWidget *>(AirMonitorNames::SampleCount)
        ->setProperty("value", 120);
    fillFreqChart(page, plan);
    fillTimeChart(page, 120);
    page.resize(1020, 560);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 1;

    page.Series1Click(17);
    page.writeMemo(ModelTable()[1].Name, QStringLiteral("site-a"),
                   QStringLiteral("2026/12/16 10:00"), QStringLiteral("roof antenna, north side"));
    bool ok = save(page.Chart1(), folder + QStringLiteral("/airmonitor-freq-2d.png"));
    page.N3D1Click();
    ok = save(page.Chart1(), folder + QStringLiteral("/airmonitor-freq-3d.png")) && ok;
    // The marker on a peak bar, which stands behind the level bars in the depth.
    page.Series3Click(44);
    ok = save(page.Chart1(), folder + QStringLiteral("/airmonitor-freq-3d-peak.png")) && ok;
    page.Normal1Click();

    page.PageControl2()->setCurrentIndex(1);
    page.AreaSeries1Click(30);
    page.writeMemo(ModelTable()[1].Name, QStringLiteral("site-a"),
                   QStringLiteral("2026/12/16 10:05"), QStringLiteral("channel 0, burst traffic"));
    ok = save(page.Chart2(), folder + QStringLiteral("/airmonitor-time-2d.png")) && ok;
    page.N3D1Click();
    ok = save(page.Chart2(), folder + QStringLiteral("/airmonitor-time-3d.png")) && ok;
    return ok ? 0 : 1;
}
