/*
 * Checks the arithmetic between chart values and pixels, and the zoom, label and hit-test code
 * built on it. A ChartModel holds axis ranges and series, and a ChartMapping made from it and a
 * drawing area converts in both directions. Zooming and panning change the model's ranges, so
 * tests that need pixels afterwards make a new mapping. Fixed ranges and one common area let the
 * expected numbers be worked out by hand.
 */
#include "ChartFixture.h"

#include "chart/ChartMapping.h"
#include "chart/ChartScale.h"
#include "chart/ChartZoom.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

const QRect Bounds(0, 0, 850, 420);

TEST(ChartMappingTest, AxesSpanThePlotAndTheBottomAxisItsMiddleNinetyTwoPercent)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    const ChartMapping map(model, Bounds);
    const QRect plot = map.plotRect();
    EXPECT_TRUE(Bounds.contains(plot));
    // Pixel rows count downwards, so the highest level lies on the top row.
    EXPECT_EQ(map.yForValue(-60), plot.top());
    EXPECT_EQ(map.yForValue(-140), plot.bottom());
    EXPECT_EQ(map.xForValue(0), plot.left() + qRound(plot.width() * 0.04));
    EXPECT_EQ(map.xForValue(79), plot.left() + qRound(plot.width() * 0.96));
    // 39.5 is the middle of 0 to 79; adding 1 before halving rounds a half pixel up.
    EXPECT_EQ(map.xForValue(39.5), (map.xForValue(0) + map.xForValue(79) + 1) / 2);
    // Inside an 850 by 420 area one pixel covers at least about 0.1 on the bottom axis and 0.19 on
    // the left one, so a value that went through whole pixels comes back only nearly equal.
    EXPECT_NEAR(map.bottomValueAt(map.xForValue(40)), 40, 0.1);
    EXPECT_NEAR(map.leftValueAt(map.yForValue(-100)), -100, 0.3);
}

TEST(ChartMappingTest, ThreeDViewMovesTheFrontPlaneDownAndLeftByTenPercent)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    // Measured before 3D is switched on, because the depth is a tenth of the shorter side of the
    // flat plot.
    const QRect flat = ChartMapping(model, Bounds).plotRect();
    model.set3D(true);
    const ChartMapping map(model, Bounds);
    const int depth = qRound(std::min(flat.width(), flat.height()) * 0.10);
    EXPECT_EQ(map.depth(), depth);
    // The top edge moves down and the right edge moves left by the depth; the left and bottom
    // edges stay.
    EXPECT_EQ(map.plotRect(), flat.adjusted(0, depth, -depth, 0));
}

TEST(ChartMappingTest, ClickHitsTheBarOrSampleUnderTheMouseAfterZooming)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    ChartSeries bars;
    bars.points = QList<ChartPoint>(80, ChartPoint{-140, {}});
    ChartSeries area;
    area.kind = SeriesKind::Area;
    area.points = QList<ChartPoint>(80, ChartPoint{-100, {}});
    const int barSeries = model.addSeries(bars);
    const int areaSeries = model.addSeries(area);
    model.setPointValue(barSeries, 30, -90);
    model.setPointValue(barSeries, 31, -90);
    // A quarter of the range is left around the centre 39.5, about 29.6 to 49.4, so bars 30 and 31
    // stay in view near the left end.
    zoomPercent(model, 400);
    // The zoom narrowed the level axis as well; its full range is needed again to reach the floor
    // at -140. The chart still counts as zoomed.
    model.setLeftRange({-140, -60});
    EXPECT_TRUE(model.isZoomed());
    const ChartMapping map(model, Bounds);
    const int floorY = map.yForValue(-140);
    struct Case
    {
        int index;
        int y;
        bool barHit;
    };
    const Case cases[] = {{30, map.yForValue(-95), true},
                          {31, map.yForValue(-91), true},
                          {32, map.yForValue(-95), false},  // a bar at the floor has no height
                          {30, map.yForValue(-85), false}}; // above the bar
    for (const Case &c : cases) {
        const auto hit = map.barAt(barSeries, QPoint(map.xForValue(c.index), c.y));
        EXPECT_EQ(hit.has_value(), c.barHit) << c.index << " " << c.y;
        // EXPECT does not stop the test, so an empty result must not be dereferenced.
        if (hit) {
            EXPECT_EQ(*hit, c.index);
        }
    }
    const int x40 = map.xForValue(40);
    EXPECT_EQ(map.areaPointAt(areaSeries, QPoint(x40, floorY - 2)), 40);
    // Two pixels beside the point still give index 40, and the area's upper edge itself counts as
    // a hit.
    EXPECT_EQ(map.areaPointAt(areaSeries, QPoint(x40 + 2, map.yForValue(-100))), 40);
    EXPECT_FALSE(map.areaPointAt(areaSeries, QPoint(x40, map.yForValue(-90))));
    EXPECT_FALSE(map.areaPointAt(areaSeries, QPoint(map.plotRect().left() + 1, floorY - 2)))
        << "left of the zoomed range";
}

TEST(ChartZoomTest, PercentStepsKeepTheCentreAndUndoRestoresTheRanges)
{
    ChartModel model;
    setUpLevelChart(model, {0, 80});
    zoomPercent(model, 125);
    // The span 80 / 1.25 = 64 around the centre 40 gives 8 to 72; on the level axis, around -100,
    // it gives -132 to -68.
    EXPECT_DOUBLE_EQ(model.bottomAxis().range.min, 8);
    EXPECT_DOUBLE_EQ(model.bottomAxis().range.max, 72);
    EXPECT_DOUBLE_EQ(model.leftAxis().range.min, -132);
    zoomPercent(model, 75);
    // Steps build on the current range: 64 / 0.75 is about 85.3, so the minimum falls to about
    // -2.7, below the original 0.
    EXPECT_DOUBLE_EQ(model.bottomAxis().range.min, 40 - 32 / 0.75);
    // One undo takes back both steps, to the ranges from before the first.
    model.undoZoom();
    EXPECT_EQ(model.bottomAxis().range, (AxisRange{0, 80}));
    EXPECT_EQ(model.leftAxis().range, (AxisRange{-140, -60}));
    EXPECT_FALSE(model.isZoomed());
}

TEST(ChartZoomTest, DragRectangleAndPanMoveTheAxes)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    const ChartMapping map(model, Bounds);
    zoomToPixels(model, map,
                 QRect(QPoint(map.xForValue(10), map.yForValue(-70)),
                       QPoint(map.xForValue(20), map.yForValue(-120))));
    EXPECT_NEAR(model.bottomAxis().range.min, 10, 0.1);
    EXPECT_NEAR(model.bottomAxis().range.max, 20, 0.1);
    EXPECT_NEAR(model.leftAxis().range.max, -70, 0.3);
    const AxisRange before = model.bottomAxis().range;
    const ChartMapping zoomed(model, Bounds);
    const int oneChannel = zoomed.xForValue(11) - zoomed.xForValue(10);
    // A negative distance moves the contents left and the range up, here from about 10 to 20 to
    // about 12 to 22.
    panPixels(model, zoomed, -2 * oneChannel);
    EXPECT_NEAR(model.bottomAxis().range.min, before.min + 2, 0.05);
    EXPECT_NEAR(model.bottomAxis().range.max, before.max + 2, 0.05);
    model.undoZoom();
    EXPECT_EQ(model.bottomAxis().range, (AxisRange{0, 79}));
}

TEST(ChartZoomTest, SettingTheBottomRangeEndsTheZoom)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    zoomPercent(model, 125);
    model.setBottomMaximum(30);
    model.setBottomMinimum(1);
    EXPECT_FALSE(model.isZoomed());
    // With the zoom ended there is nothing to go back to, so the new range stays.
    model.undoZoom();
    EXPECT_EQ(model.bottomAxis().range, (AxisRange{1, 30}));
}

TEST(ChartScaleTest, LabelsThinOutUntilTheyNoLongerTouch)
{
    ChartModel model;
    const QFontMetrics metrics(model.font());
    // With a grid increment of 1 the widest ranges would have some 5000 labels.
    const AxisRange ranges[] = {{7, 46}, {0, 79}, {1, 30}, {0, 5000}, {1, 5000}};
    for (const AxisRange &range : ranges) {
        setUpLevelChart(model, range);
        const ChartMapping map(model, Bounds);
        const QList<double> labels = labelValues(model.bottomAxis(), map, metrics);
        ASSERT_GE(labels.size(), 2);
        EXPECT_GE(labels.front(), range.min);
        EXPECT_LE(labels.back(), range.max);
        const int widest = metrics.horizontalAdvance(QString::number(range.max));
        EXPECT_GT(map.xForValue(labels[1]) - map.xForValue(labels[0]), widest) << range.max;
        EXPECT_LE(labels.size(), 80);
    }
}

TEST(ChartScaleTest, LevelAxisHasMajorsEveryTenAndFourMinorTicksBetween)
{
    ChartAxis axis;
    axis.range = {-140, -60};
    axis.increment = 10;
    axis.minorTicks = 4;
    EXPECT_EQ(majorValues(axis), (QList<double>{-140, -130, -120, -110, -100, -90, -80, -70, -60}));
    const QList<double> minors = minorValues(axis);
    // Eight gaps of 10 with four ticks each, 2 apart, so the first tick lies at -138.
    EXPECT_EQ(minors.size(), 8 * 4);
    EXPECT_DOUBLE_EQ(minors.front(), -138);
}

TEST(ChartModelTest, OutOfRangeIndexesChangeNothing)
{
    ChartModel model;
    ChartSeries bars;
    bars.points = QList<ChartPoint>(3, ChartPoint{-140, {}});
    const int s = model.addSeries(bars);
    model.setPoint(s, 3, -50, Qt::blue);
    model.setPointValue(s, -1, -50);
    model.setPoint(7, 0, -50, Qt::blue);
    // The span reaches past both ends; the three existing points are filled and the rest is
    // ignored.
    model.fillValues(s, -5, 10, -120);
    for (const ChartPoint &p : model.series(s).points)
        EXPECT_EQ(p.value, -120);
}

} // namespace
