#include "ProgramOnSimulator.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "link/forms/ComSetDialogNames.h"
#include "shell/forms/MainMenu.h"
#include "widgets/Lamp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// "ｾｯﾄ" and F2 close the open port and show the COM port setup dialog; its end decides whether
// the port button names the port again and the model can be chosen.
class PortSetupTest : public ProgramOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(0);
        openLink();
    }

    TComSetDlg &dialog() { return windows->ComSetDlg; }
    QComboBox &baudRate() { return *dialog().findChild<QComboBox *>("ComComboBox2"); }
    void press(const char *button)
    {
        QTest::mouseClick(dialog().findChild<QPushButton *>(button), Qt::LeftButton);
    }
    void chooseBaudRate(const QString &rate)
    {
        baudRate().setCurrentIndex(baudRate().findText(rate));
    }
};

TEST_F(PortSetupTest, SettingsButtonClosesThePortAndShowsTheDialogModally)
{
    QTest::mouseClick(ports().VrDemoButton2, Qt::LeftButton);
    EXPECT_FALSE(link().port().isOpen());
    EXPECT_FALSE(ports().AbLED1->status());
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog());
    EXPECT_EQ(baudRate().currentText(), "19200");
}

TEST_F(PortSetupTest, OkAppliesTheChoiceAndLetsTheModelBeChosen)
{
    QTest::mouseClick(ports().VrDemoButton2, Qt::LeftButton);
    chooseBaudRate("38400");
    press(ComSetDialogNames::OkButton);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(session().port().settings().baudRate, "38400");
    EXPECT_TRUE(top().ComboBox5->isEnabled());
    EXPECT_TRUE(ports().VrDemoButton3->text().endsWith(" ﾎﾟｰﾄ"));

    // The next opening uses the new rate and runs the opening sequence again.
    sim->clearLog();
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    runUntil([&] { return sim->received().endsWith("@EI\r\n"); });
    EXPECT_EQ(sim->received(), "@MDCD\r\n@CH\r\n@EI\r\n");
}

TEST_F(PortSetupTest, CancelKeepsThePortSettingsAndTheModelSelectorLocked)
{
    main().mainMenu().SetCom->trigger();
    ASSERT_TRUE(dialog().isVisible());
    chooseBaudRate("38400");
    press(ComSetDialogNames::CancelButton);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(session().port().settings().baudRate, "19200");
    EXPECT_FALSE(top().ComboBox5->isEnabled());
}

} // namespace
