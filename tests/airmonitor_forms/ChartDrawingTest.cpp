/*
 * Checks the two charts of the Air monitor page by their pixels and by the model behind them. A
 * test feeds levels, peaks or samples into the page, acts through its methods, menu items or mouse
 * events, then renders an image and reads colours at positions worked out with the chart's
 * mapping. Mapping and image have to be taken after the last change of zoom, view or data, because
 * both describe one moment. Unless a test zooms, the channel axis runs from 7 to 46, the sample
 * axis from 1 to 30 and the level axis from -140 to -60.
 */
#include "EventLoop.h"
#include "PageFixture.h"

#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorNames.h"
#include "chart/ChartFramePainter.h"

#include <QSignalSpy>

namespace {

using AirMonitorCharts::Series1;
using AirMonitorCharts::Series3;

class ChartDrawingTest : public PageFixture
{
};

TEST_F(ChartDrawingTest, ThresholdLineLiesAtTheThresholdRoundedToAWholeDbm)
{
    struct Case
    {
        double threshold;
        double drawnAt;
    };
    const Case cases[] = {{-100.4, -100}, {-99.6, -100}, {-80, -80}, {-139.7, -140}};
    for (const Case &c : cases) {
        page.setFreqThreshold(c.threshold);
        page.setTimeThreshold(c.threshold);
        for (ChartView *chart : {page.Chart1(), page.Chart2()}) {
            const ChartMapping map = chart->mapping();
            const QImage image = chart->renderImage();
            // Ten pixels inside the left edge, where neither the frame nor the centre line can be
            // mistaken for the threshold.
            const int x = map.plotRect().left() + 10;
            EXPECT_EQ(image.pixelColor(x, map.yForValue(c.drawnAt)), bgr(0x00FF00)) << c.threshold;
            const int exactRow = map.yForValue(c.threshold);
            // Close values can share a pixel row. Only when the unrounded threshold has a row of
            // its own can that row be required to be free of the line.
            if (exactRow != map.yForValue(c.drawnAt)) {
                EXPECT_NE(image.pixelColor(x, exactRow), bgr(0x00FF00)) << c.threshold;
            }
        }
    }
}

// The columns or rows of one line's colour crossing a scan line of the image.
QList<int> crossings(const QImage &image, const QColor &colour, QPoint from, QPoint step)
{
    // The step must not be zero: the scan ends only by leaving the image. Each matching pixel is
    // recorded, so a line two pixels thick gives two entries and fails the callers' size check of
    // 1.
    QList<int> found;
    for (QPoint at = from; image.valid(at); at += step)
        if (image.pixelColor(at) == colour)
            found << (step.x() != 0 ? at.x() : at.y());
    return found;
}

TEST_F(ChartDrawingTest, ThresholdAndMarkerLinesMeetTheirValuesInTheFlatAndThe3DView)
{
    // Both bars stand on channel 20 with different tops, -80 and -70, so a marker line that
    // follows the wrong series ends up at the wrong height.
    page.setFreqThreshold(-100);
    page.showLevel(20, -80);
    page.showPeak(20, -70);
    struct Marker
    {
        int series;
        QColor line;
        QColor bar;
    };
    const Marker markers[] = {{Series1, bgr(colours.c1AnaLine1), bgr(colours.c1Over)},
                              {Series3, bgr(colours.c1AnaLine2), bgr(colours.c1Peak)}};
    for (const bool threeD : {false, true}) {
        if (threeD)
            page.N3D1Click();
        else
            page.Normal1Click();
        for (const Marker &marker : markers) {
            if (marker.series == Series1)
                page.Series1Click(20);
            else
                page.Series3Click(20);
            const ChartMapping map = map1();
            const QImage image = image1();
            const QRect plot = map.plotRect();
            // The bar as drawn: its face stands back by its place in the depth.
            const int z = map.barSlot(marker.series).front;
            const int value = marker.series == Series1 ? -80 : -70;
            const QPoint top(map.xForValue(20) + z, map.yForValue(value) - z);
            // Three pixels right of and below the meeting point lies the bar's face, clear of the
            // marker lines that run through the point itself.
            EXPECT_EQ(image.pixelColor(top + QPoint(3, 3)), marker.bar) << threeD;

            // Two pixels below the top of the plot the scan passes above both bars, so only the
            // vertical marker line has this colour there.
            const QList<int> columns =
                crossings(image, marker.line, QPoint(plot.left(), plot.top() + 2), {1, 0});
            ASSERT_EQ(columns.size(), 1) << threeD << marker.series;
            EXPECT_NEAR(columns[0], top.x(), 1) << threeD << marker.series;
            // Near the left edge the column crosses channel 7, which has no bar, so the horizontal
            // line is met against the background.
            const QList<int> rows =
                crossings(image, marker.line, QPoint(plot.left() + 2, plot.top()), {0, 1});
            ASSERT_EQ(rows.size(), 1) << threeD << marker.series;
            EXPECT_NEAR(rows[0], top.y(), 1) << threeD << marker.series;

            const QList<int> threshold = crossings(image, bgr(colours.c1ThreLine),
                                                   QPoint(plot.left() + 2, plot.top()), {0, 1});
            ASSERT_EQ(threshold.size(), 1) << threeD;
            // The threshold line is compared with the plain axis position, without the depth
            // offset that the marker lines get, so it stays level with its tick in the 3D view
            // too.
            EXPECT_NEAR(threshold[0], map.yForValue(-100), 1) << threeD;
            // On the level axis' tick of -100.
            EXPECT_EQ(image.pixelColor(plot.left() - 3, threshold[0]), ChartAxisColour) << threeD;
        }
    }
}

TEST_F(ChartDrawingTest, LevelsAtOrAboveTheThresholdAreColouredOver)
{
    // The limit lies between two whole levels: -100 is above -100.4 and counts as over, -101 is
    // below it and does not.
    page.setFreqThreshold(-100.4);
    page.setTimeThreshold(-100.4);
    struct Case
    {
        int level;
        int over;
    };
    const Case cases[] = {{-100, true}, {-101, false}, {-60, true}, {-120, false}};
    // Clear of the centre lines of both charts.
    const int channels[] = {10, 12, 20, 22};
    // The numbers serve as channel in one chart and as sample in the other. They are at least two
    // apart, so the left neighbour of a tested sample is still empty.
    for (int k = 0; k < 4; ++k) {
        const Case &c = cases[k];
        const int channel = channels[k];
        page.showLevel(channel, c.level);
        page.showSample(channel, c.level);
        const QColor expected1 = bgr(c.over ? colours.c1Over : colours.c1Main);
        const QColor expected2 = bgr(c.over ? colours.c2Over : colours.c2Main);
        // The row of -135 lies just above the floor of -140, so it is inside the bar even for the
        // lowest level tested, -120.
        EXPECT_EQ(image1().pixelColor(map1().xForValue(channel), map1().yForValue(-135)), expected1)
            << c.level;
        // A piece of the area takes the colour of the sample at its right end. Halfway along a
        // straight rise from -140 to -120 the edge is at -130, so -135 is still inside.
        const int between = (map2().xForValue(channel - 1) + map2().xForValue(channel)) / 2;
        EXPECT_EQ(image2().pixelColor(between, map2().yForValue(-135)), expected2) << c.level;
    }
}

TEST_F(ChartDrawingTest, CentreLineOrOnlyTwoEightPixelCarets)
{
    const QColor centre = bgr(0xFF00FF);
    for (ChartView *chart : {page.Chart1(), page.Chart2()}) {
        const QRect plot = chart->mapping().plotRect();
        // The line stands in the middle of the plot whatever the axis shows, so it is found from
        // the rectangle and not from a channel.
        const int x = (plot.left() + plot.right()) / 2;
        const QImage line = chart->renderImage();
        EXPECT_EQ(line.pixelColor(x, plot.center().y()), centre);
        EXPECT_EQ(line.pixelColor(x, plot.top() + 20), centre);
    }
    trigger("Centerline1");
    ASSERT_FALSE(page.menu().Centerline1->isChecked());
    for (ChartView *chart : {page.Chart1(), page.Chart2()}) {
        const QRect plot = chart->mapping().plotRect();
        const int x = (plot.left() + plot.right()) / 2;
        const QImage carets = chart->renderImage();
        // With the line off, the middle and the first pixel beyond either caret, 9 in from the
        // edge, must be free of its colour.
        EXPECT_NE(carets.pixelColor(x, plot.center().y()), centre);
        EXPECT_NE(carets.pixelColor(x, plot.top() + 9), centre);
        EXPECT_NE(carets.pixelColor(x, plot.bottom() - 9), centre);
        // The tips reach 8 pixels into the plot, and on the edge each caret spans at least 3
        // pixels to either side.
        for (QPoint p : {QPoint(x, plot.top() + 8), QPoint(x + 3, plot.top()),
                         QPoint(x - 3, plot.top()), QPoint(x, plot.bottom() - 8),
                         QPoint(x + 3, plot.bottom()), QPoint(x - 3, plot.bottom())})
            EXPECT_EQ(carets.pixelColor(p), centre) << p.x() << "," << p.y();
    }
}

TEST_F(ChartDrawingTest, PeakBarClickDrawsPeakLinesThenALevelBarClickMovesThem)
{
    QSignalSpy stops(&page, &AirMonitorPage::freqMarkerSet);
    // On channel 20 the peak stands well above the level, leaving a stretch from -110 to -80 where
    // only the peak bar can be hit.
    page.showPeak(20, -80);
    page.showLevel(20, -110);
    page.showPeak(30, -100);
    page.showLevel(30, -105);
    const QColor peakLine = bgr(0x00FFFF);
    const QColor levelLine = bgr(0x0000FF);

    // -90 lies in that stretch, so the click belongs to the peak and the title shows -80, not the
    // level of -110.
    click(page.Chart1(), QPoint(map1().xForValue(20), map1().yForValue(-90)));
    EXPECT_EQ(page.markerKind(), AirMonitorPage::MarkerKind::Peak);
    EXPECT_EQ(page.Chart1()->model().titleLines()[2],
              QStringLiteral("     Freq.: 429.4125 MHz   /   Level: -80"));
    EXPECT_EQ(page.Chart1()->toolTip(), QStringLiteral("429.4125  -80"));
    QImage image = image1();
    const int left = map1().plotRect().left() + 10;
    // The row of -70 is above the bar's top at -80, so the vertical line shows against the
    // background.
    EXPECT_EQ(image.pixelColor(map1().xForValue(20), map1().yForValue(-70)), peakLine);
    EXPECT_EQ(image.pixelColor(left, map1().yForValue(-80)), peakLine);

    // At -120 both bars of channel 30 cover the point. The level bar stands in front and takes the
    // click.
    click(page.Chart1(), QPoint(map1().xForValue(30), map1().yForValue(-120)));
    EXPECT_EQ(page.markerKind(), AirMonitorPage::MarkerKind::Level);
    EXPECT_EQ(page.freqMarkerIndex(), 30);
    EXPECT_EQ(page.Chart1()->model().titleLines()[2],
              QStringLiteral("     Freq.: 429.5375 MHz   /   Level: -105"));
    image = image1();
    EXPECT_EQ(image.pixelColor(map1().xForValue(30), map1().yForValue(-70)), levelLine);
    EXPECT_EQ(image.pixelColor(left, map1().yForValue(-105)), levelLine);
    // There is one marker for both series: setting it on the level takes the peak's lines away.
    EXPECT_NE(image.pixelColor(map1().xForValue(20), map1().yForValue(-70)), peakLine);
    EXPECT_EQ(stops.size(), 2);
    EXPECT_EQ(stops.last().at(0).toInt(), 30);

    // The menu item hides the lines but leaves the marker set, so clearMarker is still needed to
    // get back to None.
    trigger("Analizeline1");
    image = image1();
    EXPECT_NE(image.pixelColor(map1().xForValue(30), map1().yForValue(-70)), levelLine);
    page.clearMarker();
    EXPECT_EQ(page.markerKind(), AirMonitorPage::MarkerKind::None);
}

TEST_F(ChartDrawingTest, ClickOnTheFloorOrBesideTheBarsSetsNoMarker)
{
    // Channel 25 has no data, so its bar lies on the floor and -100 is empty space above it.
    click(page.Chart1(), QPoint(map1().xForValue(25), map1().yForValue(-100)));
    click(page.Chart1(), QPoint(5, 5));
    EXPECT_EQ(page.markerKind(), AirMonitorPage::MarkerKind::None);
    EXPECT_EQ(page.Chart1()->model().titleLines()[2], AirMonitorCharts::titleLine2Empty());
}

TEST_F(ChartDrawingTest, SampleClickAfterZoomHitsTheSampleUnderTheMouse)
{
    // Zoom acts on the sub-page being shown, so the time page has to come first.
    showTimePage();
    QSignalSpy stops(&page, &AirMonitorPage::timeMarkerSet);
    // Only sample 15 differs from its neighbours, so a hit one sample off would show -120 in the
    // title.
    for (int i = 1; i <= 30; ++i)
        page.showSample(i, i == 15 ? -95 : -120);
    trigger("Zoom2");
    EXPECT_TRUE(page.Chart2()->model().isZoomed());
    EXPECT_FALSE(page.Chart1()->model().isZoomed());
    EXPECT_EQ(page.Chart2()->model().leftAxis().range, (AxisRange{-140, -60}));

    // map2() is asked again after the zoom, since the old mapping would give another column. At
    // -130 the point is inside the area for each sample, so the column alone decides which is hit.
    click(page.Chart2(), QPoint(map2().xForValue(15), map2().yForValue(-130)));
    EXPECT_EQ(page.timeMarkerIndex(), 15);
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(page.Chart2()->toolTip(), QStringLiteral("-95"));
    EXPECT_EQ(page.Chart2()->model().titleLines()[2],
              QStringLiteral("     Freq.: 429.2500 MHz   /   Level: -95"));
    const QImage image = image2();
    EXPECT_EQ(image.pixelColor(map2().xForValue(15), map2().yForValue(-70)), bgr(0x0000FF));
    // A channel text that is no number has no frequency: that part of the title stays blank while
    // the level is still shown.
    page.findChild<QComboBox *>(AirMonitorNames::TimeChannel)->setEditText(QStringLiteral("x"));
    page.AreaSeries1Click(15);
    EXPECT_EQ(page.Chart2()->model().titleLines()[2],
              QStringLiteral("     Freq.:  MHz   /   Level: -95"));
    // The image was rendered after the mouse click, before the text was changed, so this reads the
    // horizontal line of that first marker.
    EXPECT_EQ(image.pixelColor(map2().plotRect().left() + 10, map2().yForValue(-95)),
              bgr(0x0000FF));
}

TEST_F(ChartDrawingTest, DragZoomChangesOnlyTheChannelAxisAndADragBackUndoesIt)
{
    // The corners differ in level as well, -65 and -120, so a zoom that also took the height of
    // the drag would change the level axis.
    const ChartMapping map = map1();
    const QPoint from(map.xForValue(10), map.yForValue(-65));
    const QPoint to(map.xForValue(20), map.yForValue(-120));
    QTest::mousePress(page.Chart1(), Qt::LeftButton, {}, from);
    QTest::mouseMove(page.Chart1(), (from + to) / 2);
    QTest::mouseMove(page.Chart1(), to);
    QTest::mouseRelease(page.Chart1(), Qt::LeftButton, {}, to);
    // A reference, so the checks after the second drag see the new ranges without asking again.
    const ChartModel &model = page.Chart1()->model();
    // Pixels are whole numbers, so a channel turned into a position and back is exact only to a
    // fraction.
    EXPECT_NEAR(model.bottomAxis().range.min, 10, 0.1);
    EXPECT_NEAR(model.bottomAxis().range.max, 20, 0.1);
    EXPECT_EQ(model.leftAxis().range, (AxisRange{-140, -60}));
    EXPECT_EQ(page.markerKind(), AirMonitorPage::MarkerKind::None);

    // Dragging from right to left goes back to the full range of 7 to 46, exactly and not merely
    // by the inverse of the first drag.
    QTest::mousePress(page.Chart1(), Qt::LeftButton, {}, to);
    QTest::mouseMove(page.Chart1(), from);
    QTest::mouseRelease(page.Chart1(), Qt::LeftButton, {}, from);
    EXPECT_EQ(model.bottomAxis().range, (AxisRange{7, 46}));
    EXPECT_EQ(model.leftAxis().range, (AxisRange{-140, -60}));
}

TEST_F(ChartDrawingTest, MiddleButtonDragPansTheChannelAxis)
{
    const ChartMapping map = map1();
    const QPoint from(map.xForValue(30), map.yForValue(-100));
    // Five channels to the left moves the window five up: 7 to 46 becomes 12 to 51, past the last
    // channel. The upward part of the drag, from -100 to -90, has no effect.
    const QPoint to(map.xForValue(25), map.yForValue(-90));
    QTest::mousePress(page.Chart1(), Qt::MiddleButton, {}, from);
    QTest::mouseMove(page.Chart1(), to);
    QTest::mouseRelease(page.Chart1(), Qt::MiddleButton, {}, to);
    const ChartModel &model = page.Chart1()->model();
    EXPECT_NEAR(model.bottomAxis().range.min, 12, 0.1);
    EXPECT_NEAR(model.bottomAxis().range.max, 51, 0.1);
    EXPECT_EQ(model.leftAxis().range, (AxisRange{-140, -60}));
}

TEST_F(ChartDrawingTest, ZoomItemsActOnTheShownSubPageOnly)
{
    struct Case
    {
        const char *item;
        double span;
    };
    const double full = 46 - 7;
    // The steps build on one another, so their order matters: 39 / 1.25 = 31.2, again / 1.25 =
    // 24.96, then / 0.75 = 33.28, and Zoom1 returns to 39.
    const Case cases[] = {{"Zoom2", full / 1.25},
                          {"Zoom2", full / 1.25 / 1.25},
                          {"Zoomout1", full / 1.25 / 1.25 / 0.75},
                          {"Zoom1", full}};
    for (const Case &c : cases) {
        trigger(c.item);
        const ChartModel &model = page.Chart1()->model();
        EXPECT_NEAR(model.bottomAxis().range.max - model.bottomAxis().range.min, c.span, 1e-9)
            << c.item;
        // Minimum plus maximum stays 7 + 46 = 53, which means that the zoom keeps the centre at
        // 26.5.
        EXPECT_NEAR(model.bottomAxis().range.min + model.bottomAxis().range.max, 53, 1e-9);
        EXPECT_EQ(model.leftAxis().range, (AxisRange{-140, -60})) << c.item;
        EXPECT_EQ(page.Chart2()->model().bottomAxis().range, (AxisRange{1, 30}));
    }
    // With the page hidden neither sub-page is shown, so the item has nothing to act on. The last
    // case left the chart unzoomed, which makes the check meaningful.
    page.hide();
    trigger("Zoom2");
    EXPECT_FALSE(page.Chart1()->model().isZoomed());
}

TEST_F(ChartDrawingTest, ThreeDAndFlatViewSwitchBothCharts)
{
    page.showLevel(20, -90);
    const QColor over = bgr(colours.c1Over);
    trigger("N3D1");
    EXPECT_TRUE(page.Chart1()->model().is3D());
    EXPECT_TRUE(page.Chart2()->model().is3D());
    const ChartMapping map = map1();
    const QRect face = map.barRect(Series1, 20);
    const QImage image = image1();
    EXPECT_EQ(image.pixelColor(face.center()), over);
    // Three pixels above the front face is the bar's top surface, drawn in a lighter shade of the
    // same colour.
    EXPECT_GT(image.pixelColor(face.center().x(), face.top() - 3).lightness(), over.lightness());
    trigger("Normal1");
    EXPECT_FALSE(page.Chart1()->model().is3D());
    EXPECT_FALSE(page.Chart2()->model().is3D());
}

// The chart is drawn when the loop comes round, not once per changed point.
TEST_F(ChartDrawingTest, ManyPointUpdatesInOneTurnAreDrawnTogether)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Adds 1 for a paint event and 0 for others. Returning false lets the event go on to
            // the chart, which therefore still draws itself.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // Paints still waiting from the set-up are worked off before counting starts.
    QCoreApplication::processEvents();
    page.Chart1()->installEventFilter(&counter);
    constexpr int first = 7;
    constexpr int last = 46;
    for (int ch = first; ch <= last; ++ch)
        page.showLevel(ch, -100 - ch % 7);
    EXPECT_TRUE(runUntil([&] { return counter.paints > 0; }));
    QCoreApplication::processEvents();
    // Forty points are changed, so fewer than 40 / 4 = 10 paints are allowed; one paint per point
    // would give 40. The limit leaves room for extra paints that the window system asks for.
    EXPECT_LT(counter.paints, (last - first + 1) / 4);
}

} // namespace
