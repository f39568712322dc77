/*
 * Drives the console page with keys, mouse clicks and menu items, then compares the bytes the
 * simulated module took, the text on the screen and the input line with its history. A sent line
 * goes from the page through the link to the simulator, and the answer comes back the same way and
 * reaches the screen at a later refresh, so the tests poll with the fixture's waiting helpers.
 * Parameterised suites repeat one scenario over several inputs, key targets or focused widgets.
 * One test needs no link and compares two bare ConsoleScreen objects.
 */
#include "ConsoleFixture.h"
#include "MenuView.h"
#include "console/forms/ConsolePageNames.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

namespace {

class ConsolePageTest : public ConsoleFixture
{
protected:
    QStringList historyItems()
    {
        QStringList items;
        for (int i = 0; i < page.inputLine().count(); ++i)
            items << page.inputLine().itemText(i);
        return items;
    }
    // Bytes from the module that reach the screen as received text.
    void receive(const QByteArray &bytes)
    {
        // The match below is exact, so anything else the module sends after this snapshot keeps
        // the wait from succeeding. The wait covers only the module's side; the screen may follow
        // later, so callers poll it themselves.
        const QByteArray before = sim->sent();
        sim->inject(bytes);
        ASSERT_TRUE(runUntil([&] { return sim->sent() == before + bytes; }));
    }
    void putCaretAtStart()
    {
        // A new cursor on the document stands at position 0, and cursorRect gives its place in
        // viewport coordinates. The click therefore has to go to the viewport, and it moves the
        // caret as a user's click does.
        ConsoleScreen &screen = page.screen();
        QTextCursor start(screen.document());
        QTest::mouseClick(screen.viewport(), Qt::LeftButton, {}, screen.cursorRect(start).center());
    }
};

struct HistoryCase
{
    // Becomes the last part of the generated test's name, so it must be unique in the suite and
    // made of letters, digits or underscores.
    const char *name;
    QStringList sends;
    QStringList items;
};

class HistoryTest : public ConsolePageTest, public testing::WithParamInterface<HistoryCase>
{
};

// The wire is compared as well as the history, because a line kept out of the history must still
// go out: "@CH" sent twice gives one item but two lines on the wire.
TEST_P(HistoryTest, SentLinesBuildTheHistory)
{
    for (const QString &line : GetParam().sends)
        send(line);
    EXPECT_EQ(historyItems(), GetParam().items);
    QByteArray wire;
    for (const QString &line : GetParam().sends)
        wire += line.toLatin1() + "\r\n";
    expectWire(wire);
}

// The cases fit one rule: a line joins the history unless it equals the line sent just before,
// with an empty line as the starting point. So A, B, A keeps the second A, an empty first send
// adds nothing, and of two empty sends after "@CH" only the first is added.
INSTANTIATE_TEST_SUITE_P(
    Sends, HistoryTest,
    testing::Values(HistoryCase{"SameLineTwice", {"@CH", "@CH"}, {"@CH"}},
                    HistoryCase{"OlderDuplicateAgain", {"A", "B", "A"}, {"A", "B", "A"}},
                    HistoryCase{"EmptyFirstSend", {""}, {}},
                    HistoryCase{"EmptyAfterLine", {"@CH", "", ""}, {"@CH", ""}},
                    HistoryCase{"NothingTrimmed", {" @CH "}, {" @CH "}}),
    [](const auto &info) { return info.param.name; });

// Clearing the history does not reset the last sent line that new ones are compared with. "@CH"
// therefore stays out after the clear, while "@EI" differs from it and goes in.
TEST_F(ConsolePageTest, ShiftF8ClearsHistoryButTheLastLineIsNotAddedAgain)
{
    send("@CH");
    pressKey(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(historyItems(), QStringList{});
    EXPECT_EQ(lineEdit()->text(), "");
    send("@CH");
    EXPECT_EQ(historyItems(), QStringList{});
    send("@EI");
    EXPECT_EQ(historyItems(), QStringList{"@EI"});
}

// Keys reach the input line by two roads: a real keyboard's go to the combo box, which has the
// focus; others go straight to its line edit. Each key must act once by either road.
enum class KeyRoad
{
    ComboBox,
    LineEdit
};

std::string keyRoadName(const testing::TestParamInfo<KeyRoad> &info)
{
    return info.param == KeyRoad::ComboBox ? "ComboBox" : "LineEdit";
}

// The fixture is a template parameter so that the same two roads can be tried in text mode and in
// binary mode. Its members depend on that parameter, which is why they are reached through
// `this->`.
template <typename Fixture>
class KeyRoadTest : public Fixture, public testing::WithParamInterface<KeyRoad>
{
protected:
    QWidget *keyTarget()
    {
        if (GetParam() == KeyRoad::ComboBox)
            return &this->page.inputLine();
        return this->lineEdit();
    }
};

using CommandKeyTest = KeyRoadTest<ConsolePageTest>;

TEST_P(CommandKeyTest, EnterSendsTheLineOnceThenF9AgainAndTheLineStays)
{
    lineEdit()->clear();
    QTest::keyClicks(keyTarget(), "@CH");
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    // This wait ends at the first match, so a second copy arriving a little later would slip past
    // it. It would then spoil the exact comparison after F9, which allows two copies and no more.
    expectWire("@CH\r\n");
    waitForQueueEmpty();
    expectScreen("@CH\n*CH=00\n");
    pressKey(Qt::Key_F9);
    expectWire("@CH\r\n@CH\r\n");
    EXPECT_EQ(lineEdit()->text(), "@CH");
    // The length field counts the three typed characters, not the CR LF that is added on sending.
    EXPECT_EQ(field(ConsolePageNames::InputLineLength), "3");
    expectScreen("@CH\n*CH=00\n@CH\n*CH=00\n");
}

INSTANTIATE_TEST_SUITE_P(Roads, CommandKeyTest,
                         testing::Values(KeyRoad::ComboBox, KeyRoad::LineEdit), keyRoadName);

// The ways besides the mouse (the test below) that check "Hex": the keyboard from "Text", and a
// plain state change as assistive technology makes it.
struct HexChoice
{
    const char *name;
    // Gets both buttons, though each way acts on just one: the arrow key needs the checked "Text"
    // as its start, the state change needs "Hex". A plain function pointer is enough because the
    // lambdas capture nothing.
    void (*check)(QRadioButton *text, QRadioButton *hex);
};

class HexChoiceTest : public ConsoleFixture, public testing::WithParamInterface<HexChoice>
{
};

TEST_P(HexChoiceTest, NextOutputShowsInHex)
{
    const auto buttons =
        control<QWidget>(ConsolePageNames::ScreenMode)->findChildren<QRadioButton *>();
    // The buttons are taken by position, so the caption is checked first; with another order the
    // test would stop here instead of switching to the wrong mode.
    ASSERT_EQ(buttons.at(1)->text(), "Hex");
    GetParam().check(buttons.at(0), buttons.at(1));
    ASSERT_TRUE(buttons.at(1)->isChecked());
    send("@UI");
    // "@UI" with its CR LF is 40 55 49 0D 0A, and a line break follows because it is a sent line.
    // The answer "*UI=0000" shows its own CR LF only as the codes 0D0A, with no break after them.
    expectScreen("4055490D0A\n2A55493D303030300D0A");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HexChoiceTest,
    testing::Values(HexChoice{"ArrowKey",
                              [](QRadioButton *text, QRadioButton *) {
                                  text->setFocus();
                                  QTest::keyClick(text, Qt::Key_Right);
                              }},
                    HexChoice{"SetChecked",
                              [](QRadioButton *, QRadioButton *hex) { hex->setChecked(true); }}),
    [](const testing::TestParamInfo<HexChoice> &info) { return std::string(info.param.name); });

TEST_F(ConsolePageTest, HexModeShowsSentLineWithBreakAndReceivedBytesWithout)
{
    const auto buttons =
        control<QWidget>(ConsolePageNames::ScreenMode)->findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.at(1)->text(), "Hex");
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    send("@UI");
    expectScreen("4055490D0A\n2A55493D303030300D0A");
    // Three more received bytes continue on the line of the answer, which shows that received data
    // gets no break even after a 0D0A.
    receive("*UI");
    expectScreen("4055490D0A\n2A55493D303030300D0A2A5549");
}

TEST_F(ConsolePageTest, OutputReplacesTheSelectionAfterF3)
{
    send("@CH");
    expectScreen("@CH\n*CH=00\n");
    // F3 selects the whole screen text. The echo of "@EI" replaces that selection, and the answer
    // must then follow the echo instead of replacing it in turn.
    pressKey(Qt::Key_F3);
    send("@EI");
    expectScreen("@EI\n*EI=01\n");
}

TEST_F(ConsolePageTest, OutputGoesToTheClickedCaretUntilScreenEnd)
{
    send("@CH");
    expectScreen("@CH\n*CH=00\n");
    putCaretAtStart();
    send("@EI");
    // The caret moves along with what is inserted: the answer lands behind its echo, and both
    // stand before the older text.
    expectScreen("@EI\n*EI=01\n@CH\n*CH=00\n");
    clickButton(ConsolePageNames::ScreenEndButton);
    send("@GI");
    expectScreen("@EI\n*EI=01\n@CH\n*CH=00\n@GI\n*GI=00\n");
    // Back to the start first, so that the "x" at the end can only come from the double click,
    // which returns output to the end as the button does.
    putCaretAtStart();
    QTest::mouseDClick(page.screen().viewport(), Qt::LeftButton);
    receive("x");
    expectScreen("@EI\n*EI=01\n@CH\n*CH=00\n@GI\n*GI=00\nx");
}

// The program's own lines (the LAN kits' connection) go at the end on a line of their own,
// as text even in hex form, wherever the caret is.
TEST_F(ConsolePageTest, ProgramLinesGoOnALineOfTheirOwnAtTheEnd)
{
    send("@CH");
    receive("*C");
    expectScreen("@CH\n*CH=00\n*C");
    putCaretAtStart();
    // The screen ends in the unfinished "*C", so a break is put in before the program's line. The
    // second line below finds the caret position at the end already on a fresh line and gets no
    // extra break.
    page.ScreenAppend("XPort line", ScreenSource::Line);
    expectScreen("@CH\n*CH=00\n*C\nXPort line\n");
    QTest::mouseClick(
        control<QWidget>(ConsolePageNames::ScreenMode)->findChildren<QRadioButton *>().at(1),
        Qt::LeftButton);
    page.ScreenAppend("1B  27", ScreenSource::Line);
    expectScreen("@CH\n*CH=00\n*C\nXPort line\n1B  27\n");
}

TEST_F(ConsolePageTest, ThirtyOneLinesDisableCodeDisplay)
{
    // Nine lines of 8 bytes and 21 lines of 9 bytes make 261, and the data count must equal that,
    // so CR and LF count separately. The last break opens an empty line that the line count leaves
    // out: it says 30, not 31.
    QByteArray lines;
    for (int i = 1; i <= 30; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    receive(lines);
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenLineCount) == "30"; }));
    EXPECT_TRUE(control(ConsolePageNames::CodeDisplayButton)->isEnabled());
    EXPECT_EQ(field(ConsolePageNames::ScreenDataCount), QString::number(lines.size()));
    receive("line 31");
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenLineCount) == "31"; }));
    EXPECT_FALSE(control(ConsolePageNames::CodeDisplayButton)->isEnabled());
}

TEST_F(ConsolePageTest, WrappedLinesCountAsDisplayed)
{
    // One paragraph without a break, so the count can exceed 1 only by wrapping. How many lines
    // result depends on font and width, hence the loose lower bound.
    receive(QByteArray(2000, 'w'));
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenDataCount) == "2000"; }));
    EXPECT_GT(field(ConsolePageNames::ScreenLineCount).toInt(), 10);
    EXPECT_FALSE(control(ConsolePageNames::CodeDisplayButton)->isEnabled());
}

TEST_F(ConsolePageTest, TheChangeToThirtyThousandAndOneCharactersClearsTheScreen)
{
    // The bulk arrives as the link hands received text over; the last bytes come from the module.
    page.ScreenAppend(QString(29999, 'a'), ScreenSource::Received);
    // Exactly 30000 characters are still kept. The "c" that follows makes 30001 and is cleared
    // together with the rest, so the next "d" stands alone on the screen.
    receive("b");
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenDataCount) == "30000"; }));
    receive("c");
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenDataCount) == "0"; }));
    receive("d");
    expectScreen("d");
    clickButton(ConsolePageNames::ClearScreenButton);
    // 29000 + 2 + 998 = 30000: the break counts as two characters towards the limit though the
    // screen text holds a single "\n". The "g" below then goes one over and empties the screen.
    page.ScreenAppend(QString(29000, 'e') + "\r\n" + QString(998, 'f'), ScreenSource::Received);
    expectScreen(QString(29000, 'e') + "\n" + QString(998, 'f'));
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenDataCount) == "30000"; }));
    receive("g");
    expectScreen("");
    EXPECT_TRUE(runUntil([&] { return field(ConsolePageNames::ScreenLineCount) == "0"; }));
    EXPECT_EQ(field(ConsolePageNames::ScreenDataCount), "0");
    EXPECT_TRUE(control(ConsolePageNames::CodeDisplayButton)->isEnabled());
}

TEST_F(ConsolePageTest, CodeDisplayWhileHeldThenTheSavedTextComesBack)
{
    send("@CH");
    expectScreen("@CH\n*CH=00\n");
    QAbstractButton *code = control(ConsolePageNames::CodeDisplayButton);
    // Press and release are separate events because the codes show only while the button is down.
    // Unlike in hex mode, no break separates the sent line from the answer.
    QTest::mousePress(code, Qt::LeftButton);
    EXPECT_EQ(shown(), "4043480D0A2A43483D30300D0A");
    // Text that arrives while the button is held appears as it is, behind the codes. On release
    // the text saved at the press returns, so "zz" is no longer on the screen.
    receive("zz");
    expectScreen("4043480D0A2A43483D30300D0Azz");
    QTest::mouseRelease(code, Qt::LeftButton);
    EXPECT_EQ(shown(), "@CH\n*CH=00\n");
}

TEST_F(ConsolePageTest, ClosedLinkSendsNothing)
{
    // Link and page are told separately, the reverse of the fixture's SetUp. F9, Enter and the
    // send button are then tried in turn, and none may queue a line or add to the history.
    link.linkClosed();
    page.EnableControlGroup(ControlGroup::LinkControls, false);
    pressKey(Qt::Key_F9);
    QTest::keyClick(lineEdit(), Qt::Key_Return);
    clickButton(ConsolePageNames::SendButton);
    EXPECT_EQ(link.TxCount(), 0);
    EXPECT_EQ(historyItems(), QStringList{});
    EXPECT_EQ(sim->received(), "");
}

TEST_F(ConsolePageTest, ClearKeysAndDoubleClickClearTheLineButKeepHistory)
{
    send("@CH");
    pressKey(Qt::Key_F8);
    EXPECT_EQ(lineEdit()->text(), "");
    EXPECT_EQ(field(ConsolePageNames::InputLineLength), "0");
    // The line is filled again before each way of clearing it, otherwise the later checks would
    // pass on a line that was already empty.
    page.inputLine().setEditText("@EI");
    QTest::mouseDClick(lineEdit(), Qt::LeftButton);
    EXPECT_EQ(lineEdit()->text(), "");
    page.inputLine().setEditText("@EI");
    clickButton(ConsolePageNames::ClearInputLineButton);
    EXPECT_EQ(lineEdit()->text(), "");
    EXPECT_EQ(historyItems(), QStringList{"@CH"});
    pressKey(Qt::Key_F7);
    EXPECT_EQ(shown(), "");
}

// Puts the module into binary mode first. The mode changes only when the link has handled the
// module's answer, so SetUp waits for it and then removes the command's traces from screen and
// log.
class BinaryModeTest : public ConsolePageTest
{
protected:
    void SetUp() override
    {
        ConsolePageTest::SetUp();
        send("@MD BI");
        ASSERT_TRUE(runUntil([&] { return link.linkMode() == LinkMode::BI; }));
        clickButton(ConsolePageNames::ClearScreenButton);
        sim->clearLog();
    }
};

using BinaryKeyTest = KeyRoadTest<BinaryModeTest>;

TEST_P(BinaryKeyTest, EveryKeySendsOneByteOnceAndShowsIt)
{
    QTest::keyClicks(keyTarget(), "ab1");
    expectWire("ab1");
    expectScreen("ab1");
    EXPECT_EQ(lineEdit()->text(), "");
    // The history is empty too, although "@MD BI" was sent from this input line in SetUp.
    EXPECT_EQ(page.inputLine().count(), 0);
    // Enter is the one key here that puts two bytes on the wire, CR and LF.
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    expectWire("ab1\r\n");
    expectScreen("ab1\n");
}

INSTANTIATE_TEST_SUITE_P(Roads, BinaryKeyTest,
                         testing::Values(KeyRoad::ComboBox, KeyRoad::LineEdit), keyRoadName);

TEST_F(BinaryModeTest, HexModeShowsTypedCharacterAsCode)
{
    const auto buttons =
        control<QWidget>(ConsolePageNames::ScreenMode)->findChildren<QRadioButton *>();
    buttons.at(1)->click();
    QTest::keyClicks(lineEdit(), "A");
    expectWire("A");
    expectScreen("41");
}

TEST_F(BinaryModeTest, FailedWriteShowsAnErrorAndTheConsoleGoesOn)
{
    // Only the port is closed; the link is not told and still tries to write. The failed "x" gives
    // one error, is not shown and is not sent later: after reopening, the wire holds "y" alone.
    port.close();
    QTest::keyClicks(lineEdit(), "x");
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(shown(), "");
    port.open();
    QTest::keyClicks(lineEdit(), "y");
    expectWire("y");
    expectScreen("y");
}

struct FontCase
{
    const char *name;
    // Object name of the widget that has the focus when the font dialog is opened.
    const char *focused;
    bool takesFont;
};

class FontDialogTest : public ConsolePageTest, public testing::WithParamInterface<FontCase>
{
};

TEST_P(FontDialogTest, ApplyAndOkGiveTheFontToTheFocusedScreenOrField)
{
    QWidget *target = page.findChild<QWidget *>(GetParam().focused);
    // The name finds the combo box, but the focus and the font to compare belong to the line edit
    // inside it.
    if (QString(GetParam().focused) == ConsolePageNames::InputLine)
        target = lineEdit();
    target->setFocus();
    ASSERT_TRUE(runUntil([&] { return target->hasFocus(); }));
    const QFont before = target->font();
    control<QAction>(ConsolePageNames::FontItem)->trigger();
    auto *dialog = page.findChild<QFontDialog *>("FontDialog1");
    ASSERT_NE(dialog, nullptr);
    QFont chosen = dialog->currentFont();
    // Apply uses 22 points and OK uses 24, so the second check cannot pass on what Apply has
    // already set.
    chosen.setPointSize(22);
    dialog->setCurrentFont(chosen);
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(target->font().pointSize() == 22, GetParam().takesFont);
    EXPECT_TRUE(dialog->isVisible());
    chosen.setPointSize(24);
    dialog->setCurrentFont(chosen);
    dialog->accept();
    EXPECT_EQ(target->font().pointSize() == 24, GetParam().takesFont);
    if (!GetParam().takesFont) {
        EXPECT_EQ(target->font(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, FontDialogTest,
                         testing::Values(FontCase{"Screen", ConsolePageNames::Screen, true},
                                         FontCase{"CounterField", ConsolePageNames::ScreenDataCount,
                                                  true},
                                         FontCase{"InputLine", ConsolePageNames::InputLine, false}),
                         [](const auto &info) { return info.param.name; });

TEST_F(ConsolePageTest, FontDialogOpensAtTheConsolesFontAtThirteenPixels)
{
    control<QAction>(ConsolePageNames::FontItem)->trigger();
    auto *dialog = page.findChild<QFontDialog *>("FontDialog1");
    ASSERT_NE(dialog, nullptr);
    const QFont shown = dialog->currentFont();
    // Both sides are compared as resolved by the font system, since the family asked for may be
    // replaced by another. The pixel size also comes from QFontInfo, because a QFont set in points
    // reports -1 for it.
    EXPECT_EQ(shown.family(), QFontInfo(ConsoleScreen::consoleFont()).family());
    EXPECT_EQ(QFontInfo(shown).pixelSize(), 13);
    dialog->reject();
}

TEST_F(ConsolePageTest, TabLeavesTheScreenForTextHexAndTheButtons)
{
    receive("ab\r\ncd");
    expectScreen("ab\ncd");
    ConsoleScreen &screen = page.screen();
    screen.setFocus();
    ASSERT_TRUE(runUntil([&] { return screen.hasFocus(); }));
    // The arrow keys still move the caret inside.
    screen.moveToEnd();
    QTest::keyClick(&screen, Qt::Key_Up);
    EXPECT_EQ(screen.textCursor().blockNumber(), 0);
    EXPECT_TRUE(screen.hasFocus());

    QStringList reached;
    // The loop normally ends when the focus is back on the screen; the limit of 40 stops it if Tab
    // never gets there. The key goes to whichever widget has the focus at that moment.
    for (int tab = 0; tab < 40 && reached.size() < 40; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (focused == &screen)
            break; // round the whole page
        auto *button = qobject_cast<QAbstractButton *>(focused);
        // The two mode buttons have no object name, so they are listed by caption. Tab enters a
        // group of exclusive radio buttons at the checked one, so finding either "Text" or "Hex"
        // is enough.
        reached << (button && button->objectName().isEmpty() ? button->text()
                                                             : focused->objectName());
    }
    EXPECT_EQ(shown(), "ab\ncd"); // no tab typed into the screen
    EXPECT_TRUE(reached.contains("Text") || reached.contains("Hex"))
        << reached.join(" ").toStdString();
    EXPECT_TRUE(reached.contains(ConsolePageNames::SendButton)) << reached.join(" ").toStdString();
    EXPECT_TRUE(reached.contains(ConsolePageNames::ClearScreenButton))
        << reached.join(" ").toStdString();
}

TEST_F(ConsolePageTest, ColourDialogOffersPresetsAndSetsTheBackground)
{
    control<QAction>(ConsolePageNames::ScreenColourItem)->trigger();
    auto *dialog = page.findChild<QColorDialog *>("ColorDialog1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 0x80));
    // Custom colours are static in QColorDialog and shared by its dialogs. Slots 0 and 15 are the
    // first and last of the sixteen.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(0xD3, 0xCE, 0xC9));
    EXPECT_EQ(QColorDialog::customColor(15), QColor(0xFA, 0xFE, 0xDE));
    dialog->setCurrentColor(QColor(0xFB, 0xD3, 0x4A));
    dialog->accept();
    EXPECT_EQ(page.screen().palette().color(QPalette::Base), QColor(0xFB, 0xD3, 0x4A));
    EXPECT_EQ(page.screen().palette().color(QPalette::Text), QColor(Qt::white));
}

// Output collected between two refreshes must leave the screen exactly as inserting every
// piece on its own would, clears by the length limit included.
TEST(ConsoleScreenTest, CollectedOutputEndsAsPieceByPieceOutput)
{
    ConsoleScreen pieceByPiece;
    ConsoleScreen collected;
    // A fixed seed gives the same pieces on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QStringList pieces;
    for (int i = 0; i < 120; ++i) {
        // Lengths run from 1 to 2499, about 1250 on average, so 120 pieces come to roughly 150000
        // characters and cross the 30000 limit several times.
        QString piece(int(random.bounded(1, 2500)), QLatin1Char('a' + i % 26));
        // Up to three breaks go in, lone CR in even pieces and CR LF in odd ones. The position is
        // below the size, so a piece always ends in its letter, but a later break can split an
        // earlier CR LF.
        for (int breaks = int(random.bounded(4)); breaks > 0; --breaks)
            piece.insert(int(random.bounded(piece.size())), i % 2 ? "\r\n" : "\r");
        pieces << piece;
    }
    for (ConsoleScreen *screen : {&pieceByPiece, &collected}) {
        screen->insertPlainText("first\nlast");
        QTextCursor caret = screen->textCursor();
        caret.setPosition(3);
        // Selects "st\nla" in "first\nlast". The first output must replace it and go on between
        // "fir" and "st", so text behind the caret is covered as well.
        caret.setPosition(8, QTextCursor::KeepAnchor);
        screen->setTextCursor(caret);
    }
    for (const QString &piece : pieces) {
        pieceByPiece.ScreenAppend(piece, ScreenSource::Received);
        pieceByPiece.flushOutput();
        EXPECT_LE(pieceByPiece.dataCount(), 30000);
        collected.ScreenAppend(piece, ScreenSource::Received);
    }
    collected.flushOutput();
    EXPECT_EQ(collected.shownText(), pieceByPiece.shownText());
    EXPECT_EQ(collected.textCursor().position(), pieceByPiece.textCursor().position());
}

TEST_F(ConsolePageTest, PopupMenuItemsShowTheirKeys)
{
    const MenuView menu(*page.PopupMenu2());
    const QMap<QString, QString> keys{{"ｽｸﾘｰﾝの文字を全て選択", "F3"},
                                      {"ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", "F4"},
                                      {"ｽｸﾘｰﾝ消去", "F7"},
                                      {"ｲﾝﾌﾟｯﾄﾗｲﾝ消去", "F8"},
                                      {"ｲﾝﾌﾟｯﾄﾗｲﾝ全消去", "Shift+F8"},
                                      {"送信", "F9"},
                                      {"ﾌｫﾝﾄ設定", ""},
                                      {"ｽｸﾘｰﾝｶﾗｰ", ""},
                                      {"通信ﾛｸﾞ記録", ""}};
    // Whole maps are compared, so a missing or an additional item fails as well as a wrong key; an
    // empty string means no key. Maps hold no menu order, so the place of the last item is checked
    // separately below.
    EXPECT_EQ(menu.keys, keys);
    EXPECT_EQ(menu.checks, (QMap<QString, bool>{{"通信ﾛｸﾞ記録", false}}));
    const QList<QAction *> items = page.PopupMenu2()->actions();
    EXPECT_EQ(items.last()->objectName(), "WireLog1");
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
}

} // namespace
