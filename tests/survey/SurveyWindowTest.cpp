#include "airmonitor/survey/forms/SurveyWindow.h"
#include "MeasurementRig.h"
#include "RecordingUi.h"
#include "airmonitor/forms/ChartView.h"
#include "airmonitor/survey/SurveyRecorder.h"
#include "airmonitor/survey/forms/SurveyCharts.h"
#include "airmonitor/survey/forms/WaterfallScale.h"
#include "platform/TextEncoding.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The survey window fed by the frequency sweep of the destination station: each data response
// is one complete sweep of a 434 MHz model (channels 0 to 63), at one sweep a second.
class SurveyWindowTest : public testing::Test, protected MeasurementRig
{
protected:
    void SetUp() override
    {
        // The recorder reads the test's counter instead of the system time; without this the start
        // and duration texts could not be compared with fixed values.
        window.recorder().setClock([this] { return clockMs; });
        window.setThreshold(-100);
        window.show();
        // The tests on geometry and rendered pixels need a window that is really on screen and
        // laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { Dialogs::setSaveFileAnswer({}); }

    // One sweep: channel c at level(c); the module sends -level as two hex digits.
    void sweep(const std::function<int(int)> &level)
    {
        // Two digits per channel with no separators, so a level must lie between 0 and -255: -70
        // becomes 46 and -140 becomes 8C. A third digit would shift all channels after it.
        QByteArray payload;
        for (int c = 0; c <= 63; ++c)
            payload += QByteArray::number(-level(c), 16).toUpper().rightJustified(2, '0');
        freq.OnScanData(payload);
        // The clock moves on after the response, so the first sweep carries the start time itself
        // and sweep k is k seconds later.
        clockMs += 1000;
    }
    // Channels 10 and 20 busy in every other sweep; channel c otherwise at -140 + c / 2.
    static int busyPattern(int channel, int sweep)
    {
        if ((channel == 10 || channel == 20) && sweep % 2 == 0)
            return -70;
        // Integer division gives neighbours the same level: channels 0 and 1 have -140, 2 and 3
        // have -139, and channel 63 has -109.
        return -140 + channel / 2;
    }
    void sweeps(int count)
    {
        // k begins at 0 in each call, so the first sweep of a call has channels 10 and 20 busy.
        for (int k = 0; k < count; ++k)
            sweep([&](int c) { return busyPattern(c, k); });
    }

    QString fact(const char *name) { return window.findChild<QLabel *>(name)->text(); }
    QString cell(QTableWidget *table, int row, int column)
    {
        // A cell without an item reads as an empty text, the same as a cell with nothing in it.
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    }
    void click(const char *button)
    {
        QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    }
    // Sets the path the next file dialogs return and collects their requests in order. The answer
    // stays in force until it is replaced, and TearDown removes it because it refers to this
    // fixture.
    QString saveAnswer(const QString &path)
    {
        Dialogs::setSaveFileAnswer([this, path](const Dialogs::FileRequest &request) {
            requests << request;
            return path;
        });
        return path;
    }

    RecordingUi ui;
    QTemporaryDir dir;
    SurveyWindow window{freq, data, plan};
    // Initialised after the window, so the clock that reads it may be installed only once the
    // fixture is complete, as SetUp does.
    qint64 clockMs = 1'765'000'000'000;
    QList<Dialogs::FileRequest> requests;
};

TEST_F(SurveyWindowTest, ShowsTheFactsOfTheSurvey)
{
    freq.selectSource(FreqScan::Source::Destination);
    sweeps(3);
    EXPECT_EQ(window.windowTitle(), "ﾁｬﾝﾈﾙ調査");
    EXPECT_EQ(fact("StartText"), surveyTimeText(1'765'000'000'000).left(19));
    // Three sweeps at 0, 1 and 2 seconds span two seconds: the duration counts from the first to
    // the last sweep, not the sweeps themselves.
    EXPECT_EQ(fact("DurationText"), "0:00:02  (開始から最後のｽｲｰﾌﾟまで)");
    EXPECT_EQ(fact("SweepsText"), "3");
    EXPECT_EQ(fact("ModelText"), "ZQ7-TPQ    434MHz");
    EXPECT_EQ(fact("SourceText"), "目的局");
    EXPECT_EQ(fact("ThresholdText"), "-100 dBm");
    EXPECT_EQ(window.waterfallChart()->model().titleLines()[2], "ｽｲｰﾌﾟ数: 3   測定局: 目的局");
}

TEST_F(SurveyWindowTest, TablesAndBarsShowEveryChannelAndTheQuietest)
{
    sweeps(4);
    QTableWidget *table = window.channelTable();
    ASSERT_EQ(table->rowCount(), 64);
    EXPECT_EQ(cell(table, 10, 0), "10");
    EXPECT_EQ(cell(table, 10, 1), "433.450");
    // Channel 10 has -70 in sweeps 0 and 2 and -135 in sweeps 1 and 3: 2 of 4 is 50 %, and the
    // mean is (-140 - 270) / 4 = -102.5. The nearest rank for 90 % of four levels is the fourth,
    // so the percentile equals the maximum, -70.
    EXPECT_EQ(cell(table, 10, 2), "50.0");
    EXPECT_EQ(cell(table, 10, 3), "-102.5");
    EXPECT_EQ(cell(table, 10, 4), "-70");
    EXPECT_EQ(cell(table, 10, 5), "-70");
    EXPECT_EQ(cell(table, 11, 2), "0.0");

    // Occupancy 0 everywhere else: the lowest 90th percentiles are channels 0 and 1 (-140),
    // then 2 and 3 (-139), then 4.
    QTableWidget *quiet = window.quietTable();
    for (int rank = 0; rank < 5; ++rank) {
        EXPECT_EQ(cell(quiet, rank, 0), QString::number(rank + 1));
        EXPECT_EQ(cell(quiet, rank, 1), QString::number(rank));
        EXPECT_EQ(cell(quiet, rank, 2), plan.ChannelFreqText(rank));
    }
    EXPECT_EQ(cell(quiet, 4, 4), "-138");

    const ChartModel &occupancy = window.occupancyChart()->model();
    EXPECT_EQ(occupancy.series(SurveyCharts::OccupancySeries).points[20].value, 50);
    // Channel 0 ranks among the quietest and channel 10 is busy, so their bars must differ in
    // colour.
    EXPECT_NE(occupancy.series(0).colourOf(0), occupancy.series(0).colourOf(10));
    const ChartModel &levels = window.levelChart()->model();
    EXPECT_EQ(levels.series(SurveyCharts::MaximumSeries).points[20].value, -70);
    // Channel 20 alternates between -70 and -130, which gives a mean of -100.
    EXPECT_EQ(levels.series(SurveyCharts::MeanSeries).points[20].value, -100);
    EXPECT_EQ(levels.bottomAxis().range, (AxisRange{0, 63}));
}

TEST_F(SurveyWindowTest, ThresholdChangeCountsOccupancyAgain)
{
    sweeps(4);
    // Even the busy level of -70 is below -60, so the sweeps already taken must now count as free.
    window.setThreshold(-60);
    EXPECT_EQ(cell(window.channelTable(), 10, 2), "0.0");
    EXPECT_EQ(fact("ThresholdText"), "-60 dBm");
    window.setThreshold(-130.5);
    // Channel 21 shows -130: at or above -130.5 in every sweep.
    EXPECT_EQ(cell(window.channelTable(), 21, 2), "100.0");
    // Channel 19 shows -131, just below the threshold.
    EXPECT_EQ(cell(window.channelTable(), 19, 2), "0.0");
}

TEST_F(SurveyWindowTest, WaterfallScrollsInTheNewestSweepOnTop)
{
    sweeps(5);
    const QImage scrolled = window.waterfall().image();
    ASSERT_EQ(scrolled.width(), 64);
    // Newest on top: sweep 4 has channel 10 busy, sweep 3 not.
    EXPECT_EQ(scrolled.pixel(10, 0), WaterfallImage::colourOf(-700));
    EXPECT_EQ(scrolled.pixel(10, 1), WaterfallImage::colourOf(-1400 + 50));
    // If both levels had the same colour, the two pixel checks above would prove nothing about the
    // order of the lines.
    EXPECT_NE(WaterfallImage::colourOf(-700), WaterfallImage::colourOf(-1350));

    // The window's image grew sweep by sweep; one drawn afresh from the history with the same
    // number of lines must match it pixel for pixel.
    WaterfallImage full(window.waterfall().rows());
    full.redraw(window.survey().history());
    EXPECT_EQ(scrolled, full.image());

    // On screen the top line of the plot shows the newest sweep.
    const QImage shown = window.waterfallChart()->renderImage();
    const ChartMapping map = window.waterfallChart()->mapping();
    EXPECT_EQ(shown.pixel(map.xForValue(10), map.plotRect().top()), WaterfallImage::colourOf(-700));
}

TEST_F(SurveyWindowTest, ElapsedTimeRunsWhileTheSweepRecords)
{
    freq.selectSource(FreqScan::Source::Destination);
    freq.start(QStringLiteral("0"), QStringLiteral("63"));
    sweeps(2);
    // The second sweep came one second after the first, and the text still dates from it although
    // the clock now stands at two seconds.
    EXPECT_EQ(fact("DurationText"), "0:00:01  (開始から現在まで、記録中)");
    // No sweep for a minute: the time counts on all the same.
    clockMs += 60'000;
    // The clock is at 2 + 60 seconds after the start. No sweep arrives to refresh the label, so
    // the wait must run the event loop until the window updates it by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fact("DurationText").startsWith("0:01:02"); }, 3000))
        << fact("DurationText").toStdString();
    freq.stop();
    // Once stopped, the duration goes back to the last sweep and the idle minute no longer counts.
    EXPECT_EQ(fact("DurationText"), "0:00:01  (開始から最後のｽｲｰﾌﾟまで)");
}

TEST_F(SurveyWindowTest, ClearAsksFirstAndNoKeepsEverySweep)
{
    sweeps(3);
    click("ClearButton");
    ASSERT_EQ(ui.questions.size(), 1);
    EXPECT_EQ(ui.questions[0], "調査のﾃﾞｰﾀ(ｽｲｰﾌﾟ3回分)を全て消去します。よろしいですか？");
    // The question was answered with no, so count, table and image must all be untouched.
    EXPECT_EQ(window.survey().sweepCount(), 3);
    EXPECT_EQ(fact("SweepsText"), "3");
    // Sweeps 0 and 2 of the three are busy: 2 / 3 is 66.7 %.
    EXPECT_EQ(cell(window.channelTable(), 10, 2), "66.7");
    EXPECT_EQ(window.waterfall().image().pixel(10, 0), WaterfallImage::colourOf(-700));

    ui.answerYes = true;
    click("ClearButton");
    EXPECT_EQ(ui.questions.size(), 2);
    EXPECT_EQ(fact("SweepsText"), "0");
    EXPECT_EQ(cell(window.channelTable(), 10, 2), "");
    // Clearing empties the measured columns, while the channels and their frequencies stay listed.
    EXPECT_EQ(cell(window.channelTable(), 10, 1), "433.450");
    EXPECT_EQ(window.waterfall().image().pixel(10, 0), qRgb(0, 0, 0));
    // An empty survey has nothing to lose: nothing is asked.
    click("ClearButton");
    EXPECT_EQ(ui.questions.size(), 2);
    sweeps(1);
    EXPECT_EQ(fact("SweepsText"), "1");
}

// A child's rectangle in the window's coordinates.
QRect inWindow(const QWidget *child, const QWidget &window)
{
    return QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
}

TEST_F(SurveyWindowTest, FitsALaptopScreenAndStaysReadableUpToFullScreen)
{
    sweeps(2);
    const QSize minimum = window.minimumSizeHint();
    EXPECT_LE(minimum.width(), 1000);
    EXPECT_LE(minimum.height(), 680);
    // The smallest size, a 1366 x 768 screen less the window's title bar, and a large screen.
    for (const QSize size : {minimum, QSize(1366, 738), QSize(1920, 1050)}) {
        window.resize(size);
        // Lets the event loop handle the resize, so that the layout and the waterfall's line count
        // are up to date before they are measured.
        QTest::qWait(20);
        ASSERT_EQ(window.size(), size);
        const QRect all = window.rect();
        const QList<QWidget *> charts = {window.waterfallChart(), window.occupancyChart(),
                                         window.levelChart()};
        for (qsizetype i = 0; i < charts.size(); ++i) {
            const QRect chart = inWindow(charts[i], window);
            EXPECT_TRUE(all.contains(chart)) << size.width() << " " << i;
            // Starting at i + 1 compares each pair of charts once and no chart with itself.
            for (qsizetype k = i + 1; k < charts.size(); ++k)
                EXPECT_FALSE(chart.intersects(inWindow(charts[k], window))) << size.width();
            // The whole channel axis inside the chart.
            const ChartMapping map = static_cast<ChartView *>(charts[i])->mapping();
            EXPECT_LT(map.xForValue(63), charts[i]->width()) << size.width();
            EXPECT_GE(map.plotRect().height(), 60) << size.width();
        }
        EXPECT_TRUE(all.contains(inWindow(window.waterfallScale(), window)));
        for (const char *name :
             {"ClearButton", "SweepCsvButton", "SummaryCsvButton", "PngButton"}) {
            const auto *button = window.findChild<QPushButton *>(name);
            // The visible region shrinks where a parent clips the button or a sibling covers it,
            // so equality means that the whole button can be seen.
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name;
            EXPECT_TRUE(all.contains(inWindow(button, window))) << name;
        }
        // The tables scroll only up and down, and no column cuts its text.
        for (QTableWidget *table : {window.channelTable(), window.quietTable()}) {
            QHeaderView *header = table->horizontalHeader();
            EXPECT_LE(header->length(), table->viewport()->width()) << size.width();
            for (int c = 0; c < table->columnCount(); ++c) {
                // The cast is needed to compile: QTableView makes sizeHintForColumn protected,
                // while it is public in QAbstractItemView.
                EXPECT_GE(header->sectionSize(c),
                          static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c))
                    << table->objectName().toStdString() << c;
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
            }
        }
        // One waterfall line per pixel line of its plot, whatever the plot's height.
        EXPECT_EQ(window.waterfall().rows(),
                  window.waterfallChart()->mapping().plotRect().height());
    }
}

TEST_F(SurveyWindowTest, QuietChannelsAreMarkedEvenAtNoOccupancy)
{
    sweeps(4);
    ChartView *chart = window.occupancyChart();
    const QImage image = chart->renderImage();
    const ChartMapping map = chart->mapping();
    // Four pixels above the bottom of the plot lies within the mark, and a bar of 0 % has no
    // height that could colour this line instead.
    const int markRow = map.plotRect().bottom() - 4;
    const QColor quiet(40, 170, 70);
    // Channels 0 to 4 are the quietest, all at 0 %; channel 30 is as quiet but not ranked.
    for (int channel = 0; channel < 5; ++channel)
        EXPECT_EQ(image.pixelColor(map.xForValue(channel), markRow), quiet) << channel;
    EXPECT_NE(image.pixelColor(map.xForValue(30), markRow), quiet);
    EXPECT_TRUE(chart->model().titleLines()[1].contains(QStringLiteral("緑の▲")));
}

TEST_F(SurveyWindowTest, WaterfallHasAColourScaleAndCountsSweepsDownFromTheNewest)
{
    sweeps(2);
    const ChartAxis &time = window.waterfallChart()->model().leftAxis();
    EXPECT_EQ(time.range.max, 0); // the newest sweep on top
    EXPECT_EQ(time.label(time.range.max), "0");
    // Sweeps back in time are negative on the axis, which puts the newest at the upper end; the
    // label drops the sign.
    EXPECT_EQ(time.label(-60), "60");

    WaterfallScale *scale = window.waterfallScale();
    const QImage shown = scale->grab().toImage();
    // Allows a difference of 12 in each colour component, as a pixel line of the scale need not
    // fall exactly on a whole level.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
               std::abs(qBlue(a) - qBlue(b)) <= 12;
    };
    // The middle of the scale and two levels just inside its ends at -60 and -140.
    for (int level : {-62, -100, -138})
        EXPECT_TRUE(near(shown.pixel(8, scale->yForLevel(level)),
                         WaterfallImage::colourOf(qint16(level * 10))))
            << level;
    // As tall as the waterfall's plot.
    const QRect plot = window.waterfallChart()->mapping().plotRect().translated(
        window.waterfallChart()->mapTo(&window, QPoint(0, 0)));
    // The scale and the chart are separate widgets, so both positions are converted to window
    // coordinates before they are compared.
    EXPECT_EQ(scale->mapTo(&window, QPoint(0, scale->yForLevel(-60))).y(), plot.top());
    EXPECT_NEAR(scale->mapTo(&window, QPoint(0, scale->yForLevel(-140))).y(), plot.bottom(), 1);
}

TEST_F(SurveyWindowTest, AnotherModelsSweepStartsANewSurvey)
{
    sweeps(2);
    plan.LoadModel(0); // ZQ7-TPQ 429 MHz: channels 7 to 46
    sweeps(1);
    // The two sweeps of the former model must not be counted in: their channels belong to another
    // band.
    EXPECT_EQ(fact("SweepsText"), "1");
    EXPECT_EQ(fact("ModelText"), "ZQ7-TPQ    429MHz");
    // One row for each of the channels 7 to 46, so 40 rows, and row 0 is channel 7.
    EXPECT_EQ(window.channelTable()->rowCount(), 40);
    EXPECT_EQ(cell(window.channelTable(), 0, 1), "429.2500");
    EXPECT_EQ(window.waterfall().image().width(), 40);
}

TEST_F(SurveyWindowTest, ExportsWriteTheFilesTheDialogNames)
{
    sweeps(3);
    // Each path is set just before its click, so the requests end up in the order of the exports.
    saveAnswer(dir.filePath("sweeps.csv"));
    click("SweepCsvButton");
    saveAnswer(dir.filePath("summary.csv"));
    click("SummaryCsvButton");
    saveAnswer(dir.filePath("graphs.png"));
    click("PngButton");
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();

    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[0].proposedName.endsWith(".csv"));
    EXPECT_TRUE(requests[1].proposedName.endsWith("_summary.csv"));
    EXPECT_TRUE(requests[2].filter.contains("*.png"));

    QFile sweepsFile(dir.filePath("sweeps.csv"));
    ASSERT_TRUE(sweepsFile.open(QIODevice::ReadOnly));
    const QStringList rows = TextEncoding::fromCp932(sweepsFile.readAll()).split("\r\n");
    EXPECT_EQ(rows[0], "Model,ZQ7-TPQ    434MHz");
    EXPECT_TRUE(rows[8].contains(",1,-140,-140,-139,-139,-138,")) << rows[8].toStdString();
    // Eight lines stand before the sweeps, then one for each of the 3 sweeps, and the last line
    // break leaves one empty element.
    EXPECT_EQ(rows.size(), 8 + 3 + 1);

    QFile summaryFile(dir.filePath("summary.csv"));
    ASSERT_TRUE(summaryFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(summaryFile.readAll().contains("\r\n10,433.450,66.7,"));

    const QImage png(dir.filePath("graphs.png"));
    // QImage compares formats as well as pixels, and a loaded PNG may come in another format than
    // the rendered image.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), window.graphsImage());
}

TEST_F(SurveyWindowTest, FailedExportShowsTheErrorBoxAndKeepsTheSurvey)
{
    sweeps(2);
    // The folder does not exist, so the file cannot be created, and the message must name the full
    // path.
    const QString path = dir.filePath("no/such/folder/sweeps.csv");
    saveAnswer(path);
    click("SweepCsvButton");
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(ui.errors[0], QStringLiteral("Cannot create file \"%1\".").arg(path));
    EXPECT_EQ(window.survey().sweepCount(), 2);

    // Cancelled: nothing written, nothing shown.
    saveAnswer(QString());
    click("PngButton");
    EXPECT_EQ(ui.errors.size(), 1);
    // Neither the failure nor the cancelling ended the survey: the next sweep adds to the two
    // before it.
    sweeps(1);
    EXPECT_EQ(fact("SweepsText"), "3");
}

} // namespace
