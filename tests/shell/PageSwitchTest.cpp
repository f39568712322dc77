/*
 * Switches the main window between the console and Air monitor pages against a simulated module,
 * and checks both the window state and the commands sent. Entering the Air monitor reads the
 * module's channel and EI, and going back to the console sends those values again.
 */
#include "ProgramOnSimulator.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The port open on the console page, the module on channel 21 with EI 07.
class PageSwitchTest : public ProgramOnSimulator
{
protected:
    PageSwitchTest()
    {
        // Set in the constructor because it runs before SetUp(), where the base class prepares the
        // simulator.
        moduleChannel = 0x21;
        moduleEi = 0x07;
    }

    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(5);
        openLink();
    }

    // Keeps the log lines containing "> ", which are the commands sent to the module.
    QStringList sentLines() { return conversation(sim->log()).filter("> "); }
};

TEST_F(PageSwitchTest, AirMonitorReadsTheModuleAndTheConsoleGivesItsSettingsBack)
{
    main().pageControl().setCurrentIndex(1);
    EXPECT_EQ(main().width(), 1024);
    EXPECT_TRUE(main().graphInfoPanel().isVisible());
    EXPECT_FALSE(top().Panel4->isEnabled());
    EXPECT_FALSE(top().Panel7->isEnabled());
    EXPECT_FALSE(main().mainMenu().SetCom->isEnabled());
    EXPECT_TRUE(main().airMonitorPage().menu().Savegraphdata2->isEnabled());
    EXPECT_EQ(link().monitorMode(), MonitorMode::MonitorFreq);
    EXPECT_EQ(main().airMonitorPage().freqThreshold(), -100);
    // Opening the port accounts for the first three commands and entering the page for three more,
    // hence six in total and mid(3) below.
    ASSERT_TRUE(runUntil([&] { return sentLines().size() == 6; }));
    EXPECT_EQ(sentLines().mid(3), (QStringList{"> @CH", "> @EI", "> @EIFF"}));

    // The Air monitor retuned the module meanwhile; leaving gives back what was read on entry.
    zq7sim::ModuleState retuned;
    retuned.channel = 0x30;
    retuned.ei = 0xFF;
    // Changed in the simulator itself, so the values differ from those read on entry: sending back
    // 30 and FF instead of 21 and 07 would fail the check below.
    sim->setModuleState(retuned);
    main().pageControl().setCurrentIndex(0);
    EXPECT_EQ(main().width(), 510);
    EXPECT_FALSE(main().graphInfoPanel().isVisible());
    EXPECT_TRUE(top().Panel4->isEnabled());
    EXPECT_TRUE(main().mainMenu().SetCom->isEnabled());
    EXPECT_FALSE(main().airMonitorPage().menu().Savegraphdata2->isEnabled());
    EXPECT_EQ(link().monitorMode(), MonitorMode::MonitorOff);
    // The restoring adds two commands to the earlier six.
    ASSERT_TRUE(runUntil([&] { return sentLines().size() == 8; }));
    EXPECT_EQ(sentLines().mid(6), (QStringList{"> @CH21", "> @EI07"}));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
}

} // namespace
