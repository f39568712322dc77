#include "LinkTestSupport.h"
#include "ProgramOnSimulator.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "link/PortSettings.h"
#include "widgets/Lamp.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

const QByteArray OpeningSequence = "@MDCD\r\n@CH\r\n@EI\r\n";
const QByteArray AirMonitorEntry = "@CH\r\n@EI\r\n@EIFF\r\n";
const QByteArray ModulesOwnSettings = "@CH0C\r\n@EI05\r\n";

// The program on the simulator with the session kept when the line drops. The module starts on
// channel 0C and EI 05; a pulled line is the simulator's line going away and coming back while
// the module keeps its power and its state.
class ReconnectTest : public ProgramOnSimulator
{
protected:
    ReconnectTest()
    {
        extraSettings = "[Link]\r\nReconnect=1\r\n";
        moduleChannel = 0x0C;
    }

    QString screen()
    {
        return main().findChild<ConsoleScreen *>(ConsolePageNames::Screen)->shownText();
    }
    QAction *reconnectItem() { return main().findChild<QAction *>("Reconnect1"); }

    void showAirMonitor()
    {
        QTabBar *tabs = main().pageControl().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ASSERT_TRUE(runUntil([&] { return sim->moduleState().ei == 0xFF; }));
    }
    void pullLine()
    {
        sim->stop();
        ASSERT_TRUE(runUntil([&] { return !link().PortOpenOk(); }));
    }
    void plugBack()
    {
        sim->clearLog();
        ASSERT_TRUE(sim->start());
    }
    FakeModemLines &fakeModemLines()
    {
        auto fake = std::make_unique<FakeModemLines>();
        FakeModemLines &lines = *fake;
        session().port().setModemLines(std::move(fake));
        return lines;
    }
    bool someLevelMeasured()
    {
        const auto &levels = session().data().LevelData;
        return std::any_of(levels.begin(), levels.end(), [](int level) { return level > -140; });
    }
};

// The simulator's pseudo-terminal goes away in the middle of a sweep, as a pulled adapter does:
// the program goes on with everything it measured, and when the device is back under the same
// name it is opened again with the opening sequence and, the Air monitor being shown, its entry,
// so the module listens to every EI again. What the module had before the Air monitor is still
// what closing the program gives back.
TEST_F(ReconnectTest, PulledLineKeepsTheSessionAndTheModulesOwnSettings)
{
    chooseModel(5);
    openLink();
    showAirMonitor();
    SwitchButton *start = main().airMonitorPage().freqControls().AbColBitBtn15;
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(start->status());
    ASSERT_TRUE(runUntil([&] { return someLevelMeasured(); }));

    pullLine();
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
    EXPECT_FALSE(top().ComboBox5->isEnabled()) << "the model stays while the device is away";

    const auto back = zq7sim::Clock::now();
    plugBack();
    ASSERT_TRUE(
        runUntil([&] { return sim->received() == OpeningSequence + AirMonitorEntry; }, 3000))
        << sim->received().toStdString();
    EXPECT_LT(sim->log().front().time - back, 2s);
    EXPECT_TRUE(link().PortOpenOk());
    EXPECT_TRUE(ports().AbLED1->status());
    EXPECT_EQ(main().pageControl().currentIndex(), 1);
    EXPECT_EQ(session().data().LevelData, levels);
    EXPECT_TRUE(screen().contains(PortGroup::ReconnectedNotice()));
    EXPECT_FALSE(ui.ended);

    ASSERT_TRUE(runUntil([&] { return link().TxCount() == 0 && link().TxReady(); }));
    EXPECT_EQ(sim->moduleState().ei, 0xFF);
    sim->clearLog();
    main().close();
    EXPECT_EQ(sim->received(), ModulesOwnSettings);
}

// The line drops right after the Air monitor was left, before the module got its own settings
// back: they go out after the reopened link's opening lines.
TEST_F(ReconnectTest, SettingsStillToBeGivenBackAtTheDropGoOutAfterTheReopen)
{
    chooseModel(5);
    FakeModemLines &lines = fakeModemLines();
    openLink();
    showAirMonitor();
    ASSERT_TRUE(runUntil([&] { return link().TxCount() == 0 && link().TxReady(); }));

    main().pageControl().setCurrentIndex(0); // queues the giving back
    lines.state.dsr = false;
    session().port().pollModemLines(); // the drop is seen before a line can go
    ASSERT_FALSE(link().PortOpenOk());
    sim->clearLog();
    lines.state.dsr = true;
    ASSERT_TRUE(
        runUntil([&] { return sim->received() == OpeningSequence + ModulesOwnSettings; }, 3000))
        << sim->received().toStdString();
    ASSERT_TRUE(runUntil([&] { return sim->moduleState().ei == 0x05; }));
    EXPECT_EQ(sim->moduleState().channel, 0x0C);
}

// The COM port dialog stores a device by its name ("ttyUSB0"), which the port opens in the
// device folder; the watch must look for it there, not in the working folder.
class DeviceFolder
{
public:
    explicit DeviceFolder(const QString &folder) { PortSettings::setDeviceFolder(folder); }
    ~DeviceFolder() { PortSettings::setDeviceFolder(QStringLiteral("/dev/")); }
};

TEST_F(ReconnectTest, PortNamedWithoutItsFolderIsFoundWhereItOpens)
{
    const QFileInfo device(sim->linkPath());
    const DeviceFolder devices(device.absolutePath());
    session().port().settings().port = device.fileName();
    chooseModel(0);
    openLink();

    pullLine();
    plugBack();
    EXPECT_TRUE(runUntil([&] { return sim->received() == OpeningSequence; }, 3000))
        << sim->received().toStdString();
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
    EXPECT_FALSE(top().ComboBox5->isEnabled());
    lines.state.dsr = true;
    EXPECT_TRUE(runUntil([&] { return sim->received() == OpeningSequence; }, 3000));

    item->setChecked(false);
    EXPECT_TRUE(dir.settingsText().contains("[Link]\r\nReconnect=0\r\n"));
    lines.state.dsr = false;
    EXPECT_TRUE(runUntil([&] { return ui.ended; }));
    EXPECT_EQ(ui.messages, QStringList{PortGroup::LineDropped()});
}

} // namespace
