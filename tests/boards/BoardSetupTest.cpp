/*
 * Drives the setup group and the console page with typed keys and mouse clicks and checks what
 * reaches the simulated module. The fixture has opened the port, typed the main ID and cleared the
 * log, so each expected wire text holds just what the test itself caused. Checks on the module's
 * or board's state wait for it, since the lines are handled after the click returns.
 */
#include "BoardsFixture.h"
#include "boards/forms/BoardNames.h"

#include <QComboBox>
#include <QLabel>

namespace {

using BoardSetupTest = BoardsFixture;

TEST_F(BoardSetupTest, TypedIdShowsInHexadecimal)
{
    EXPECT_EQ(named<QLabel>(setupGroup(), BoardNames::IdHex)->text(), "BC614E");
    typeId(setupIdField(), 0);
    EXPECT_EQ(named<QLabel>(setupGroup(), BoardNames::IdHex)->text(), "0");
    typeId(setupIdField(), 123456789);
    EXPECT_EQ(setupIdField()->value(), 12345678); // the ninth digit is refused
}

// The board in its ID-setting mode takes the ID, and the module's destination ID goes to 00.
TEST_F(BoardSetupTest, StoreIdSendsDestinationZeroThenTheSetIdFrame)
{
    // The board starts with an ID other than BoardId, so the wait below can end only once the new
    // ID has been stored.
    sim->setInputBoard({0x0001, 0x00, true, std::chrono::milliseconds(0)});
    click(setupGroup(), BoardNames::StoreIdButton);
    // Seven bytes of "@DI00" with its line end, then ten for the frame: "@DT03", 0x0F, the ID 0x61
    // 0x4E, CR and LF.
    expectWire(QByteArray("@DI00\r\n\x40\x44\x54\x30\x33\x0F\x61\x4E\x0D\x0A", 17));
    EXPECT_TRUE(runUntil([&] { return sim->inputBoard().id == BoardId; }));
    EXPECT_FALSE(sim->inputBoard().idSettingMode);
    EXPECT_EQ(sim->moduleState().di, 0x00);
}

TEST_F(BoardSetupTest, LinkIdCheckAsksFiveSettingsUserIdFirstChannelLast)
{
    click(console(), ConsolePageNames::LinkIdCheckButton);
    expectWire("@UI\r\n@GI\r\n@EI\r\n@DI\r\n@CH\r\n");
    // The channel is asked for last, so its reply at the end of the screen text shows that the
    // exchange has finished.
    EXPECT_TRUE(runUntil([&] { return console().screen().shownText().endsWith("*CH=0A\n"); }));
}

TEST_F(BoardSetupTest, UserIdButtonSendsAndLeavesTheCommandInTheInputLine)
{
    click(setupGroup(), BoardNames::UserIdButton);
    expectWire("@UIF000,A5C3\r\n");
    EXPECT_EQ(console().inputLine().currentText(), "@UIF000,A5C3");
    EXPECT_TRUE(runUntil([&] { return sim->moduleState().ui == 0xF000; }));
}

TEST_F(BoardSetupTest, BoardWindowsAreShownOnlyByTheirButtonsAndHiddenOnClose)
{
    EXPECT_FALSE(inWindow().isVisible());
    EXPECT_FALSE(outWindow().isVisible());
    openWindow(ConsolePageNames::OutputBoardButton, outWindow());
    EXPECT_EQ(outWindow().windowTitle(), "ZQ-7  8接点ボード  評価プログラム");
    EXPECT_EQ(named<NumberField>(outWindow(), BoardNames::IdField)->value(), MainId);
    openWindow(ConsolePageNames::InputBoardButton, inWindow());
    // This title has a full-width space before the last word where the output window's has two
    // ordinary ones; the comparison is exact.
    EXPECT_EQ(inWindow().windowTitle(), "ZQ-7  8接点ボード　評価プログラム");

    // An open window keeps its ID when the setup field changes; the new one is taken when the
    // window is shown again.
    typeId(setupIdField(), 42);
    EXPECT_EQ(named<NumberField>(inWindow(), BoardNames::IdField)->value(), MainId);
    inWindow().close();
    outWindow().close();
    EXPECT_FALSE(inWindow().isVisible());
    openWindow(ConsolePageNames::InputBoardButton, inWindow());
    EXPECT_EQ(named<NumberField>(inWindow(), BoardNames::IdField)->value(), 42);
}

// Without a usable check code the module would refuse "@UIF000,": the user is told where to set
// it, and nothing goes out.
class MissingCheckCodeTest : public BoardsFixture, public testing::WithParamInterface<const char *>
{
protected:
    // Runs after the BoardsFixture constructor and so replaces its valid check code before SetUp.
    MissingCheckCodeTest() { extraSettings = GetParam(); }
};

TEST_P(MissingCheckCodeTest, UserIdButtonWarnsAndSendsNothing)
{
    const int beeps = ui.beeps;
    const QString inputLine = console().inputLine().currentText();
    click(setupGroup(), BoardNames::UserIdButton);
    EXPECT_EQ(ui.beeps, beeps + 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("[Module] UserIDCheckCode"))
        << ui.messages[0].toStdString();
    EXPECT_EQ(console().inputLine().currentText(), inputLine);
    // The "@CH" line stands alone in the log, so no "@UI" line went out ahead of it.
    EXPECT_EQ(receivedUpToMarker(), "@CH\r\n");
}

// Among the values are a code one character short and one of the right length whose letters are
// not hexadecimal digits.
INSTANTIATE_TEST_SUITE_P(Settings, MissingCheckCodeTest,
                         testing::Values("", "[Module]\r\nUserIDCheckCode=A5C\r\n",
                                         "[Module]\r\nUserIDCheckCode=WXYZ\r\n"));

} // namespace
