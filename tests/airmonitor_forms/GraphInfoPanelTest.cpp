/*
 * Exercises the graph info panel against a live Air monitor page by pressing the panel's buttons
 * and reading back chart titles and box texts. The fixture shows the page first, then a panel
 * bound to it. The title tests place a marker, fill the boxes, press the apply button and check
 * that just the chart of the current sub-page changed and took the focus. The other tests check
 * how the boxes are emptied and how the date box gets its stamp.
 */
#include "PageFixture.h"

#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorNames.h"
#include "airmonitor/forms/GraphInfoPanel.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace {

class GraphInfoPanelTest : public PageFixture
{
protected:
    // The base set-up has to come first, because the page's charts must be initialised before the
    // tests use them. The panel is shown too, since mouse clicks and focus checks need an exposed
    // window. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        PageFixture::SetUp();
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    void press(const char *button)
    {
        QTest::mouseClick(panel.findChild<QToolButton *>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    // Edit5 takes the file name and Edit4 the date, so the boxes do not follow the argument order
    // by number.
    void fill(const QString &memo, const QString &file, const QString &date)
    {
        panel.Edit3()->setText(memo);
        panel.Edit5()->setText(file);
        panel.Edit4()->setText(date);
    }

    // As a member of the derived class, the panel is built after the page and destroyed before it.
    // The lambda supplies the text that the titles show after "Model name:".
    GraphInfoPanel panel{page, [] { return QStringLiteral("ZQ7-RS2    429MHz"); }};
};

TEST_F(GraphInfoPanelTest, WriteOnTheFrequencyPageTitlesChart1WithTheMarker)
{
    // Channel 12 lies five steps of 12.5 kHz above channel 7 at 429.2500 MHz: 429.2500 + 5 x
    // 0.0125 = 429.3125, the frequency expected in the title.
    page.showLevel(12, -97);
    page.Series1Click(12);
    fill(QStringLiteral("antenna A"), QStringLiteral("run1"), QStringLiteral("2026/12/16 9:30"));
    const QStringList before = page.Chart2()->model().titleLines();
    press(AirMonitorNames::ApplyToGraph);
    EXPECT_EQ(page.Chart1()->model().titleLines(),
              (QStringList{QStringLiteral("< Air monitor >   Model name: ZQ7-RS2    429MHz    File "
                                          "name: run1    Date: 2026/12/16 9:30"),
                           QStringLiteral("User Memo: antenna A"),
                           QStringLiteral("     Freq.: 429.3125 MHz   /   Level: -97")}));
    EXPECT_EQ(page.Chart2()->model().titleLines(), before);
    EXPECT_EQ(page.focusWidget(), page.Chart1());
}

TEST_F(GraphInfoPanelTest, WriteOnTheTimePageLeavesChart1Unchanged)
{
    showTimePage();
    // Sample 4 is a position in time, not a channel. The frequency in the title comes from the
    // selected channel, 7 after set-up, hence 429.2500.
    page.showSample(4, -88);
    page.AreaSeries1Click(4);
    fill(QStringLiteral("m"), QString(), QStringLiteral("d"));
    const QStringList before = page.Chart1()->model().titleLines();
    press(AirMonitorNames::ApplyToGraph);
    EXPECT_EQ(page.Chart1()->model().titleLines(), before);
    EXPECT_EQ(page.Chart2()->model().titleLines(),
              (QStringList{QStringLiteral("< Air monitor >   Model name: ZQ7-RS2    429MHz    File "
                                          "name:     Date: d"),
                           QStringLiteral("User Memo: m"),
                           QStringLiteral("     Freq.: 429.2500 MHz   /   Level: -88")}));
    EXPECT_EQ(page.focusWidget(), page.Chart2());
}

TEST_F(GraphInfoPanelTest, DoubleClicksAndClearButtonsEmptyTheBoxes)
{
    struct Case
    {
        QLineEdit *box;
        const char *clearButton; // empty: double click
    };
    const Case cases[] = {{panel.Edit3(), ""},
                          {panel.Edit4(), ""},
                          {panel.Edit5(), ""},
                          {panel.Edit3(), AirMonitorNames::UserMemoClear},
                          {panel.Edit5(), AirMonitorNames::FileNameClear}};
    for (const Case &c : cases) {
        c.box->setText(QStringLiteral("text"));
        if (*c.clearButton) {
            press(c.clearButton);
            EXPECT_TRUE(c.box->hasFocus()) << c.clearButton;
        } else {
            QTest::mouseDClick(c.box, Qt::LeftButton);
        }
        EXPECT_TRUE(c.box->text().isEmpty()) << c.box->objectName().toStdString();
    }
}

TEST_F(GraphInfoPanelTest, DateBoxTakesTodaysDateAndTheTime)
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    panel.setDateNow();
    EXPECT_TRUE(panel.Edit4()->text().startsWith(today + QLatin1Char(' ')));
    for (bool button : {true, false}) {
        // Emptied so that an earlier stamp cannot pass for a new one.
        panel.Edit4()->clear();
        if (button)
            press(AirMonitorNames::DateTimeTake);
        else
            QTest::mouseClick(panel.Edit4(), Qt::LeftButton);
        const QString text = panel.Edit4()->text();
        EXPECT_TRUE(text.startsWith(today + QLatin1Char(' '))) << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char(':')), 2) << "hours, minutes and seconds";
    }
}

} // namespace
