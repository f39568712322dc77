/*
 * Tests the input and output board windows against the simulator, from button clicks to frame
 * bytes and from incoming reports to lamps. On the input side a poll or an injected report passes
 * through the link's parser and lights the same pattern on both pages, provided its ID matches the
 * window's. On the output side the switches of a page form the pattern byte, which goes out once
 * with a latch time or repeatedly from a timer. Both windows take the main window's ID when shown,
 * so the fixtures type that ID before opening them.
 */
#include "BoardsFixture.h"
#include "boards/forms/BoardNames.h"
#include "boards/forms/CommunicationIdEntry.h"
#include "module/CommandSet.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"
#include "widgets/SwitchButton.h"

#include <QLCDNumber>
#include <QLabel>
#include <QSlider>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// "@DT03", then 0x03 for a poll, the ID 0x61 0x4E and the line end, ten bytes in all.
const QByteArray PollFrame("\x40\x44\x54\x30\x33\x03\x61\x4E\x0D\x0A", 10);

class InputWindowTest : public BoardsFixture
{
protected:
    // The base SetUp comes first because it types the main ID, which the window picks up at the
    // moment it is shown.
    void SetUp() override
    {
        BoardsFixture::SetUp();
        openWindow(ConsolePageNames::InputBoardButton, inWindow());
    }

    // Both pages have children with the same names, such as "RB1" and "ClearButton", so lookups
    // start from a page and not from the window.
    QWidget &pollingPage() { return *named<QWidget>(inWindow(), BoardNames::PollingPage); }
    QWidget &continuousPage() { return *named<QWidget>(inWindow(), BoardNames::ContinuousPage); }
    // RB1 to RB8 of a page as a bit pattern, RB1 the least significant.
    quint8 litOn(QWidget &page)
    {
        quint8 bits = 0;
        for (int i = 0; i < 8; ++i) {
            // With RB1, RB3, RB6 and RB8 lit the sum is 0x01 + 0x04 + 0x20 + 0x80 = 0xA5, the same
            // bit order as in a report's contact byte.
            if (named<Lamp>(page, QStringLiteral("RB%1").arg(i + 1).toLatin1())->status())
                bits |= quint8(1u << i);
        }
        return bits;
    }
    bool bothPagesShow(quint8 bits)
    {
        return litOn(pollingPage()) == bits && litOn(continuousPage()) == bits;
    }
    void pollAndWaitForTheReport()
    {
        click(pollingPage(), "PollButton");
        // 0xA5 is the contact pattern the fixture gave the simulated board. A failed ASSERT leaves
        // this helper only; the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return bothPagesShow(0xA5); }));
    }
    // Data from a board as the module hands it on, waited for until the parser has taken it.
    void injectReport(const QByteArray &report)
    {
        // The length is a decimal number padded to two digits, so a four-byte report is sent as
        // "*DR=04", the four bytes, CR and LF.
        sim->inject("*DR=" + QByteArray::number(report.size()).rightJustified(2, '0') + report +
                    "\r\n");
        // The wait compares contents, so a report equal to the one the parser already holds would
        // end it at once. Reports injected one after the other therefore differ.
        ASSERT_TRUE(runUntil([&] { return link().parser().DataPayload() == report; }));
    }
};

TEST_F(InputWindowTest, ShowingTakesTheMainWindowsIdAndPollSendsItsFrame)
{
    EXPECT_EQ(named<NumberField>(inWindow(), BoardNames::IdField)->value(), MainId);
    EXPECT_EQ(named<QLabel>(inWindow(), BoardNames::IdHex)->text(), "BC614E");
    EXPECT_TRUE(named(inWindow(), "CommandSendButton")->hasFocus());
    EXPECT_EQ(litOn(pollingPage()), 0);

    pollAndWaitForTheReport();
    // No wait is needed: the lamps show the board's answer, so the module must already have taken
    // the poll.
    EXPECT_EQ(sim->received(), PollFrame);
    EXPECT_EQ(inWindow().InputBits(), ByteToByteArray(0xA5));
}

TEST_F(InputWindowTest, ReportForAnotherIdChangesNothing)
{
    pollAndWaitForTheReport();
    // A report is 0x01, the two ID bytes and the contacts. The first one here has a wrong low ID
    // byte, the second a wrong high one, and 0x0F would be visible against 0xA5.
    injectReport(QByteArray("\x01\x61\x4F\x0F", 4));
    injectReport(QByteArray("\x01\x60\x4E\x0F", 4));
    EXPECT_TRUE(bothPagesShow(0xA5));
    EXPECT_EQ(inWindow().InputBits(), ByteToByteArray(0xA5));
}

TEST_F(InputWindowTest, DataThatIsNotAContactReportIsLeftAlone)
{
    // Both carry the window's own ID, so it is the content that rules them out: a first byte other
    // than 0x01, then a report without its contact byte.
    injectReport(QByteArray("\x02\x61\x4E\xFF", 4));
    injectReport(QByteArray("\x01\x61\x4E", 3));
    EXPECT_TRUE(bothPagesShow(0x00));
}

TEST_F(InputWindowTest, ReportWhileHiddenStillLightsTheWindow)
{
    click(inWindow(), "CloseButton");
    EXPECT_FALSE(inWindow().isVisible());
    injectReport(QByteArray("\x01\x61\x4E\x3C", 4));
    EXPECT_TRUE(bothPagesShow(0x3C));
    openWindow(ConsolePageNames::InputBoardButton, inWindow());
    // Showing the window again renews its ID but leaves the lamps as the last report set them.
    EXPECT_TRUE(bothPagesShow(0x3C));
}

// Reports that come before the window was ever opened count for the ID it has until then (0).
class InputWindowNotYetOpenedTest : public InputWindowTest
{
protected:
    // Calls BoardsFixture directly and so skips the step in InputWindowTest that opens the window.
    void SetUp() override { BoardsFixture::SetUp(); }
};

TEST_F(InputWindowNotYetOpenedTest, ReportsBeforeTheFirstOpeningShowWhenItOpens)
{
    injectReport(QByteArray("\x01\x00\x00\x0F", 4));
    injectReport(QByteArray("\x01\x00\x00\x3C", 4));
    // This is the ID the window gets on opening, but not the one it has now. The report is dropped
    // on arrival, and the lamps keep 0x3C from the second report.
    injectReport(QByteArray("\x01\x61\x4E\xFF", 4));
    openWindow(ConsolePageNames::InputBoardButton, inWindow());
    EXPECT_TRUE(bothPagesShow(0x3C));
    EXPECT_EQ(named<NumberField>(inWindow(), BoardNames::IdField)->value(), MainId);
}

TEST_F(InputWindowTest, ClearOnEitherPageDarkensBothPages)
{
    for (const char *page : {BoardNames::PollingPage, BoardNames::ContinuousPage}) {
        // Polls again on each pass, because the previous pass left the lamps dark.
        pollAndWaitForTheReport();
        click(*named<QWidget>(inWindow(), page), "ClearButton");
        EXPECT_TRUE(bothPagesShow(0x00)) << page;
        // Clearing affects the lamps only; the bits of the last report stay readable.
        EXPECT_EQ(inWindow().InputBits(), ByteToByteArray(0xA5)) << page;
    }
}

TEST_F(InputWindowTest, IdTypedHereLastsUntilTheWindowIsShownAgain)
{
    NumberField *field = named<NumberField>(inWindow(), BoardNames::IdField);
    // Typed as decimal 3338, which shows as "D0A" without a leading zero.
    typeId(field, 0x0D0A);
    EXPECT_EQ(named<QLabel>(inWindow(), BoardNames::IdHex)->text(), "D0A");
    click(pollingPage(), "PollButton");
    // The first 0x0D 0x0A is the ID, the second the line end; the frame must not be cut at the
    // first.
    expectWire(QByteArray("@DT03\x03\x0D\x0A\r\n", 10));

    typeId(setupIdField(), 99999999);
    EXPECT_EQ(field->value(), 0x0D0A);
    click(inWindow(), "CloseButton");
    openWindow(ConsolePageNames::InputBoardButton, inWindow());
    EXPECT_EQ(field->value(), 99999999);
    EXPECT_EQ(named<QLabel>(inWindow(), BoardNames::IdHex)->text(), "5F5E0FF");
}

// The panel's buttons only prepare the command line; "コマンド送信" sends it as it stands.
TEST_F(InputWindowTest, SettingCommandPanelPreparesAndSendsTheCommandLine)
{
    QLineEdit *edit1 = named<QLineEdit>(inWindow(), BoardNames::CommandLine);
    // The panel's lines have a space after the command name, unlike the "@UIF000,A5C3" of the main
    // window's button.
    EXPECT_EQ(edit1->text(), "@UI F000,A5C3");
    NumberField *equipmentId = named<NumberField>(inWindow(), "EquipmentIdField");
    equipmentId->selectAll();
    // The field takes hexadecimal: a typed "a" becomes "0A" in the command line below.
    QTest::keyClicks(equipmentId, "a");
    struct Case
    {
        const char *button;
        const char *line;
    } cases[] = {{"GroupIdButton", "@GI 00"},
                 {"EquipmentIdButton", "@EI 0A"},
                 {"DestinationIdButton", "@DI 01"},
                 {"ChannelButton", "@CH 07"},
                 {"UserIdButton", "@UI F000,A5C3"}};
    for (const Case &c : cases) {
        click(inWindow(), c.button);
        EXPECT_EQ(edit1->text(), c.line) << c.button;
    }
    EXPECT_EQ(sim->received(), "");

    click(inWindow(), "EquipmentIdButton");
    // The edited text must go out, not the "0A" that the button had prepared.
    edit1->setText("@EI 0B");
    click(inWindow(), "CommandSendButton");
    expectWire("@EI 0B\r\n");
    EXPECT_TRUE(runUntil([&] { return sim->moduleState().ei == 0x0B; }));
}

class OutputWindowTest : public BoardsFixture
{
protected:
    void SetUp() override
    {
        BoardsFixture::SetUp();
        openWindow(ConsolePageNames::OutputBoardButton, outWindow());
    }

    // As in the input window, the switches have the same names on both pages, so a page must be
    // given.
    QWidget &singlePage() { return *named<QWidget>(outWindow(), BoardNames::SinglePage); }
    QWidget &continuousPage() { return *named<QWidget>(outWindow(), BoardNames::ContinuousPage); }
    // Each click toggles, so naming an output that is already on switches it off.
    void switchOn(QWidget &page, std::initializer_list<int> outputs)
    {
        for (int n : outputs)
            QTest::mouseClick(named<LampButton>(page, QStringLiteral("TB%1").arg(n).toLatin1()),
                              Qt::LeftButton);
    }
    SwitchButton *toggle() { return named<SwitchButton>(continuousPage(), "ContinuousButton"); }
    // Counts the frames the simulated board has recorded, which comes later than their being
    // queued or sent.
    std::size_t framesTaken() { return sim->outputBoard().records.size(); }
};

TEST_F(OutputWindowTest, SendCarriesTheLatchTimeAndTheSingleShotOutputs)
{
    EXPECT_EQ(named<QSlider>(singlePage(), "LatchSlider")->value(), 1000);
    EXPECT_EQ(named<QLCDNumber>(singlePage(), "LatchDisplay")->intValue(), 1000);
    switchOn(singlePage(), {1, 8});
    EXPECT_TRUE(named<LampButton>(singlePage(), "TB8")->active());
    // TB1 is bit 0 and TB8 bit 7, giving 0x01 + 0x80 = 0x81. Switching alone sends nothing.
    EXPECT_EQ(ByteArrayToByte(outWindow().SingleOutBits()), 0x81);
    EXPECT_EQ(sim->received(), "");

    click(singlePage(), "SendButton");
    // The slider's 1000 ms become the latch byte 0x0A, followed by the pattern 0x81.
    expectWire(QByteArray("\x40\x44\x54\x30\x35\x02\x61\x4E\x0A\x81\x0D\x0A", 12));
    ASSERT_TRUE(runUntil([&] { return framesTaken() == 1; }));
    const zq7sim::OutputRecord record = sim->outputBoard().records[0];
    EXPECT_EQ(record.kind, zq7sim::BoardKind::Latched);
    EXPECT_EQ(record.latch, 10);
    EXPECT_EQ(record.bits, 0x81);
}

TEST_F(OutputWindowTest, StopSendsLatchZeroWithTheCurrentPattern)
{
    switchOn(singlePage(), {2});
    QSlider *slider = named<QSlider>(singlePage(), "LatchSlider");
    slider->setValue(25500);
    EXPECT_EQ(named<QLCDNumber>(singlePage(), "LatchDisplay")->intValue(), 25500);
    click(singlePage(), "StopButton");
    expectWire(QByteArray("@DT05\x02\x61\x4E\x00\x02\r\n", 12));
    // Lets the link finish with the stop frame before the next one is sent.
    waitForQueueEmpty();
    click(singlePage(), "SendButton");
    // The log is not cleared in between, so both twelve-byte lines are expected. Stop sent latch 0
    // whatever the slider said; Send uses it: 25500 / 100 = 0xFF.
    expectWire(QByteArray("@DT05\x02\x61\x4E\x00\x02\r\n"
                          "@DT05\x02\x61\x4E\xFF\x02\r\n",
                          24));
}

// Every tick sends the continuous page's outputs; a switch changed while running reaches the
// next frames, hiding the window does not stop them, switching the toggle off does.
TEST_F(OutputWindowTest, ContinuousSendingFollowsTheSwitchesUntilTheToggleGoesOff)
{
    switchOn(continuousPage(), {1});
    toggle()->click();
    EXPECT_EQ(toggle()->text(), "停止");
    EXPECT_TRUE(outWindow().Timer1().isActive());
    ASSERT_TRUE(runUntil([&] { return framesTaken() >= 3; }));
    // TB3 goes on and then TB1 off, so the pattern moves from 0x01 through 0x05 to 0x04.
    switchOn(continuousPage(), {3, 1});
    click(outWindow(), "CloseButton");
    ASSERT_TRUE(runUntil([&] {
        // One copy serves both conditions, so the count and the last entry belong to the same
        // state.
        const auto records = sim->outputBoard().records;
        return records.size() >= 6 && records.back().bits == 0x04;
    }));

    openWindow(ConsolePageNames::OutputBoardButton, outWindow());
    toggle()->click();
    EXPECT_EQ(toggle()->text(), "送信");
    EXPECT_FALSE(outWindow().Timer1().isActive());
    const std::size_t atStop = framesTaken();
    // A line queued now goes out after any frame still on its way, so once the module has it,
    // every frame there will be is in.
    link().queueInWireOrder({CommandSet::channelQuery()});
    ASSERT_TRUE(runUntil([&] { return sim->received().endsWith("@CH\r\n"); }));
    EXPECT_LE(framesTaken(), atStop + 1); // a frame already queued may still go out

    const auto records = sim->outputBoard().records;
    const QByteArray wire = sim->received();
    // Only the start is compared, because the number of frames depends on timing.
    EXPECT_TRUE(wire.startsWith(QByteArray("@DT04\x01\x61\x4E\x01\r\n", 11)));
    for (const zq7sim::OutputRecord &record : records) {
        EXPECT_EQ(record.kind, zq7sim::BoardKind::State);
        // 0x05 is allowed since a tick may fall between the two clicks; it need not occur.
        EXPECT_TRUE(record.bits == 0x01 || record.bits == 0x05 || record.bits == 0x04)
            << int(record.bits);
    }
}

TEST_F(OutputWindowTest, ClosingThePortSwitchesContinuousSendingOff)
{
    toggle()->click();
    ASSERT_TRUE(runUntil([&] { return framesTaken() >= 2; }));
    // This click closes the port while the timer is still running.
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    EXPECT_FALSE(link().port().isOpen());
    EXPECT_FALSE(toggle()->status());
    EXPECT_EQ(toggle()->text(), "送信");
    EXPECT_FALSE(outWindow().Timer1().isActive());
    // Nothing more is queued, so no line can be taken for the closed port and show a notice.
    EXPECT_EQ(link().TxCount(), 0);
    EXPECT_TRUE(ui.errors.isEmpty());
    EXPECT_FALSE(ui.ended);
}

} // namespace
