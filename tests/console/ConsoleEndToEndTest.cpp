#include "ProgramOnSimulator.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"
#include "sim/Simulator.h"
#include "widgets/LampButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The whole program with the simulator as the module, the port opened with the port button.
class ConsoleEndToEndTest : public ProgramOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(0);
        openLink();
        ASSERT_TRUE(runUntil([&] { return shown().endsWith("*EI=05\n"); }));
        sim->clearLog();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    ConsolePage &page() { return *main().findChild<ConsolePage *>(ConsolePageNames::Page); }
    QString shown() { return page().screen().shownText(); }

    // Types a line into the input line as the user does and ends it with Enter.
    void typeAndEnter(const QString &line)
    {
        QLineEdit *edit = page().inputLine().lineEdit();
        QTest::mouseDClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(ConsoleEndToEndTest, ChannelQueryShowsEchoAnswerAndStatusBar)
{
    QTest::mouseClick(page().findChild<QPushButton *>(ConsolePageNames::ClearScreenButton),
                      Qt::LeftButton);
    typeAndEnter("@CH");
    ASSERT_TRUE(runUntil([&] { return shown() == "@CH\n*CH=0A\n"; })) << shown().toStdString();
    EXPECT_EQ(sim->received(), "@CH\r\n");
    // The screen shows the answer as it arrives; the parser reads it byte by byte after that.
    EXPECT_TRUE(runUntil([&] {
        return main().statusText(StatusPanel::Value) == "Value > $0Ah ( 10 )";
    })) << main().statusText(StatusPanel::Value).toStdString();
    EXPECT_EQ(main().statusText(StatusPanel::Response), "Response > CH");
    EXPECT_EQ(page().inputLine().itemText(0), "@CH");
}

TEST_F(ConsoleEndToEndTest, ModeAnswerTxPutsTheConsoleIntoTxBehaviour)
{
    typeAndEnter("@MD TX");
    ASSERT_TRUE(runUntil([&] { return link().linkMode() == LinkMode::TX; }));
    EXPECT_TRUE(main().topPanel().Panel4->VrPowerButton7->active());
    QTest::mouseClick(page().findChild<QPushButton *>(ConsolePageNames::ClearScreenButton),
                      Qt::LeftButton);

    // No answers come in TX mode, yet every line goes out, and none joins the history.
    typeAndEnter("data 1");
    ASSERT_TRUE(runUntil([&] { return sim->received() == "@MD TX\r\ndata 1\r\n"; }));
    typeAndEnter("data 2");
    ASSERT_TRUE(runUntil([&] { return sim->received() == "@MD TX\r\ndata 1\r\ndata 2\r\n"; }))
        << sim->received().toStdString();
    EXPECT_EQ(page().inputLine().count(), 1);
    sim->inject("peer text");
    EXPECT_TRUE(runUntil([&] { return shown() == "data 1\ndata 2\npeer text"; }))
        << shown().toStdString();
}

} // namespace
