#include "LinkTestSupport.h"
#include "ProgramOnSimulator.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "widgets/Lamp.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

const QByteArray OpeningSequence = "@MDCD\r\n@CH\r\n@EI\r\n";

// The program on the simulator with the session kept when the line drops.
class ReconnectTest : public ProgramOnSimulator
{
protected:
    ReconnectTest() { extraSettings = "[Link]\r\nReconnect=1\r\n"; }

    QString screen()
    {
        return main().findChild<ConsoleScreen *>(ConsolePageNames::Screen)->shownText();
    }
    QAction *reconnectItem() { return main().findChild<QAction *>("Reconnect1"); }

    void showAirMonitor()
    {
        QTabBar *tabs = main().pageControl().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }
    bool someLevelMeasured()
    {
        const auto &levels = session().data().LevelData;
        return std::any_of(levels.begin(), levels.end(), [](int level) { return level > -140; });
    }
};

// The simulator's pseudo-terminal goes away in the middle of a sweep, as a pulled adapter does:
// the program goes on with everything it measured, and when a device appears under the same
// name it is opened again with the opening sequence.
TEST_F(ReconnectTest, PulledLineKeepsTheSessionAndTheDeviceBackIsOpenedAgain)
{
    chooseModel(5);
    openLink();
    showAirMonitor();
    SwitchButton *start = main().airMonitorPage().freqControls().AbColBitBtn15;
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(start->status());
    ASSERT_TRUE(runUntil([&] { return someLevelMeasured(); }));

    sim->stop();
    ASSERT_TRUE(runUntil([&] { return !link().PortOpenOk(); }));
    const auto levels = session().data().LevelData;
    runUntil([] { return false; }, 1500); // the device stays away a while
    EXPECT_FALSE(ui.ended);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
    EXPECT_FALSE(start->status());
    EXPECT_FALSE(ports().AbLED1->status());
    EXPECT_FALSE(session().port().isOpen());
    EXPECT_TRUE(main().pageControl().isVisible());
    EXPECT_EQ(main().pageControl().currentIndex(), 1);
    EXPECT_EQ(session().data().LevelData, levels);
    EXPECT_TRUE(screen().contains(PortGroup::LineDroppedNotice()));

    sim = startSimulator(dir);
    ASSERT_TRUE(sim);
    ASSERT_TRUE(runUntil([&] { return sim->received() == OpeningSequence; }, 3000))
        << sim->received().toStdString();
    EXPECT_LT(sim->log().front().time - sim->startTime(), 2s);
    EXPECT_TRUE(link().PortOpenOk());
    EXPECT_TRUE(ports().AbLED1->status());
    EXPECT_EQ(session().data().LevelData, levels);
    EXPECT_TRUE(screen().contains(PortGroup::ReconnectedNotice()));
    EXPECT_FALSE(ui.ended);
}

// DSR going off is a line drop too; the device is tried once a second until DSR is back.
// The option is switched on from the menu here, which stores it in the settings file.
class ReconnectItemTest : public ReconnectTest
{
protected:
    ReconnectItemTest() { extraSettings.clear(); }
};

TEST_F(ReconnectItemTest, CheckItemSwitchesTheOptionAndStoresIt)
{
    QAction *item = reconnectItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(item->text(), QStringLiteral("ﾎﾟｰﾄ自動再接続"));

    item->setChecked(true); // as the keyboard or the mouse does it
    EXPECT_TRUE(dir.settingsText().contains("[Link]\r\nReconnect=1\r\n"));

    chooseModel(0);
    auto fake = std::make_unique<FakeModemLines>();
    FakeModemLines &lines = *fake;
    session().port().setModemLines(std::move(fake));
    openLink();
    lines.state.dsr = false;
    ASSERT_TRUE(runUntil([&] { return !link().PortOpenOk(); }));
    sim->clearLog();
    runUntil([] { return false; }, 1500);
    EXPECT_FALSE(ui.ended);
    EXPECT_EQ(sim->received(), "");
    lines.state.dsr = true;
    EXPECT_TRUE(runUntil([&] { return sim->received() == OpeningSequence; }, 3000));

    item->setChecked(false);
    EXPECT_TRUE(dir.settingsText().contains("[Link]\r\nReconnect=0\r\n"));
    lines.state.dsr = false;
    EXPECT_TRUE(runUntil([&] { return ui.ended; }));
    EXPECT_EQ(ui.messages, QStringList{PortGroup::LineDropped()});
}

} // namespace
