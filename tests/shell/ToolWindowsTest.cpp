/*
 * Opens the program's tool windows through the buttons and menu items a user would take, and
 * checks what they show, what they send to the simulated module and where they stand on the
 * screen. Each test starts with the link open, nothing left to send and an empty simulator log, so
 * the bytes it reads come from its own actions.
 */
#include "ProgramOnSimulator.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConversionFormNames.h"
#include "console/forms/HexKeyFormNames.h"
#include "platform/ui/Dialogs.h"
#include "shell/forms/MainMenu.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The tool windows as the user reaches them: the whole program on the simulator, the port open
// and the opening sequence answered.
class ToolWindowsTest : public ProgramOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(0);
        openLink();
        // The log may be cleared only when the opening sequence is through. Lines still waiting
        // would otherwise arrive later and be taken for the test's own.
        ASSERT_TRUE(runUntil([&] { return link().TxCount() == 0 && link().TxReady(); }));
        sim->clearLog();
    }

    void TearDown() override { Dialogs::setSaveFileAnswer({}); }

    static QPushButton *button(const QWidget &window, const char *name)
    {
        return window.findChild<QPushButton *>(QLatin1String(name));
    }
    // As far as the screen's available area allows (the viewer is wider than the test's screen),
    // within the frame's margins, which a window learns only once it is shown.
    bool centredOnMainWindow(const QWidget &window)
    {
        // Sizes and centres are those of the frames, title bar included. The ideal place is worked
        // out first and then moved inside the screen, so a window too wide to be centred is
        // compared with the place it can really have.
        QRect centred(QPoint(), window.frameGeometry().size());
        centred.moveCenter(main().frameGeometry().center());
        const QRect expected = keptInside(centred, window.screen()->availableGeometry());
        // Allows 8 pixels of horizontal and vertical deviation together: 5 and 3 pass, 5 and 4 do
        // not.
        return (window.frameGeometry().center() - expected.center()).manhattanLength() <= 8;
    }
};

TEST_F(ToolWindowsTest, HexButtonConvertsInItsModalWindowAndSendsNothing)
{
    QPushButton *hex = top().VrDemoButton1;
    EXPECT_EQ(hex->toolTip(), "16進-10進変換を行なう事ができます。");
    QTest::mouseClick(hex, Qt::LeftButton);
    TConversionForm1 &form = *windows->ConversionForm1;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(QApplication::activeModalWidget(), &form);

    auto *decimal = form.findChild<QSpinBox *>(ConversionFormNames::DecimalField);
    decimal->setFocus();
    // Selects the old value so that the typed digits replace it instead of being added to it.
    decimal->selectAll();
    QTest::keyClicks(decimal, "10");
    // Decimal 10 is A in hexadecimal and 1010 in the last of the eight groups of four bits.
    EXPECT_EQ(form.findChild<QSpinBox *>(ConversionFormNames::HexField)->text(), "A");
    EXPECT_EQ(form.findChild<QLineEdit *>(ConversionFormNames::BinaryField)->text(),
              " 0000 0000 0000 0000 0000 0000 0000 1010 ");
    QTest::mouseClick(button(form, ConversionFormNames::OkButton), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // Anything the conversion window had sent would stand in front of this text.
    EXPECT_EQ(receivedUpToMarker(), "@CH\r\n");
}

TEST_F(ToolWindowsTest, BinaryCodeButtonOpensTheSendWindowWhoseFrameReachesTheModule)
{
    QTest::mouseClick(button(main().consolePage(), ConsolePageNames::BinaryCodeButton),
                      Qt::LeftButton);
    THexKeyForm1 &form = *windows->HexKeyForm1;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "バイナリーコード送信フォーム");
    QTest::mouseClick(button(form, HexKeyFormNames::SendButton), Qt::LeftButton);
    // fromHex skips the space, which leaves eight bytes, the last two being carriage return and
    // line feed. The form is sent as it opens, with no code entered.
    const QByteArray frame = QByteArray::fromHex("404454303121 0D0A");
    EXPECT_TRUE(runUntil([&] { return sim->received() == frame; }))
        << sim->received().toHex(' ').toStdString();
}

TEST_F(ToolWindowsTest, PictureWindowsAreCentredOnTheMainWindow)
{
    windows->MainForm.mainMenu().ImageViewer1->trigger();
    EXPECT_TRUE(centredOnMainWindow(*windows->ImageViewForm1));

    main().pageControl().setCurrentIndex(1);
    Dialogs::setSaveFileAnswer([](const Dialogs::FileRequest &) { return QString(); });
    bool centred = false;
    // Queued before the menu item is triggered, because that call stays in the dialog's own event
    // loop until the dialog closes. The check runs inside that loop, and closing the dialog lets
    // the test go on; if no dialog appears, the result stays false.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        centred = dialog && centredOnMainWindow(*dialog);
        if (dialog)
            dialog->close();
    });
    main().airMonitorPage().menu().Saveimagefile2->trigger();
    EXPECT_TRUE(centred);
}

} // namespace
