/*
 * Runs the program against the simulator's serial server over TCP and checks how a LAN kit's link
 * is opened, used and closed. A test chooses the LAN model, sets an answer for the address dialog
 * and then presses the port button; the answer must be set first, because the dialog runs inside
 * that press. Results are read from the console screen, the simulator's log, the notice window and
 * the recorded user interface. The derived fixtures set, in their constructors, the address or
 * port that addSettings() writes to the settings file.
 */
#include "ProgramOnSimulator.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "link/TcpLink.h"
#include "link/forms/Caution2.h"
#include "link/forms/IPSetting1.h"
#include "link/forms/IPSettingNames.h"
#include "link/forms/ServerConnection.h"
#include "platform/ui/Dialogs.h"
#include "shell/forms/ProgramWindows.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The length is given because the data holds zero bytes; without it the array would end at the
// first one, after two bytes. On and off differ only in the sixth byte, 02 or 00.
const QByteArray LineOn("\x1B\x02\x00\x00\x00\x02\x00\x00\x00", 9);
const QByteArray LineOff("\x1B\x02\x00\x00\x00\x00\x00\x00\x00", 9);
const QString Connected = TcpLink::ConnectedLine() + "\n";
const QString Received = TcpLink::ReceivedLine() + "\n";
const QString Disconnected = TcpLink::DisconnectedLine() + "\n";
// The screen lists each byte of an answer on its own line, in hexadecimal and then in decimal: 1B
// is 27. The second byte tells whether the line is on.
const QString AnswerOff = Received + "1B  27\n00  0\n00  0\n00  0\n00  0\n";
const QString AnswerOn = Received + "1B  27\n02  2\n00  0\n00  0\n00  0\n";

// A LAN kit on the simulator, whose serial server listens on 127.0.0.1 at the port the settings
// file names.
class LanKitTest : public ProgramOnSimulator
{
protected:
    // With port 0 the system picks a free port, so addSettings() has to ask the simulator for the
    // real number.
    LanKitTest() { serverPort = 0; }

    void addSettings() override
    {
        QFile settings(dir.filePath("zq7eval.ini"));
        // Appending keeps the settings already in the file.
        ASSERT_TRUE(settings.open(QIODevice::Append));
        // A refusingPort of 0 means that none was set, and the simulator's own port is used.
        const int port = refusingPort ? refusingPort : *sim->tcpPort();
        settings.write("[Information]\r\nRemoteAddress=" + remoteAddress +
                       "\r\nPortNumber=" + QByteArray::number(port) + "\r\n");
    }

    void chooseLanKit()
    {
        // The kit is found by "LAN" anywhere in the item's text; -1 means that no model matches.
        const int position = top().ComboBox5->findText("LAN", Qt::MatchContains);
        ASSERT_GE(position, 0);
        chooseModel(position);
    }

    // The address dialog runs through the dialog seam: shown, worked by `answer` as the user
    // would work it, and accepted or not by what that did.
    void whenAddressDialogShows(const std::function<void(TIPSettingForm1 &)> &answer)
    {
        // The answer is copied into the handler, because it runs later, when the dialog is opened
        // and this function has long returned.
        Dialogs::setModalAnswer([answer](QDialog &dialog) {
            // The result starts as rejected, so an answer that presses no button counts as Cancel
            // and no earlier result is carried over.
            dialog.setResult(QDialog::Rejected);
            dialog.show();
            // The cast is not checked, so the address dialog must be the only modal dialog shown
            // while this answer is set.
            answer(static_cast<TIPSettingForm1 &>(dialog));
            return dialog.result() == QDialog::Accepted;
        });
    }

    // The answers refer to the test object, so they must be removed before it is destroyed.
    void TearDown() override { Dialogs::setModalAnswer({}); }

    void pressInDialog(TIPSettingForm1 &dialog, const char *button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    }

    // Opens the LAN kit's port with "OK" in the address dialog; records what the notice window
    // showed meanwhile.
    void openLanKit()
    {
        chooseLanKit();
        whenAddressDialogShows([this](TIPSettingForm1 &dialog) {
            pressInDialog(dialog, IPSettingNames::OkButton);
            // Read after the press has returned but before the dialog's answer does, while the
            // notice is still up; once the link is open the notice is hidden.
            noticeWhileConnecting = notice().firstLine() + "|" + notice().secondLine();
            noticeShownWhileConnecting = notice().isVisible();
        });
        openLink();
    }

    TCaution2Form &notice() { return windows->Caution2Form; }
    QString screen()
    {
        return main().findChild<ConsoleScreen *>(ConsolePageNames::Screen)->shownText();
    }
    bool screenEndsWith(const QString &text)
    {
        // Received text reaches the screen through the event loop, so the test waits for it
        // instead of comparing at once.
        return runUntil([&] { return screen().endsWith(text); });
    }
    QString settingsText()
    {
        QFile settings(dir.filePath("zq7eval.ini"));
        // A file that cannot be opened gives an empty text, so a search in it simply finds
        // nothing.
        return settings.open(QIODevice::ReadOnly) ? QString::fromLatin1(settings.readAll())
                                                  : QString();
    }

    QByteArray remoteAddress = "127.0.0.1";
    int refusingPort = 0;
    QString noticeWhileConnecting;
    bool noticeShownWhileConnecting = false;
};

TEST_F(LanKitTest, OpeningConnectsListsTheGreetingAndSwitchesTheLineOff)
{
    openLanKit();

    EXPECT_EQ(noticeWhileConnecting, " Just moment | Try connect now ");
    EXPECT_TRUE(noticeShownWhileConnecting);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_TRUE(sim->tcpClientConnected());
    QString greeting = Connected;
    // The greeting is ten zero bytes, each shown as a line of its own below the connection line.
    for (int i = 0; i < 10; ++i)
        greeting += "00  0\n";
    EXPECT_TRUE(screen().startsWith(greeting + AnswerOff)) << screen().toStdString();
    // Once when the link opens, once for the module's answer to "@MDCD".
    EXPECT_EQ(serverInput(sim->log()), LineOff + LineOff);
    EXPECT_TRUE(ports().AbLED1->status());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
    EXPECT_FALSE(ui.ended);
}

// Reading the server's greeting hands the window's events on; a click on the port button that
// comes meanwhile must not open the link inside the opening.
TEST_F(LanKitTest, ClickDuringTheGreetingIsNotRunInsideTheOpening)
{
    chooseLanKit();
    whenAddressDialogShows([this](TIPSettingForm1 &dialog) {
        // After the dialog's notice wait, within the half second the greeting is waited for.
        const int inGreeting = TIPSettingForm1::NoticeWaitMs + TcpLink::ReadWaitMs / 2;
        // The timer is started before OK is pressed, because the press itself sits through the
        // notice wait. Tying it to the main window drops the click if that window is gone by then.
        QTimer::singleShot(inGreeting, &main(),
                           [this] { QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton); });
        pressInDialog(dialog, IPSettingNames::OkButton);
    });
    openLink();
    ASSERT_TRUE(runUntil([&] { return link().TxCount() == 0 && link().TxReady(); }));

    // Each opening command went out exactly once; opening the link a second time would have
    // repeated them.
    EXPECT_EQ(sim->received(), "@MDCD\r\n@CH\r\n@EI\r\n");
    EXPECT_EQ(serverInput(sim->log()), LineOff + LineOff);
    // The port button closes an open port, so this also shows that the early click was not carried
    // out as a closing press.
    EXPECT_TRUE(session().port().isOpen());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
}

TEST_F(LanKitTest, DataModeAnswerSwitchesTheLineOnAndTheCommandModeButtonOff)
{
    openLanKit();
    // Opening has already sent two switch-off sequences; clearing the log leaves only what follows
    // to be compared.
    sim->clearLog();
    link().setConsoleOrigin(true);
    link().markTxReady();
    link().CommandOut(1, "@MD TX");
    // The mode changes when the module's answer has been handled, not when the command is sent, so
    // the test waits for it.
    ASSERT_TRUE(runUntil([&] { return link().linkMode() == LinkMode::TX; }));
    EXPECT_EQ(serverInput(sim->log()), LineOn);
    EXPECT_TRUE(screenEndsWith("*MD=TX\n" + AnswerOn)) << screen().toStdString();

    QTest::mouseClick(top().VrPowerButton1, Qt::LeftButton);
    EXPECT_EQ(serverInput(sim->log()), LineOn + LineOff);
    // The text is searched for anywhere on the screen, because other lines may follow the server's
    // answer.
    EXPECT_TRUE(runUntil([&] { return screen().contains("*MD=TX\n" + AnswerOn + AnswerOff); }))
        << screen().toStdString();
    const auto states = sim->lineStates();
    ASSERT_FALSE(states.empty());
    // The last state the simulator recorded for the line must be off, whatever was switched before
    // it.
    EXPECT_FALSE(states.back().on);
}

TEST_F(LanKitTest, SecondPressClosesThePortAndTheConnection)
{
    openLanKit();
    sim->clearLog();
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);

    EXPECT_FALSE(session().port().isOpen());
    EXPECT_FALSE(ports().AbLED1->status());
    // The line is switched off before the connection closes, and the answer to that still appears
    // above the disconnection line.
    EXPECT_EQ(serverInput(sim->log()), LineOff);
    EXPECT_TRUE(screenEndsWith(AnswerOff + Disconnected)) << screen().toStdString();
    // The simulator notices the closed connection in its own time, so its side is waited for.
    EXPECT_TRUE(sim->waitUntil([&] { return !sim->tcpClientConnected(); }));
}

TEST_F(LanKitTest, ServerHangingUpShowsTheDisconnectionLine)
{
    openLanKit();
    sim->closeTcpClient();
    EXPECT_TRUE(screenEndsWith(Disconnected)) << screen().toStdString();
    // A server that hangs up is shown on the screen but does not end the program, unlike a
    // connection that fails while opening.
    EXPECT_FALSE(ui.ended);
}

TEST_F(LanKitTest, EndOfTheProgramClosesTheConnection)
{
    openLanKit();
    // Destroying the windows stands for the end of the program; the connection must close without
    // a press of the port button.
    windows.reset();
    EXPECT_TRUE(sim->waitUntil([&] { return !sim->tcpClientConnected(); }));
}

TEST_F(LanKitTest, CancelOpensNothingAndQueuesNothing)
{
    chooseLanKit();
    whenAddressDialogShows(
        [this](TIPSettingForm1 &dialog) { pressInDialog(dialog, IPSettingNames::CancelButton); });
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);

    EXPECT_FALSE(session().port().isOpen());
    EXPECT_FALSE(ports().AbLED1->status());
    // Cancel must leave no trace: no command waiting, no connection, nothing logged by the
    // simulator and no line on the screen.
    EXPECT_EQ(link().TxCount(), 0);
    EXPECT_FALSE(link().tcp().isConnected());
    EXPECT_TRUE(sim->log().empty());
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(notice().isVisible());
}

// The settings file has the RemoteAddress key with nothing after it, so the address field starts
// empty.
class LanKitWithoutAddressTest : public LanKitTest
{
protected:
    LanKitWithoutAddressTest() { remoteAddress.clear(); }
};

TEST_F(LanKitWithoutAddressTest, SaveStoresBothValuesConnectsAndTheNextStartShowsThem)
{
    const QString port = QString::number(*sim->tcpPort());
    EXPECT_EQ(windows->IPSettingForm1.findChild<QLineEdit *>(IPSettingNames::AddressField)->text(),
              "");
    chooseLanKit();
    whenAddressDialogShows([this](TIPSettingForm1 &dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(IPSettingNames::AddressField), "127.0.0.1");
        // Save stores the values and goes on to connect, with no separate press of OK. Unlike
        // after OK, the notice is not up when the press returns.
        pressInDialog(dialog, IPSettingNames::SaveButton);
        noticeShownWhileConnecting = notice().isVisible();
    });
    openLink();

    EXPECT_FALSE(noticeShownWhileConnecting);
    EXPECT_TRUE(sim->tcpClientConnected());
    EXPECT_TRUE(settingsText().contains("RemoteAddress=127.0.0.1\r\nPortNumber=" + port + "\r\n"))
        << settingsText().toStdString();

    // The new windows are made before the old ones are destroyed, so they read the file as Save
    // left it and not after anything done on closing.
    windows = std::make_unique<ProgramWindows>(dir.filePath("zq7eval"));
    EXPECT_EQ(windows->IPSettingForm1.findChild<QLineEdit *>(IPSettingNames::AddressField)->text(),
              "127.0.0.1");
    EXPECT_EQ(windows->IPSettingForm1.findChild<QSpinBox *>(IPSettingNames::PortField)->text(),
              port);
}

TEST_F(LanKitWithoutAddressTest, EmptyAddressEndsTheProgramWithTheNetworkErrorNotice)
{
    chooseLanKit();
    whenAddressDialogShows(
        [this](TIPSettingForm1 &dialog) { pressInDialog(dialog, IPSettingNames::OkButton); });
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    // An empty address is treated like a failed connection: the program ends and the port stays
    // closed.
    EXPECT_TRUE(ui.ended);
    EXPECT_EQ(notice().firstLine(), ServerConnection::NetworkError());
    EXPECT_FALSE(session().port().isOpen());
}

class LanKitRefusedTest : public LanKitTest
{
protected:
    LanKitRefusedTest()
    {
        // The temporary server obtains a free local port and gives it up when the constructor
        // ends. Nothing listens there afterwards, so connecting to it is refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        refusingPort = closed.serverPort();
    }
};

TEST_F(LanKitRefusedTest, RefusedConnectionEndsTheProgramWithTheNetworkErrorNotice)
{
    // Beeps are compared with the count so far, so that any sounded during startup do not matter.
    const int beepsBefore = ui.beeps;
    chooseLanKit();
    whenAddressDialogShows(
        [this](TIPSettingForm1 &dialog) { pressInDialog(dialog, IPSettingNames::OkButton); });
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);

    EXPECT_TRUE(ui.ended);
    EXPECT_EQ(ui.exitCode, 1);
    EXPECT_EQ(ui.beeps, beepsBefore + 1);
    EXPECT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().firstLine(), " ﾈｯﾄﾜｰｸｴﾗｰが発生しました!! ");
    EXPECT_EQ(notice().secondLine(), " ｱﾌﾟﾘｹｰｼｮﾝを終了します｡ ");
    EXPECT_FALSE(session().port().isOpen());
    // The simulator is still running, so this shows that no command went to it after the refusal.
    EXPECT_EQ(sim->received(), "");
}

// The port field holds numbers only: a PortNumber that is none (or no port) shows the server's
// usual port 30704, the settings file's default, and saving stores what the field shows.
TEST(AddressDialogTest, PortNumberThatIsNoPortShowsAndSavesTheDefault)
{
    // "70000" is a number but lies above 65535, the highest port, so it falls back like "abc" and
    // the empty text. The spaces around 10001 are ignored.
    const struct
    {
        const char *stored;
        const char *shown;
    } cases[] = {{"abc", "30704"}, {"", "30704"}, {"70000", "30704"}, {" 10001 ", "10001"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // The dialog is given the notice window, so the notice is declared first and outlives it.
        TCaution2Form notice;
        TIPSettingForm1 dialog(notice, {});
        QStringList saved;
        // The callback runs when Save is pressed and receives the values as texts, which are kept
        // here for the comparison below.
        dialog.FormCreate("10.0.0.5", c.stored, [&](const QString &address, const QString &port) {
            saved = {address, port};
        });
        EXPECT_EQ(dialog.findChild<QSpinBox *>(IPSettingNames::PortField)->text(), c.shown);
        QTest::mouseClick(dialog.findChild<QPushButton *>(IPSettingNames::SaveButton),
                          Qt::LeftButton);
        // The rejected text is not passed on: for "70000" the callback receives "30704".
        EXPECT_EQ(saved, (QStringList{"10.0.0.5", c.shown}));
    }
}

} // namespace
