/*
 * Checks the state in which the charts, selectors, progress bars and popup menu are left by
 * start-up, by a model choice and by the page's settings. Most tests first bring the page out of
 * its resting state with levels, a zoom or another sample count, then make the change and compare
 * the chart model and controls with fixed values. The colour test reads rendered pixels instead.
 * Controls are looked up by object name, so these tests also depend on the names that the page
 * gives them.
 */
#include "MenuView.h"
#include "PageFixture.h"

#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorNames.h"
#include "widgets/LedBar.h"

#include <QSpinBox>

namespace {

using namespace AirMonitorCharts;

class ChartSetupTest : public PageFixture
{
protected:
    // findChild returns null when no child has both this type and this name. Callers use the
    // result at once, so a renamed control ends the test run with a crash instead of a failed
    // check.
    template <typename T> T *control(const char *name)
    {
        return page.findChild<T *>(QString::fromLatin1(name));
    }
    QStringList items(const char *combo)
    {
        QStringList texts;
        auto *box = control<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    // Both ends are included, as in the selectors: 7 to 46 gives 40 texts.
    static QStringList channels(int from, int to)
    {
        QStringList texts;
        for (int ch = from; ch <= to; ++ch)
            texts << QString::number(ch);
        return texts;
    }
};

TEST_F(ChartSetupTest, StartUpContentsBeforeAnyModel)
{
    // A page of its own, because the fixture's page already has a model chosen and would not show
    // the start-up contents.
    AirMonitorPage fresh;
    fresh.initialiseCharts();
    const ChartModel &freq = fresh.Chart1()->model();
    const ChartModel &time = fresh.Chart2()->model();
    // The points cover the whole start-up axes, both ends included: 0 to 79 makes 80 points and 0
    // to 5000 makes 5001.
    EXPECT_EQ(freq.series(Series1).points.size(), 80);
    EXPECT_EQ(freq.series(Series3).points.size(), 80);
    EXPECT_EQ(time.series(AreaSeries1).points.size(), 5001);
    // ASSERT stops at the first wrong point; EXPECT could report more than five thousand of them.
    for (const ChartPoint &p : freq.series(Series1).points + time.series(AreaSeries1).points)
        ASSERT_EQ(p.value, -140);
    EXPECT_EQ(freq.bottomAxis().range, (AxisRange{0, 79}));
    EXPECT_EQ(time.bottomAxis().range, (AxisRange{0, 5000}));
    const QStringList titles{
        QStringLiteral("< Air monitor >   Model name:     File name:     Date: "),
        QStringLiteral("User Memo:"), QStringLiteral("     Freq.:            MHz   /   Level: ")};
    EXPECT_EQ(freq.titleLines(), titles);
    EXPECT_EQ(time.titleLines(), titles);
    EXPECT_EQ(fresh.Chart1()->toolTip(), freqHint());
    EXPECT_EQ(fresh.Chart1()->size(), QSize(850, 420));
    EXPECT_EQ(freq.leftAxis().title, QStringLiteral("受信ﾚﾍﾞﾙ[dBm]"));
    EXPECT_EQ(freq.bottomAxis().title, QStringLiteral("ﾁｬﾝﾈﾙ"));
    EXPECT_EQ(time.bottomAxis().title, QStringLiteral("ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ"));
}

TEST_F(ChartSetupTest, ModelChoiceSetsChannelAxisSelectorsAndEmptiesThePoints)
{
    struct Case
    {
        const char *destination;
        int position;
        int minCh;
        int maxCh;
    };
    // The 1216 MHz band lies wholly below the 434 MHz band chosen before it.
    const Case cases[] = {{"Japan", 0, 7, 46}, {"All", 1, 0, 63}, {"All", 2, 2, 20}};
    // The same page goes through the three models in turn, so leftovers of the earlier one, such
    // as selector entries above channel 20, would show up in the lists.
    for (const Case &c : cases) {
        // Points are filled before the set-up so that the checks for -140 prove an emptying. The
        // channel is just above the new model's first one: 8, 1 and 3.
        page.showLevel(c.minCh + 1, -90);
        page.showPeak(c.minCh + 1, -80);
        page.showSample(3, -90);
        CHPlan chosen;
        // The destination goes in before the position. Under "All", position 1 gives channels 0 to
        // 63 and position 2 gives 2 to 20.
        chosen.SetModelList(QString::fromLatin1(c.destination));
        chosen.LoadModel(c.position);
        // Moved away from 30 so that the set-up has something to put back.
        control<QSpinBox>(AirMonitorNames::SampleCount)->setValue(200);
        page.SetupFreqChart(chosen);
        page.SetupTimeChart(chosen);
        const ChartModel &freq = page.Chart1()->model();
        const ChartModel &time = page.Chart2()->model();
        EXPECT_EQ(freq.bottomAxis().range, (AxisRange{double(c.minCh), double(c.maxCh)}));
        // The sample axis follows the sample count, which is back at 30, and not the model's
        // channels.
        EXPECT_EQ(time.bottomAxis().range, (AxisRange{1, 30}));
        EXPECT_EQ(freq.series(Series1).points[c.minCh + 1].value, -140);
        EXPECT_EQ(freq.series(Series3).points[c.minCh + 1].value, -140);
        EXPECT_EQ(time.series(AreaSeries1).points[3].value, -140);
        EXPECT_EQ(items(AirMonitorNames::FirstChannel), channels(c.minCh, c.maxCh));
        EXPECT_EQ(items(AirMonitorNames::TimeChannel), channels(c.minCh, c.maxCh));
        EXPECT_EQ(control<QComboBox>(AirMonitorNames::FirstChannel)->currentText(),
                  QString::number(c.minCh));
        EXPECT_EQ(control<QComboBox>(AirMonitorNames::LastChannel)->currentText(),
                  QString::number(c.maxCh));
        EXPECT_EQ(control<QComboBox>(AirMonitorNames::TimeChannel)->currentText(),
                  QString::number(c.minCh));
        EXPECT_EQ(control<QSpinBox>(AirMonitorNames::SampleCount)->value(), 30);
        // The two bars rest at different values after a set-up, 100 for the frequency side and 0
        // for the time side.
        EXPECT_EQ(control<LedBar>(AirMonitorNames::FreqProgress)->value(), 100);
        EXPECT_EQ(control<LedBar>(AirMonitorNames::TimeProgress)->value(), 0);
        EXPECT_EQ(freq.series(Series1).barWidthPercent, 100);
        EXPECT_EQ(freq.titleLines(), setupTitleLines());
        // Here a space follows the colon, unlike the start-up title, so the two texts cannot share
        // one constant.
        EXPECT_EQ(time.titleLines()[1], QStringLiteral("User Memo: "));
    }
}

TEST_F(ChartSetupTest, SampleCountSetsTheSampleAxisAndEmptiesTheArea)
{
    page.showSample(5, -90);
    showTimePage();
    // The zoom is there to be undone: a new sample count must show its whole axis, here 1 to 100,
    // and not a part of it.
    trigger("Zoom2");
    control<QSpinBox>(AirMonitorNames::SampleCount)->setValue(100);
    const ChartModel &time = page.Chart2()->model();
    EXPECT_FALSE(time.isZoomed());
    EXPECT_EQ(time.bottomAxis().range, (AxisRange{1, 100}));
    EXPECT_EQ(time.series(AreaSeries1).points[5].value, -140);
}

TEST_F(ChartSetupTest, SetColorPaintsBackgroundsPeaksAndSamples)
{
    GraphColours changed;
    changed.c1Start = 0x102030;
    changed.c1End = 0x405060;
    changed.c2Start = 0x708090;
    changed.c2End = 0xA0B0C0;
    changed.c1Peak = 0x00C0C0;
    changed.c2Over = 0x00FF00;
    // The data is shown before the colours change, so the test also covers the recolouring of bars
    // and samples that are already there.
    page.showPeak(20, -80);
    page.showSample(12, -70);
    page.setColor(changed);
    const QImage freq = image1();
    const QImage time = image2();
    // Start and end colours are read at opposite corners, top left and bottom right. With a size
    // of 850 by 420 the last pixel is (849, 419).
    EXPECT_EQ(freq.pixelColor(0, 0), bgr(0x102030));
    EXPECT_EQ(freq.pixelColor(849, 419), bgr(0x405060));
    EXPECT_EQ(time.pixelColor(0, 0), bgr(0x708090));
    EXPECT_EQ(time.pixelColor(849, 419), bgr(0xA0B0C0));
    // Only a peak was set on channel 20, so no level bar hides the peak colour just below its top.
    EXPECT_EQ(freq.pixelColor(map1().xForValue(20), map1().yForValue(-85)), bgr(0x00C0C0));
    // The piece between samples 11 and 12 has the colour of sample 12. A straight rise from -140
    // to -70 is at -105 halfway, so -130 is well inside.
    const int x = (map2().xForValue(11) + map2().xForValue(12)) / 2;
    EXPECT_EQ(time.pixelColor(x, map2().yForValue(-130)), bgr(0x00FF00));
}

TEST_F(ChartSetupTest, PopUpMenuItemsShowTheirKeysAndStartingChecks)
{
    const MenuView menu(*page.PopupMenu1());
    const QMap<QString, QString> keys{{"ｵﾌﾟｼｮﾝ", "Ctrl+O"},
                                      {"ｸﾞﾗﾌを画像ﾌｧｲﾙとして保存", "Ctrl+G"},
                                      {"ｲﾒｰｼﾞﾋﾞｭｰｱ", "Ctrl+I"},
                                      {"ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", "Ctrl+C"},
                                      {"ｸﾞﾗﾌﾃﾞｰﾀ保存", "Ctrl+S"},
                                      {"ｸﾞﾗﾌﾃﾞｰﾀ読込", "Ctrl+L"},
                                      {"ｸﾞﾗﾌ印刷", "Ctrl+P"},
                                      {"ｽﾞｰﾑｱｳﾄ", "F10"},
                                      {"ｽﾞｰﾑｲﾝ", "F11"},
                                      {"ｽﾞｰﾑ取消", "F12"},
                                      {"3D", "F3"},
                                      {"ﾉｰﾏﾙ", "F4"},
                                      {"LED", "F5"},
                                      {"ﾎﾟｲﾝﾄ", "F6"},
                                      {"ｾﾝﾀｰﾗｲﾝ表示", "F7"},
                                      {"ｱﾅﾗｲｽﾞﾗｲﾝ表示", "F8"},
                                      {"ﾜﾝｽﾃｯﾌﾟ", "F9"},
                                      {"ﾁｬﾝﾈﾙ調査", ""}};
    // Whole maps are compared, so an added, missing or renamed item fails as well as a changed
    // key. An item without a shortcut needs an empty entry here.
    EXPECT_EQ(menu.keys, keys);
    const QMap<QString, bool> checks{
        {"LED", true}, {"ﾎﾟｲﾝﾄ", false}, {"ｾﾝﾀｰﾗｲﾝ表示", true}, {"ｱﾅﾗｲｽﾞﾗｲﾝ表示", true}};
    EXPECT_EQ(menu.checks, checks);
    // The survey window's item comes last, after a separator of its own.
    const QList<QAction *> items = page.PopupMenu1()->actions();
    // A map does not keep the order of the menu, so the position of the last items is checked on
    // the action list.
    EXPECT_EQ(items.last()->text(), "ﾁｬﾝﾈﾙ調査");
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items[items.size() - 3]->objectName(), "OneShot1");
}

TEST_F(ChartSetupTest, OneStepItemIsEnabledOnTheTimeDomainSubPageOnly)
{
    EXPECT_FALSE(page.menu().OneShot1->isEnabled());
    showTimePage();
    EXPECT_TRUE(page.menu().OneShot1->isEnabled());
    // The way back matters too: F9 must not take a sample while the frequency page is shown.
    page.PageControl2()->setCurrentIndex(0);
    EXPECT_FALSE(page.menu().OneShot1->isEnabled());
}

TEST_F(ChartSetupTest, BarStyleItemsSwitchTheFrequencyProgressBarOnly)
{
    auto *bar1 = control<LedBar>(AirMonitorNames::FreqProgress);
    auto *bar2 = control<LedBar>(AirMonitorNames::TimeProgress);
    // Ten of twenty is half, so the last lit segment has index SegmentCount / 2 - 1.
    bar1->setRange(0, 20);
    bar1->setValue(10);
    const int middle = LedBar::SegmentCount / 2 - 1;
    struct Case
    {
        const char *item;
        bool led;
    };
    // Each item is triggered twice in a row: choosing the style already in use keeps it checked
    // instead of switching it off.
    const Case cases[] = {{"Point1", false}, {"Point1", false}, {"LED1", true}, {"LED1", true}};
    for (const Case &c : cases) {
        trigger(c.item);
        EXPECT_EQ(page.menu().LED1->isChecked(), c.led) << c.item;
        EXPECT_EQ(page.menu().Point1->isChecked(), !c.led) << c.item;
        // The segment at the value is lit in both styles. Segment 0 tells them apart: LED lights
        // the bar from its start, point style only the place of the value.
        EXPECT_TRUE(bar1->segmentLit(middle));
        EXPECT_EQ(bar1->segmentLit(0), c.led) << c.item;
        EXPECT_EQ(bar2->style(), LedBar::Style::Led);
    }
}

TEST_F(ChartSetupTest, ShortcutsWorkWhileThePageIsShown)
{
    // Key shortcuts need an active window, so activation is awaited before the first key.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::keyClick(&page, Qt::Key_F3);
    EXPECT_TRUE(page.Chart1()->model().is3D());
    // With the frequency sub-page in front, the zoom keys act on Chart1.
    QTest::keyClick(&page, Qt::Key_F11);
    EXPECT_TRUE(page.Chart1()->model().isZoomed());
    QTest::keyClick(&page, Qt::Key_F12);
    EXPECT_FALSE(page.Chart1()->model().isZoomed());
}

} // namespace
