#include "PageFixture.h"

#include "airmonitor/forms/AirMonitorCharts.h"
#include "widgets/LedBar.h"

#include <QSpinBox>

namespace {

using namespace AirMonitorCharts;

class ChartSetupTest : public PageFixture
{
protected:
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
    AirMonitorPage fresh;
    fresh.initialiseCharts();
    const ChartModel &freq = fresh.Chart1()->model();
    const ChartModel &time = fresh.Chart2()->model();
    EXPECT_EQ(freq.series(Series1).points.size(), 80);
    EXPECT_EQ(freq.series(Series3).points.size(), 80);
    EXPECT_EQ(time.series(AreaSeries1).points.size(), 5001);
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
    for (const Case &c : cases) {
        page.showLevel(c.minCh + 1, -90);
        page.showPeak(c.minCh + 1, -80);
        page.showSample(3, -90);
        CHPlan chosen;
        chosen.SetModelList(QString::fromLatin1(c.destination));
        chosen.LoadModel(c.position);
        control<QSpinBox>("AbNumSpin3")->setValue(200);
        page.SetupFreqChart(chosen);
        page.SetupTimeChart(chosen);
        const ChartModel &freq = page.Chart1()->model();
        const ChartModel &time = page.Chart2()->model();
        EXPECT_EQ(freq.bottomAxis().range, (AxisRange{double(c.minCh), double(c.maxCh)}));
        EXPECT_EQ(time.bottomAxis().range, (AxisRange{1, 30}));
        EXPECT_EQ(freq.series(Series1).points[c.minCh + 1].value, -140);
        EXPECT_EQ(freq.series(Series3).points[c.minCh + 1].value, -140);
        EXPECT_EQ(time.series(AreaSeries1).points[3].value, -140);
        EXPECT_EQ(items("ComboBox2"), channels(c.minCh, c.maxCh));
        EXPECT_EQ(items("ComboBox4"), channels(c.minCh, c.maxCh));
        EXPECT_EQ(control<QComboBox>("ComboBox2")->currentText(), QString::number(c.minCh));
        EXPECT_EQ(control<QComboBox>("ComboBox3")->currentText(), QString::number(c.maxCh));
        EXPECT_EQ(control<QComboBox>("ComboBox4")->currentText(), QString::number(c.minCh));
        EXPECT_EQ(control<QSpinBox>("AbNumSpin3")->value(), 30);
        EXPECT_EQ(control<LedBar>("AbBar1")->value(), 100);
        EXPECT_EQ(control<LedBar>("AbBar2")->value(), 0);
        EXPECT_EQ(freq.series(Series1).barWidthPercent, 100);
        EXPECT_EQ(freq.titleLines(), setupTitleLines());
        EXPECT_EQ(time.titleLines()[1], QStringLiteral("User Memo: "));
    }
}

TEST_F(ChartSetupTest, SampleCountSetsTheSampleAxisAndEmptiesTheArea)
{
    page.showSample(5, -90);
    showTimePage();
    trigger("Zoom2");
    control<QSpinBox>("AbNumSpin3")->setValue(100);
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
    page.showPeak(20, -80);
    page.showSample(12, -70);
    page.setColor(changed);
    const QImage freq = image1();
    const QImage time = image2();
    EXPECT_EQ(freq.pixelColor(0, 0), bgr(0x102030));
    EXPECT_EQ(freq.pixelColor(849, 419), bgr(0x405060));
    EXPECT_EQ(time.pixelColor(0, 0), bgr(0x708090));
    EXPECT_EQ(time.pixelColor(849, 419), bgr(0xA0B0C0));
    EXPECT_EQ(freq.pixelColor(map1().xForValue(20), map1().yForValue(-85)), bgr(0x00C0C0));
    const int x = (map2().xForValue(11) + map2().xForValue(12)) / 2;
    EXPECT_EQ(time.pixelColor(x, map2().yForValue(-130)), bgr(0x00FF00));
}

TEST_F(ChartSetupTest, PopUpMenuHoldsEveryItemInOrder)
{
    struct Item
    {
        const char *name; // empty: separator
        const char *caption;
        QKeySequence keys;
        int checked; // -1: no check mark
    };
    const Item expected[] = {
        {"Option2", "ｵﾌﾟｼｮﾝ", QKeySequence(QStringLiteral("Ctrl+O")), -1},
        {"", "", {}, -1},
        {"Saveimagefile2", "ｸﾞﾗﾌを画像ﾌｧｲﾙとして保存", QKeySequence(QStringLiteral("Ctrl+G")), -1},
        {"Imageviewer1", "ｲﾒｰｼﾞﾋﾞｭｰｱ", QKeySequence(QStringLiteral("Ctrl+I")), -1},
        {"Copytoclipboard1", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", QKeySequence(QStringLiteral("Ctrl+C")), -1},
        {"", "", {}, -1},
        {"Savegraphdata2", "ｸﾞﾗﾌﾃﾞｰﾀ保存", QKeySequence(QStringLiteral("Ctrl+S")), -1},
        {"Loadgraphdata2", "ｸﾞﾗﾌﾃﾞｰﾀ読込", QKeySequence(QStringLiteral("Ctrl+L")), -1},
        {"", "", {}, -1},
        {"Printgraph2", "ｸﾞﾗﾌ印刷", QKeySequence(QStringLiteral("Ctrl+P")), -1},
        {"", "", {}, -1},
        {"Zoomout1", "ｽﾞｰﾑｱｳﾄ", QKeySequence(Qt::Key_F10), -1},
        {"Zoom2", "ｽﾞｰﾑｲﾝ", QKeySequence(Qt::Key_F11), -1},
        {"Zoom1", "ｽﾞｰﾑ取消", QKeySequence(Qt::Key_F12), -1},
        {"", "", {}, -1},
        {"View1", "ｸﾞﾗﾌ外観", {}, -1},
        {"BarStyle1", "ﾊﾞｰｽﾀｲﾙ", {}, -1},
        {"Centerline1", "ｾﾝﾀｰﾗｲﾝ表示", QKeySequence(Qt::Key_F7), 1},
        {"Analizeline1", "ｱﾅﾗｲｽﾞﾗｲﾝ表示", QKeySequence(Qt::Key_F8), 1},
        {"", "", {}, -1},
        {"OneShot1", "ﾜﾝｽﾃｯﾌﾟ", QKeySequence(Qt::Key_F9), -1},
    };
    const QList<QAction *> actions = page.PopupMenu1()->actions();
    ASSERT_EQ(actions.size(), int(std::size(expected)));
    for (int i = 0; i < actions.size(); ++i) {
        const Item &item = expected[i];
        const QAction *action = actions[i];
        EXPECT_EQ(action->isSeparator(), *item.name == 0) << i;
        if (action->isSeparator())
            continue;
        EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(action->shortcut(), item.keys) << item.name;
        EXPECT_EQ(action->isCheckable(), item.checked >= 0) << item.name;
        if (item.checked >= 0) {
            EXPECT_EQ(action->isChecked(), item.checked == 1) << item.name;
        }
    }
    const GraphPopupMenu &menu = page.menu();
    const QList<QAction *> view = menu.View1->actions();
    const QList<QAction *> style = menu.BarStyle1->actions();
    ASSERT_EQ(view.size(), 2);
    ASSERT_EQ(style.size(), 2);
    EXPECT_EQ(view[0]->text(), QStringLiteral("3D"));
    EXPECT_EQ(view[0]->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(view[1]->text(), QStringLiteral("ﾉｰﾏﾙ"));
    EXPECT_EQ(view[1]->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(style[0]->text(), QStringLiteral("LED"));
    EXPECT_EQ(style[0]->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(style[0]->isChecked());
    EXPECT_EQ(style[1]->text(), QStringLiteral("ﾎﾟｲﾝﾄ"));
    EXPECT_EQ(style[1]->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_FALSE(style[1]->isChecked());
}

TEST_F(ChartSetupTest, OneStepItemIsEnabledOnTheTimeDomainSubPageOnly)
{
    EXPECT_FALSE(page.menu().OneShot1->isEnabled());
    showTimePage();
    EXPECT_TRUE(page.menu().OneShot1->isEnabled());
    page.PageControl2()->setCurrentIndex(0);
    EXPECT_FALSE(page.menu().OneShot1->isEnabled());
}

TEST_F(ChartSetupTest, BarStyleItemsSwitchTheFrequencyProgressBarOnly)
{
    auto *bar1 = control<LedBar>("AbBar1");
    auto *bar2 = control<LedBar>("AbBar2");
    bar1->setRange(0, 20);
    bar1->setValue(10);
    const int middle = LedBar::SegmentCount / 2 - 1;
    struct Case
    {
        const char *item;
        bool led;
    };
    const Case cases[] = {{"Point1", false}, {"Point1", false}, {"LED1", true}, {"LED1", true}};
    for (const Case &c : cases) {
        trigger(c.item);
        EXPECT_EQ(page.menu().LED1->isChecked(), c.led) << c.item;
        EXPECT_EQ(page.menu().Point1->isChecked(), !c.led) << c.item;
        EXPECT_TRUE(bar1->segmentLit(middle));
        EXPECT_EQ(bar1->segmentLit(0), c.led) << c.item;
        EXPECT_EQ(bar2->style(), LedBar::Style::Led);
    }
}

TEST_F(ChartSetupTest, ShortcutsWorkWhileThePageIsShown)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::keyClick(&page, Qt::Key_F3);
    EXPECT_TRUE(page.Chart1()->model().is3D());
    QTest::keyClick(&page, Qt::Key_F11);
    EXPECT_TRUE(page.Chart1()->model().isZoomed());
    QTest::keyClick(&page, Qt::Key_F12);
    EXPECT_FALSE(page.Chart1()->model().isZoomed());
}

} // namespace
