/*
 * Runs the whole program against the simulator and checks what opening, closing and losing the
 * port do to the wire, the windows and the messages. A test usually chooses a model, opens the
 * link or clicks the port button, and then compares the simulator's log with the state of the
 * controls. Waiting goes through runUntil, which lets the program work until a condition holds or
 * time runs out. Tests about DSR or line errors put a FakeModemLines into the port before opening
 * it and change its fields. The link's console text is gathered in one string, while ui holds the
 * messages, the beeps and whether the program ended.
 */
#include "LinkTestSupport.h"
#include "ProgramOnSimulator.h"
#include "console/forms/ConsolePageNames.h"
#include "link/LinkOpening.h"
#include "module/CHPlan.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"
#include "sim/Simulator.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PortWindowTest : public ProgramOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        // The source is ignored, so texts from different sources end up in one string in the order
        // they were emitted.
        QObject::connect(&link(), &ModuleLink::screenOutput,
                         [this](ScreenSource, const QString &text) { screen += text; });
    }

    // Hands a fake to the port and returns a reference through which the test changes its state
    // later. The reference is taken before the move, which leaves the unique_ptr empty, and is
    // good for as long as the port keeps the fake.
    FakeModemLines &fakeModemLines()
    {
        auto fake = std::make_unique<FakeModemLines>();
        FakeModemLines &lines = *fake;
        session().port().setModemLines(std::move(fake));
        return lines;
    }

    QWidget *sendButton() { return main().findChild<QWidget *>(ConsolePageNames::SendButton); }

    QString screen;
};

TEST_F(PortWindowTest, OpeningSendsEachLineAfterTheAnswerAndCapturesChannelAndEi)
{
    chooseModel(0);
    openLink();

    // The strict alternation of lines and answers shows that a line is held back until the one
    // before it has been answered.
    EXPECT_EQ(conversation(sim->log()),
              (QStringList{"> @MDCD", "< *MD=CD", "> @CH", "< *CH=0A", "> @EI", "< *EI=05"}));
    // These are the values of the answers "*CH=0A" and "*EI=05" above. Closing the window later
    // sends them back to the module.
    EXPECT_EQ(link().capture().SavedChannel(), 0x0A);
    EXPECT_EQ(link().capture().SavedEI(), 0x05);
    EXPECT_TRUE(ports().AbLED1->status());
    EXPECT_TRUE(top().VrPowerButton1->active());
    EXPECT_TRUE(top().VrPowerButton1->isEnabled());
    EXPECT_TRUE(sendButton()->isEnabled());
    EXPECT_FALSE(ports().VrPowerButton7->active());
    EXPECT_TRUE(main().pageControl().isVisible());
    // Tab 1 goes with command mode: it is hidden once the link is in TX mode.
    EXPECT_TRUE(main().pageControl().isTabVisible(1));
    EXPECT_FALSE(top().ComboBox5->isEnabled());
    EXPECT_EQ(main().statusText(StatusPanel::Port), "Port: ttyZQ7 / Rate: 19200 bps");
    EXPECT_EQ(ports().VrDemoButton3->text(), "ttyZQ7 ﾎﾟｰﾄ");
    EXPECT_EQ(ports().VrDemoButton3->toolTip(), sim->linkPath());
    EXPECT_EQ(main().statusText(StatusPanel::Response), "Response > EI");
    EXPECT_EQ(main().statusText(StatusPanel::Value), "Value > $05h ( 5 )");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
}

TEST_F(PortWindowTest, ModelWithSgCommandSendsTheSgPairFirst)
{
    chooseModel(0);
    // Set after chooseModel, so that choosing the model cannot replace it, and before the opening
    // that depends on it.
    session().plan().CurrentModel.flgSGcommand = true;
    openLink();
    EXPECT_EQ(sim->received(), "@SG00\r\n@SG10\r\n@MDCD\r\n@CH\r\n@EI\r\n");
    EXPECT_EQ(conversation(sim->log()).filter("> "),
              (QStringList{"> @SG00", "> @SG10", "> @MDCD", "> @CH", "> @EI"}));
    // Five lines sent and five answers.
    EXPECT_EQ(conversation(sim->log()).size(), 10);
}

TEST_F(PortWindowTest, TypedModeCommandSwitchesToTxAndTheButtonReturnsToCd)
{
    chooseModel(0);
    openLink();
    // What the console's send does with a typed line in CD mode.
    link().setConsoleOrigin(true);
    link().markTxReady();
    link().CommandOut(1, "@MD TX");
    // The mode follows the module's answer and not the sending of the line, so the test has to
    // wait here.
    ASSERT_TRUE(runUntil([&] { return link().linkMode() == LinkMode::TX; }));

    EXPECT_TRUE(ports().VrPowerButton7->active());
    EXPECT_FALSE(top().VrPowerButton1->active());
    EXPECT_FALSE(main().pageControl().isTabVisible(1));
    EXPECT_FALSE(ports().VrDemoButton3->isEnabled());
    EXPECT_FALSE(ports().VrDemoButton2->isEnabled());

    QTest::mouseClick(top().VrPowerButton1, Qt::LeftButton);
    // Checked straight after the click, without a wait: the button puts the link in CD mode by
    // itself, and the line to the module may reach it later.
    EXPECT_EQ(link().linkMode(), LinkMode::CD);
    EXPECT_TRUE(top().VrPowerButton1->active());
    EXPECT_FALSE(ports().VrPowerButton7->active());
    EXPECT_TRUE(main().pageControl().isTabVisible(1));
    EXPECT_TRUE(ports().VrDemoButton3->isEnabled());
    EXPECT_TRUE(main().mainMenu().SetCom->isEnabled());
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@MD CD\r\n"); }));
}

TEST_F(PortWindowTest, ClosingTheWindowGivesBackChannelAndEiApart)
{
    chooseModel(0);
    openLink();
    // Drops the opening conversation, so that the log starts with the lines sent on closing.
    sim->clearLog();
    main().close();

    // Read without a wait, so close() must not return before both lines have reached the module.
    EXPECT_EQ(sim->received(), "@CH0A\r\n@EI05\r\n");
    const auto log = sim->log();
    // front() and back() need a log that is not empty, and a time span needs two entries.
    ASSERT_GE(log.size(), 2u);
    const auto apart = log.back().time - log.front().time;
    EXPECT_GE(apart, std::chrono::milliseconds(240));
    EXPECT_FALSE(session().port().isOpen());
}

TEST_F(PortWindowTest, ClosingWithoutCapturedValuesSendsNothing)
{
    chooseModel(0);
    // With its commands dropped the module does not answer "@MDCD". The opening stops there,
    // before the channel and EI queries, so there is nothing to give back on closing.
    sim->dropCommands(3);
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return sim->received() == "@MDCD\r\n"; }));
    main().close();
    EXPECT_EQ(sim->received(), "@MDCD\r\n");
}

TEST_F(PortWindowTest, PortButtonClosesWithTheFullReset)
{
    chooseModel(0);
    openLink();
    // The link is open, so this click on the port button closes it.
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);

    EXPECT_FALSE(session().port().isOpen());
    EXPECT_FALSE(ports().AbLED1->status());
    EXPECT_EQ(main().statusText(StatusPanel::Port), "");
    EXPECT_FALSE(main().pageControl().isVisible());
    EXPECT_TRUE(top().ComboBox5->isEnabled());
    EXPECT_FALSE(top().VrPowerButton1->isEnabled());
    // Unlike a close through the settings button, which leaves the send button enabled.
    EXPECT_FALSE(sendButton()->isEnabled());
    // No line may stay queued, or it would go out at the next opening.
    EXPECT_EQ(link().TxCount(), 0);
}

TEST_F(PortWindowTest, LineDropEndsTheProgramWithoutRestoreCommands)
{
    chooseModel(0);
    // Installed before the opening, with DSR on as its initial state, so that the port opens
    // normally and the change below counts as a drop.
    FakeModemLines &lines = fakeModemLines();
    openLink();
    sim->clearLog();
    lines.state.dsr = false;
    ASSERT_TRUE(runUntil([&] { return ui.ended; }));
    EXPECT_EQ(ui.messages, QStringList{PortGroup::LineDropped()});
    EXPECT_FALSE(ports().VrPowerButton5->active());
    // Channel and EI were captured during the opening, but with the line gone they are not sent
    // back.
    EXPECT_EQ(sim->received(), "");
}

TEST_F(PortWindowTest, DsrDropAfterTheSettingsButtonIsIgnored)
{
    chooseModel(0);
    FakeModemLines &lines = fakeModemLines();
    openLink();
    QTest::mouseClick(ports().VrDemoButton2, Qt::LeftButton);
    lines.state.dsr = false;
    // The report is handed to the handler directly, as one that comes after the port was closed
    // for its settings. It must not end the program.
    ports().ComPort1DSRChange(false);
    EXPECT_FALSE(ui.ended);
    EXPECT_FALSE(main().pageControl().isVisible());
    // Only the command-mode button follows the link here; the rest of group 1 stays as it was.
    EXPECT_FALSE(top().VrPowerButton1->isEnabled());
    EXPECT_TRUE(sendButton()->isEnabled());
}

// A line still waiting for its answer when the port was closed for its settings must not hold
// back the opening sequence of the next opening.
TEST_F(PortWindowTest, ReopeningAfterTheSettingsButtonSendsTheOpeningSequence)
{
    chooseModel(0);
    openLink();
    // The module ignores "@DI", so the link is still waiting for an answer when the settings
    // button closes the port.
    sim->dropCommands(1);
    link().markTxReady();
    link().CommandOut(1, "@DI");
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@DI\r\n"); }));
    QTest::mouseClick(ports().VrDemoButton2, Qt::LeftButton);
    sim->clearLog();

    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    // The result is not asserted, so that after a timeout the comparison below still shows which
    // lines did arrive.
    runUntil([&] { return sim->received().endsWith("@EI\r\n"); });
    EXPECT_EQ(sim->received(), "@MDCD\r\n@CH\r\n@EI\r\n");
}

// The settle hands the window's events on; a second click that comes meanwhile must not close
// and reopen the link in the middle of its opening.
TEST_F(PortWindowTest, ClickDuringTheOpeningIsNotRunInsideIt)
{
    chooseModel(0);
    // Fires halfway through the settle time, while the first click is still being handled, because
    // the settle runs the event loop.
    QTimer::singleShot(LinkOpening::SettleMs / 2,
                       [&] { QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton); });
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    // EI is the last value asked for, so once it is captured the opening has run to its end.
    ASSERT_TRUE(runUntil([&] { return link().capture().eiCaptured(); }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
    EXPECT_TRUE(session().port().isOpen());
    // Each line appears once: the second click neither closed the link nor started another
    // opening.
    EXPECT_EQ(sim->received(), "@MDCD\r\n@CH\r\n@EI\r\n");
}

TEST_F(PortWindowTest, PortWithDsrOffIsClosedAgain)
{
    chooseModel(0);
    // DSR is off before the click, so the port is closed again with a message instead of being
    // treated as a dropped line.
    fakeModemLines().state.dsr = false;
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    EXPECT_EQ(ui.messages, QStringList{PortGroup::DsrOff()});
    EXPECT_FALSE(session().port().isOpen());
    EXPECT_FALSE(ports().AbLED1->status());
}

TEST_F(PortWindowTest, PortThatCannotBeOpenedIsReported)
{
    chooseModel(0);
    // A path in the test's own folder where no device exists, so the open itself fails.
    session().port().settings().port = dir.filePath("missing");
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    EXPECT_EQ(ui.messages, QStringList{PortGroup::OpenFailed()});
    EXPECT_EQ(ui.beeps, 2); // the caution window's and this one
    EXPECT_FALSE(main().pageControl().isVisible());
}

// Opening a device the user may not open needs a user without root's rights: as root the test
// runs itself again as "nobody".
TEST_F(PortWindowTest, PortTheUserMayNotOpenNamesTheCauseOnASecondLine)
{
    // Root may open a device whatever its mode bits say, so the chmod below would not make the
    // open fail.
    if (geteuid() == 0) {
        const struct passwd *nobody = getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (!nobody || setpriv.isEmpty())
            GTEST_SKIP() << "running as root, and no user \"nobody\" or no setpriv to drop to";
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR")); // root's, closed to nobody
        child.setProcessEnvironment(environment);
        // The current folder may be closed to "nobody", whereas the temporary folder is open to
        // every user.
        child.setWorkingDirectory(QDir::tempPath());
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program with another user and group and without extra groups, limited by
        // the filter to this one test. There geteuid() is not 0, so the child goes on to the real
        // check.
        child.start(setpriv,
                    {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                     QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                     QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=PortWindowTest."
                                    "PortTheUserMayNotOpenNamesTheCauseOnASecondLine")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // The exit code is 0 as well when the test was skipped or the filter matched nothing, so
        // the line counting one passed test is needed too.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }
    chooseModel(0);
    const QString link = session().port().settings().port;
    // The configured port is a link, so the mode is changed on the device it resolves to. Mode 0
    // shuts out the owner too, which is the user running the test.
    ASSERT_EQ(chmod(QFile::encodeName(QFileInfo(link).canonicalFilePath()).constData(), 0), 0);
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    // Stops here if there is no message, since the next check reads the first one. The cause names
    // the port as configured, not the resolved device.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0],
              PortGroup::OpenFailed() + QStringLiteral("\n原因: %1 を開く権限がありません。"
                                                       "ﾃﾞﾊﾞｲｽの読み書きの権限を確認して下さい。")
                                            .arg(link));
    EXPECT_FALSE(session().port().isOpen());
}

TEST_F(PortWindowTest, PortHeldByAnotherProgramNamesTheCause)
{
    chooseModel(0);
    // Plays the other program. It opens the device before the click and lives until the end of the
    // test, so the port is still held when the window tries to open it.
    SerialPort other;
    other.settings().port = session().port().settings().port;
    other.open();
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], PortGroup::OpenFailed() +
                                  QStringLiteral("\n原因: %1 は他のﾌﾟﾛｸﾞﾗﾑが使用中です。"
                                                 "そのﾌﾟﾛｸﾞﾗﾑを終了してから開き直して下さい。")
                                      .arg(other.settings().port));
}

// A port named by a long path (the simulator's, in the test's own folder; /dev/serial/by-id/...
// on a user's machine) shows by its short name, so the rate stays in view; the hint names it as
// configured.
TEST_F(PortWindowTest, StatusPanelShowsThePortsShortNameAndItsPathAsHint)
{
    chooseModel(0);
    openLink();
    auto *panel = main().findChild<QLabel *>(StatusPanels::objectName(StatusPanel::Port));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), "Port: ttyZQ7 / Rate: 19200 bps");
    // The text must fit the panel, or the rate at its end would be cut off.
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->width());
    EXPECT_EQ(panel->toolTip(), "Port: " + sim->linkPath() + " / Rate: 19200 bps");
    // A text that fits and is not shortened needs no hint.
    auto *reply = main().findChild<QLabel *>(StatusPanels::objectName(StatusPanel::Response));
    EXPECT_FALSE(reply->text().isEmpty());
    EXPECT_EQ(reply->toolTip(), "");
}

TEST_F(PortWindowTest, LineLampsShowNoHoverHighlight)
{
    LampButton *lamp = ports().VrPowerButton5;
    const QImage still = lamp->grab().toImage();
    // Sets by hand the attribute Qt gives a widget under the pointer, so that the hover look can
    // be tested without moving a mouse.
    lamp->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(lamp->grab().toImage(), still);
    // A lamp that is a button does light up, so the comparison can tell.
    LampButton button(QStringLiteral("DSR"));
    button.resize(lamp->size());
    const QImage buttonStill = button.grab().toImage();
    button.setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_NE(button.grab().toImage(), buttonStill);
}

TEST_F(PortWindowTest, LineErrorsWrittenToTheConsoleInOrder)
{
    chooseModel(0);
    FakeModemLines &lines = fakeModemLines();
    openLink();
    // Removes the text of the opening, so that any text arriving from here on comes from the
    // errors.
    screen.clear();
    // Overrun is set before frame, yet the framing message is expected first: the order is the
    // program's own and not that of the counters' changes.
    lines.counts.overrun = 1;
    lines.counts.frame = 1;
    ASSERT_TRUE(runUntil([&] { return !screen.isEmpty(); }));
    EXPECT_EQ(screen, QString::fromUtf16(u"ﾌﾚｰﾐﾝｸﾞｴﾗｰが発生しました。\r\n"
                                         u"ｵｰﾊﾞｰﾗﾝｴﾗｰが発生しました。\r\n"));
}

TEST_F(PortWindowTest, PortButtonWithoutModelShowsTheCautionAgain)
{
    // No model was chosen in this test. The handler is called directly, and must bring up the
    // caution window instead of opening the port.
    ports().VrDemoButton3Click();
    EXPECT_TRUE(windows->Caution1Form.isVisible());
    EXPECT_FALSE(session().port().isOpen());
}

} // namespace
