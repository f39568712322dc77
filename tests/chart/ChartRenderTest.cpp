/*
 * Draws charts into an image and checks single pixels, using a ChartMapping for the same model and
 * area to find where a value must appear. Sample points lie well inside a bar, face or area where
 * possible, so that outlines and rounding do not matter. The last test draws the same model with
 * and without a cache and compares whole images, which ties the cached path to the plain one that
 * the other tests cover.
 */
#include "ChartFixture.h"

#include "chart/ChartRenderer.h"
#include "chart/ChartZoom.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QRect Bounds(0, 0, 850, 420);

QImage render(const ChartModel &model, const ChartOverlay &overlay = {})
{
    QImage image(Bounds.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents; filling it gives pixels that are not drawn a known
    // colour.
    image.fill(Qt::black);
    QPainter painter(&image);
    renderChart(painter, Bounds, model, overlay);
    return image;
}

// Compares channel by channel, since gradient colours are rounded; the sum or distance of the
// differences plays no part.
bool near(QColor a, QColor b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(ChartRenderTest, BackgroundRunsFromTheStartColourAtTheTopToTheEndColourAtTheBottom)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    const QColor start(0xD2, 0xCC, 0xC4);
    const QColor end(0x20, 0x40, 0xF0);
    model.setGradient(start, end);
    const QImage image = render(model);
    for (int x : {0, 849}) {
        EXPECT_TRUE(near(image.pixelColor(x, 0), start)) << x;
        EXPECT_TRUE(near(image.pixelColor(x, 419), end)) << x;
    }
    // Halfway down, each channel is about the mean of both ends, for example red (210 + 32) / 2 =
    // 121. The row is not the exact middle, hence the wider tolerance.
    const QColor middle = image.pixelColor(2, 210);
    EXPECT_TRUE(near(middle, QColor((0xD2 + 0x20) / 2, (0xCC + 0x40) / 2, (0xC4 + 0xF0) / 2), 4));
}

// Two bar series over ten points, the first added standing behind the second. At point 4 the peak
// reaches -70 and the level -100, so grey shows between them; point 5 has a level and no peak. The
// tests rely on these values.
struct BarChart
{
    ChartModel model;
    int peak;
    int level;
    BarChart()
    {
        setUpLevelChart(model, {0, 9});
        ChartSeries back;
        back.colour = QColor(0x80, 0x80, 0x80);
        back.barOutline = false;
        back.points = QList<ChartPoint>(10, ChartPoint{-140, {}});
        ChartSeries front;
        front.points = QList<ChartPoint>(10, ChartPoint{-140, {}});
        peak = model.addSeries(back);
        level = model.addSeries(front);
        model.setPointValue(peak, 4, -70);
        model.setPoint(level, 4, -100, QColor(0, 0, 255));
        model.setPoint(level, 5, -100, QColor(0xA6, 0xCA, 0xF0));
    }
};

TEST(ChartRenderTest, FlatBarsShowTheirOwnColoursWithThePeakBehindTheLevel)
{
    BarChart chart;
    const ChartMapping map(chart.model, Bounds);
    const QImage image = render(chart.model);
    const int x4 = map.xForValue(4);
    EXPECT_EQ(image.pixelColor(x4, map.yForValue(-120)), QColor(0, 0, 255));
    // -80 lies above the level bar and inside the peak bar.
    EXPECT_EQ(image.pixelColor(x4, map.yForValue(-80)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(map.xForValue(5), map.yForValue(-120)), QColor(0xA6, 0xCA, 0xF0));
    // -90 is above the level bar of point 5, and its peak is at the floor, so the bar's colour
    // must not appear.
    EXPECT_NE(image.pixelColor(map.xForValue(5), map.yForValue(-90)), QColor(0xA6, 0xCA, 0xF0));
}

TEST(ChartRenderTest, ThreeDBarsHaveTopAndSideFaces)
{
    BarChart chart;
    // Must come before the mapping is made, as the 3D view changes the plot rectangle.
    chart.model.set3D(true);
    const ChartMapping map(chart.model, Bounds);
    const QImage image = render(chart.model);
    const QRect face = map.barRect(chart.level, 5);
    const ChartMapping::DepthSlot slot = map.barSlot(chart.level);
    ASSERT_GT(slot.back, slot.front);
    // Half the slot's thickness. The samples below step a further half of it up or to the right,
    // which lands a quarter of the way into the top or side face.
    const int d = (slot.back - slot.front) / 2;
    const QColor colour(0xA6, 0xCA, 0xF0);
    EXPECT_EQ(image.pixelColor(face.center()), colour);
    const QColor top = image.pixelColor(face.center().x() + d / 2, face.top() - d / 2);
    const QColor side = image.pixelColor(face.right() + 1 + d / 2, face.center().y());
    // The top face is a lighter shade and the side face a darker one of the bar's own colour.
    EXPECT_GT(top.lightness(), colour.lightness()) << top.name().toStdString();
    EXPECT_LT(side.lightness(), colour.lightness()) << side.name().toStdString();
    // The peak series stands behind: its front face is moved back by the level series' depth.
    EXPECT_EQ(map.barSlot(chart.peak).front, slot.back);
}

// A level chart over points 0 to 10 with one area series, flat at -100 in the main colour.
int addFlatArea(ChartModel &model)
{
    setUpLevelChart(model, {0, 10});
    ChartSeries area;
    area.kind = SeriesKind::Area;
    area.points = QList<ChartPoint>(11, ChartPoint{-100, QColor(0xA6, 0xCA, 0xF0)});
    return model.addSeries(area);
}

TEST(ChartRenderTest, AreaSegmentsTakeTheColourOfTheirRightHandPoint)
{
    ChartModel model;
    const int s = addFlatArea(model);
    // Just point 6 changes, so the segment from 5 to 6 turns blue while the one from 6 to 7 keeps
    // the colour of point 7.
    model.setPoint(s, 6, -100, Qt::blue);
    const ChartMapping map(model, Bounds);
    const QImage image = render(model);
    // -120 is inside the fill, below the area's edge at -100.
    const int y = map.yForValue(-120);
    EXPECT_EQ(image.pixelColor((map.xForValue(5) + map.xForValue(6)) / 2, y), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor((map.xForValue(6) + map.xForValue(7)) / 2, y),
              QColor(0xA6, 0xCA, 0xF0));
    EXPECT_NE(image.pixelColor(map.xForValue(3), map.yForValue(-90)), QColor(0xA6, 0xCA, 0xF0));
}

TEST(ChartRenderTest, PointMarkersAndAreaLinesAppearOnlyWhenSwitchedOn)
{
    ChartModel model;
    const int s = addFlatArea(model);
    const ChartMapping map(model, Bounds);
    const QPoint onPoint(map.xForValue(5), map.yForValue(-100));
    // Lies on the vertical through point 3 and well below the edge, where only a dividing line can
    // change the colour.
    const QPoint onDivider(map.xForValue(3), map.yForValue(-120));
    const QImage plain = render(model);
    model.setPointMarkers(s, true, QColor(255, 255, 0));
    model.setAreaLines(s, true, QColor(0, 0, 0));
    const QImage marked = render(model);
    // One pixel below the edge is plain fill without markers and part of the marker with them.
    EXPECT_EQ(plain.pixelColor(onPoint + QPoint(0, 1)), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(marked.pixelColor(onPoint + QPoint(0, 1)), QColor(255, 255, 0));
    EXPECT_EQ(plain.pixelColor(onDivider), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(marked.pixelColor(onDivider), QColor(0, 0, 0));
}

TEST(ChartRenderTest, OverlayDrawsLastWithTheMappingOfThisDrawing)
{
    BarChart chart;
    QRect seen;
    const QImage image = render(chart.model, [&](QPainter &painter, const ChartMapping &map) {
        seen = map.plotRect();
        // The square falls on the blue bar of point 4, so finding green at its centre shows that
        // the overlay was drawn after the bars.
        painter.fillRect(QRect(map.xForValue(4), map.yForValue(-110), 3, 3), Qt::green);
    });
    const ChartMapping map(chart.model, Bounds);
    EXPECT_EQ(seen, map.plotRect());
    EXPECT_EQ(image.pixelColor(map.xForValue(4) + 1, map.yForValue(-110) + 1), QColor(Qt::green));
}

TEST(ChartRenderTest, TitleLinesAreWrittenAboveThePlot)
{
    ChartModel model;
    setUpLevelChart(model, {0, 79});
    // With both gradient colours white, a pixel of another colour in a title band can only be
    // text.
    model.setGradient(Qt::white, Qt::white);
    const QImage empty = render(model);
    // The middle line is empty but keeps its place, so the third text appears in band 2 and band 1
    // stays blank.
    model.setTitleLines({QStringLiteral("< Air monitor >"), QString(), QStringLiteral("Freq.")});
    const QImage titled = render(model);
    const ChartMapping map(model, Bounds);
    // Ink in the band of each title line (lines start 8 pixels below the top).
    auto inked = [&](const QImage &image, int line) {
        const int top = 8 + line * map.titleLineHeight();
        for (int y = top; y < top + map.titleLineHeight(); ++y)
            for (int x = 0; x < 850; ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_FALSE(inked(empty, 0));
    EXPECT_TRUE(inked(titled, 0));
    EXPECT_FALSE(inked(titled, 1));
    EXPECT_TRUE(inked(titled, 2));
}

TEST(ChartRenderTest, KeptFrameGivesTheSamePixelsAsAFreshDrawing)
{
    BarChart chart;
    // One cache lives through all the drawings below; the first fills it, and later ones may reuse
    // its frame.
    ChartRenderCache cache;
    auto renderCached = [&] {
        // The image is not filled here, so equality with render() also requires the cached drawing
        // to cover every pixel.
        QImage image(Bounds.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        renderChart(painter, Bounds, chart.model, {}, &cache);
        return image;
    };
    EXPECT_EQ(renderCached(), render(chart.model));
    // The bars change after the frame was kept, so they must be drawn from the current model and
    // not from the cache.
    chart.model.setPoint(chart.level, 7, -75, Qt::blue);
    EXPECT_EQ(renderCached(), render(chart.model)) << "new points on the kept frame";
    chart.model.setTitleLine(0, QStringLiteral("< Air monitor >   Model name: ZQ7-N"));
    EXPECT_EQ(renderCached(), render(chart.model)) << "a new title draws the frame anew";
    zoomPercent(chart.model, 125);
    EXPECT_EQ(renderCached(), render(chart.model)) << "so does a zoom";
}

} // namespace
