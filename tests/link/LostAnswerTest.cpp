#include "ProgramOnSimulator.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "widgets/LampButton.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The program on the simulator with the default reply timeout.
class LostAnswerTest : public ProgramOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(0);
        openLink();
        sim->clearLog();
    }

    QString screen()
    {
        return main().findChild<ConsoleScreen *>(ConsolePageNames::Screen)->shownText();
    }

    // What a user does: types the line into the input line and presses Enter.
    void typeLine(const QString &line)
    {
        QLineEdit *edit = main().consolePage().inputLine().lineEdit();
        edit->clear();
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

// The module takes "@MD TX" but its answer is lost, so the program still believes in command
// mode. "ｺﾏﾝﾄﾞ ﾓｰﾄﾞ" queues "@MD CD" behind the lost answer: it goes once the answer is given up,
// between the timeout and a second later, and module and program are in command mode again.
TEST_F(LostAnswerTest, LostModeAnswerEndsInCommandModeAfterTheCommandModeButton)
{
    sim->setFaults({0, 0, 0, 1000});
    typeLine("@MD TX");
    ASSERT_TRUE(runUntil([&] { return sim->moduleState().mode == zq7sim::ModuleMode::TX; }));
    sim->setFaults({});
    QTest::mouseClick(top().VrPowerButton1, Qt::LeftButton);

    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@MD CD\r\n"); }, 4000));
    const auto unanswered = lastArrivalOf(*sim, "@MD TX\r\n");
    const auto next = lastArrivalOf(*sim, "@MD CD\r\n");
    ASSERT_TRUE(unanswered && next);
    // The simulator logs a line when it has read it, a few milliseconds after the write.
    EXPECT_GE(*next - *unanswered, 2s - 20ms);
    EXPECT_LT(*next - *unanswered, 3s);
    EXPECT_TRUE(screen().contains(ModuleLink::NoReplyNotice.arg("@MD TX") + "\n"))
        << screen().toStdString();

    ASSERT_TRUE(runUntil([&] { return sim->moduleState().mode == zq7sim::ModuleMode::CD; }));
    EXPECT_EQ(link().linkMode(), LinkMode::CD);
    EXPECT_TRUE(top().VrPowerButton1->active());
    typeLine("@CH");
    EXPECT_TRUE(runUntil([&] { return sim->sent().endsWith("*CH=0A\r\n"); }));
}

// A reply timeout too short to be met is refused with a warning at start; the program then
// waits the default two seconds for an answer.
class RefusedReplyTimeoutTest : public LostAnswerTest
{
protected:
    RefusedReplyTimeoutTest() { extraSettings = "[Link]\r\nReplyTimeout=50\r\n"; }
};

TEST_F(RefusedReplyTimeoutTest, TooShortReplyTimeoutIsRefusedAndTheDefaultIsUsed)
{
    EXPECT_EQ(ui.messages, QStringList{"設定ﾌｧｲﾙの [Link] ReplyTimeout=50 は使えません。0 "
                                       "(無制限) か 100 以上の値にして下さい。応答は 2000 ms "
                                       "待ちます。"});
    EXPECT_GE(ui.beeps, 1);
    sim->dropCommands(1);
    typeLine("@DI");
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@DI\r\n"); }));
    runUntil([] { return false; }, 1000);
    EXPECT_FALSE(screen().contains(ModuleLink::NoReplyNotice.arg("@DI")));
    EXPECT_TRUE(
        runUntil([&] { return screen().contains(ModuleLink::NoReplyNotice.arg("@DI")); }, 2000));
}

} // namespace
