#pragma once

#include "airmonitor/forms/AirMonitorPage.h"
#include "widgets/BgrColour.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// The Air monitor page as the main window sets it up, with a "Japan" model (channels 7 to 46)
// chosen, shown offscreen. Colours are distinct so that every line can be told apart.
class PageFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        colours.c1ThreLine = 0x00FF00;
        colours.c2ThreLine = 0x00FF00;
        colours.c1CenterLine = 0xFF00FF;
        colours.c2CenterLine = 0xFF00FF;
        colours.c1AnaLine1 = 0x0000FF;
        colours.c1AnaLine2 = 0x00FFFF;
        colours.c2AnaLine = 0x0000FF;
        plan.SetModelList(QStringLiteral("Japan"));
        plan.LoadModel(0);
        page.initialiseCharts();
        page.setColor(colours);
        page.SetupFreqChart(plan);
        page.SetupTimeChart(plan);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    ChartMapping map1() const { return page.Chart1()->mapping(); }
    ChartMapping map2() const { return page.Chart2()->mapping(); }
    QImage image1() const { return page.Chart1()->renderImage(); }
    QImage image2() const { return page.Chart2()->renderImage(); }
    static QColor bgr(int value) { return colourFromBgr(value); }

    void showTimePage() { page.PageControl2()->setCurrentIndex(1); }
    void click(QWidget *chart, QPoint at) { QTest::mouseClick(chart, Qt::LeftButton, {}, at); }
    void trigger(const char *action)
    {
        page.findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }

    CHPlan plan;
    GraphColours colours;
    AirMonitorPage page;
};
