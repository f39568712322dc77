/*
 * Drives the binary code window mostly through mouse and key events, then checks its two-row grid,
 * its entry fields and the bytes that leave on the link. The fixture opens the window with the
 * console's own button before a test begins, so every test starts from the preset frame @DT01! in
 * columns 1 to 6 with column 1 selected. Codes go in through the key buttons, cell editing, the
 * quick characters or the code table. Results are read back from the form, from the errors
 * recorded in ui and from expectWire. Columns count from 1 in the form's calls but from 0 in the
 * table items.
 */
#include "console/forms/HexKeyForm.h"
#include "ConsoleFixture.h"
#include "console/HexKeyRules.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/HexKeyFormNames.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

constexpr int Char = THexKeyForm1::CharacterRow;
constexpr int Hex = THexKeyForm1::HexRow;

// The binary code window on the console's open link, shown by the console's button.
class HexKeyFormTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        // The connection has to exist before the click below, because the window is shown by this
        // slot in answer to the page's signal.
        QObject::connect(&page, &ConsolePage::binaryCodeWindowWanted, &form,
                         &THexKeyForm1::showCentred);
        clickButton(ConsolePageNames::BinaryCodeButton);
        ASSERT_TRUE(form.isVisible());
    }

    // Finds a child widget by object name and type. A miss is reported as a failure but null is
    // still returned, because ASSERT cannot be used in a function that returns a value.
    template <typename T = QPushButton> T *formControl(const char *name)
    {
        T *found = form.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableWidget *grid() { return formControl<QTableWidget>(HexKeyFormNames::Grid); }
    QString fieldText(const char *name) { return formControl<QSpinBox>(name)->text(); }
    int dataSize() { return formControl<QSpinBox>(HexKeyFormNames::DataSize)->value(); }

    void press(const char *name) { QTest::mouseClick(formControl(name), Qt::LeftButton); }
    // Presses one key button per character, found by its caption: "41" is the key 4, then the key
    // 1. An ASSERT that fails here ends this helper only, not the calling test.
    void pressKeys(const QString &digits)
    {
        for (const QChar digit : digits) {
            QPushButton *key = nullptr;
            for (QPushButton *b : form.findChildren<QPushButton *>()) {
                if (b->text() == digit)
                    key = b;
            }
            ASSERT_NE(key, nullptr) << digit.toLatin1();
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }
    // A click on a "HEX" cell, as the user selects a column.
    void clickColumn(int column)
    {
        QTableWidgetItem *item = grid()->item(1, column - 1);
        // visualItemRect gives viewport coordinates, so a column far to the right, such as 255,
        // must be scrolled into view before its centre can be clicked.
        grid()->scrollToItem(item);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(item).center());
        ASSERT_EQ(form.selectedColumn(), column);
    }
    void typeIntoColumn(int column, const QString &text)
    {
        clickColumn(column);
        grid()->editItem(grid()->item(1, column - 1));
        // The view opens its cell editor as a child of the viewport, which is why it is looked up
        // there and not under the form.
        auto *editor = grid()->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the editor's text in a queued call
        // The closed editor goes away by a deferred delete. Flushing it here keeps findChild in
        // the next call from returning the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Takes the radio buttons in child order: 0 is hexadecimal entry and 1 is decimal entry.
    void chooseMode(int mode)
    {
        formControl<QGroupBox>(HexKeyFormNames::InputMode)
            ->findChildren<QRadioButton *>()[mode]
            ->setChecked(true);
    }
    void sendAndExpect(const QByteArray &wire)
    {
        press(HexKeyFormNames::SendButton);
        expectWire(wire);
    }

    THexKeyForm1 form{link};
};

TEST_F(HexKeyFormTest, PresetFrameIsSentWithCrLf)
{
    EXPECT_EQ(form.windowTitle(), "バイナリーコード送信フォーム");
    EXPECT_EQ(dataSize(), 6);
    EXPECT_EQ(form.selectedColumn(), 1);
    EXPECT_EQ(form.cell(6, Char), "!");
    EXPECT_EQ(form.cell(6, Hex), "21");
    EXPECT_EQ(grid()->horizontalHeaderItem(254)->text(), "255");
    // fromHex skips the space. The first six bytes spell @DT01!, and the CR LF is added by the
    // send, as no cell holds it.
    sendAndExpect(QByteArray::fromHex("404454303121 0D0A"));
}

// The six preset cells stay filled here; the data size alone decides how many of them are sent.
TEST_F(HexKeyFormTest, DataSizeZeroSendsCrLfAlone)
{
    formControl<QSpinBox>(HexKeyFormNames::DataSize)->setValue(0);
    sendAndExpect("\r\n");
}

TEST_F(HexKeyFormTest, KeysOneTwoThreeHoldAtFFThenSetWritesIt)
{
    // Read as hexadecimal, 123 is 291, which is more than one byte holds, so both fields stop at
    // 255.
    pressKeys("123");
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "FF");
    EXPECT_EQ(fieldText(HexKeyFormNames::DecimalField), "255");
    press(HexKeyFormNames::SetButton);
    EXPECT_EQ(form.cell(1, Hex), "FF");
    EXPECT_EQ(form.cell(1, Char), "ÿ");
    EXPECT_EQ(form.KeyEntry(), "");
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "FF"); // the fields keep their values
    EXPECT_EQ(form.selectedColumn(), 2);
}

TEST_F(HexKeyFormTest, SetTwiceWritesTheSameCodeIntoTwoColumns)
{
    pressKeys("41");
    press(HexKeyFormNames::SetButton);
    // The first Set emptied the key entry, yet the fields still hold 41, so a second press writes
    // the same code one column further on.
    press(HexKeyFormNames::SetButton);
    EXPECT_EQ(form.cell(1, Hex), "41");
    EXPECT_EQ(form.cell(2, Hex), "41");
    EXPECT_EQ(form.cell(2, Char), "A");
    EXPECT_EQ(form.CursorColumn(), 3);
    EXPECT_EQ(form.selectedColumn(), 3);
    // Only columns 1 and 2 changed, turning @D into AA. The data size is still 6, so T01! follows.
    sendAndExpect("AAT01!\r\n");
}

TEST_F(HexKeyFormTest, SetInTheLastColumnStaysThere)
{
    clickColumn(255);
    // No key was pressed, so the fields still stand at zero and Set writes 00. With no column
    // after 255, the cursor column stays where it is.
    press(HexKeyFormNames::SetButton);
    EXPECT_EQ(form.cell(255, Hex), "00");
    EXPECT_EQ(form.CursorColumn(), 255);
    EXPECT_EQ(form.selectedColumn(), 255);
    press(HexKeyFormNames::RightButton);
    EXPECT_EQ(form.selectedColumn(), 255);
}

// The form keeps two positions. A click changes the selected column, where Set writes, but leaves
// the cursor column alone, and the arrows count from the cursor column. That is why Right after a
// click on column 10 goes from 1 to 2 and not to 11.
TEST_F(HexKeyFormTest, ArrowsMoveOnFromCursorColumnNotFromTheClickedColumn)
{
    clickColumn(10);
    press(HexKeyFormNames::RightButton);
    EXPECT_EQ(form.selectedColumn(), 2);
    press(HexKeyFormNames::LeftButton);
    // The first press goes from 2 back to 1; the second shows that column 1 is the lower end.
    press(HexKeyFormNames::LeftButton);
    EXPECT_EQ(form.selectedColumn(), 1);

    press(HexKeyFormNames::SetButton); // in column 1, so the cursor column is now 2
    clickColumn(10);
    press(HexKeyFormNames::RightButton);
    EXPECT_EQ(form.selectedColumn(), 3);
}

// This button writes the code cell only, so the two rows can disagree: column 1 holds code 00
// under the character @.
TEST_F(HexKeyFormTest, ZeroZeroSetKeepsTheCharacterCell)
{
    press(HexKeyFormNames::SetZeroZeroButton);
    EXPECT_EQ(form.cell(1, Hex), "00");
    EXPECT_EQ(form.cell(1, Char), "@");
    EXPECT_EQ(form.selectedColumn(), 2);
}

TEST_F(HexKeyFormTest, TypedCodeIsSentAndItsCharacterCellStays)
{
    typeIntoColumn(6, "3F");
    EXPECT_EQ(form.cell(6, Hex), "3F");
    EXPECT_EQ(form.cell(6, Char), "!");
    // The bytes come from the code row. 3F is sent as a question mark although the character cell
    // above it still shows the exclamation mark.
    sendAndExpect("@DT01?\r\n");
}

TEST_F(HexKeyFormTest, EmptyingColumnThreeMakesDataSizeTwoAtTheNextMove)
{
    clickColumn(3);
    // Blanking a cell does not move the selection, and the data size is counted again only at a
    // move, so it still reads 6 below.
    press(HexKeyFormNames::BlankCellButton);
    EXPECT_EQ(form.cell(3, Hex), "");
    EXPECT_EQ(form.cell(3, Char), "");
    EXPECT_EQ(form.selectedColumn(), 3);
    EXPECT_EQ(dataSize(), 6);
    clickColumn(5);
    // The count stops at the first empty cell. Columns 4 to 6 still hold codes, but they lie
    // behind the gap in column 3, so 40 and 44 make the size 2.
    EXPECT_EQ(dataSize(), 2);
    sendAndExpect("@D\r\n");
}

TEST_F(HexKeyFormTest, BadCellStopsTheSendNamingItsColumn)
{
    typeIntoColumn(2, "ZZ");
    press(HexKeyFormNames::SendButton);
    // Size 8 reaches past the six filled columns, so once column 2 is repaired, column 7 is the
    // first cell without a code.
    formControl<QSpinBox>(HexKeyFormNames::DataSize)->setValue(8);
    typeIntoColumn(2, "44");
    // Set once more after the edit, so that the second send works with 8 whatever the typing did
    // to the size.
    formControl<QSpinBox>(HexKeyFormNames::DataSize)->setValue(8);
    press(HexKeyFormNames::SendButton);
    ASSERT_EQ(ui.errors.size(), 2);
    EXPECT_TRUE(ui.errors[0].contains("2列目")) << ui.errors[0].toStdString();
    EXPECT_TRUE(ui.errors[1].contains("7列目")) << ui.errors[1].toStdString();
    // A bad cell stops the whole line: not even the good codes before it were sent.
    EXPECT_EQ(link.TxCount(), 0);
    clickColumn(1); // the next selection move counts the size again
    sendAndExpect("@DT01!\r\n");
}

TEST_F(HexKeyFormTest, EntryTooLongForThirtyTwoBitsFailsAndKeepsTheFields)
{
    // Eight F digits are the largest value of 32 bits. They are accepted without an error and held
    // at FF.
    pressKeys("FFFFFFFF");
    EXPECT_TRUE(ui.errors.isEmpty());
    pressKeys("F");
    // The ninth digit failed, and this further key fails too, which makes two errors. After Clear,
    // the 7 starts a fresh entry and no error is added.
    pressKeys("1");
    EXPECT_EQ(ui.errors.size(), 2);
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "FF");
    EXPECT_EQ(fieldText(HexKeyFormNames::DecimalField), "255");
    press(HexKeyFormNames::ClearButton);
    pressKeys("7");
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "07");
    EXPECT_EQ(ui.errors.size(), 2);
}

TEST_F(HexKeyFormTest, DecimalModeReadsDecimalAndDisablesTheLetters)
{
    pressKeys("5");
    // Changing the mode drops the pending 5 and sets the fields back to zero, so digits typed in
    // one base are never read in the other.
    chooseMode(1);
    EXPECT_EQ(form.KeyEntry(), "");
    EXPECT_EQ(fieldText(HexKeyFormNames::DecimalField), "0");
    EXPECT_FALSE(formControl(HexKeyFormNames::KeyA)->isEnabled()); // "A"
    EXPECT_FALSE(formControl(HexKeyFormNames::KeyF)->isEnabled()); // "F"
    EXPECT_EQ(formControl<QSpinBox>(HexKeyFormNames::DecimalField)->palette().color(QPalette::Base),
              Qt::white);
    pressKeys("65");
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "41");
    EXPECT_EQ(fieldText(HexKeyFormNames::DecimalField), "65");
    // The entry is now 650, above one byte, so the field is held at 255.
    pressKeys("0");
    EXPECT_EQ(fieldText(HexKeyFormNames::DecimalField), "255");
    chooseMode(0);
    EXPECT_TRUE(formControl(HexKeyFormNames::KeyA)->isEnabled());
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "00");
}

TEST_F(HexKeyFormTest, QuickCharactersAndTheCodeTableWriteCodeAndCharacter)
{
    // Column 7 is the first one after the preset frame. Every write moves on by one column, so the
    // three sources below fill columns 7, 8 and 9.
    clickColumn(7);
    QTest::mouseClick(formControl<QLineEdit>("Edit6"), Qt::LeftButton); // "C"
    // An emptied quick character stands for code 00 and leaves the character cell empty.
    formControl<QLineEdit>("Edit8")->clear();
    QTest::mouseClick(formControl<QLineEdit>("Edit8"), Qt::LeftButton);
    auto *table = formControl<QTableWidget>(HexKeyFormNames::CodeTable);
    // The table's row number is the code itself, so row 65 is A with hex 41 and row 13 is CR.
    EXPECT_EQ(table->item(65, 0)->text(), "65: A");
    EXPECT_EQ(table->item(65, 1)->text(), "41");
    EXPECT_EQ(table->item(13, 0)->text(), "13: CR");
    table->scrollToItem(table->item(13, 0));
    const QPoint row13 = table->visualItemRect(table->item(13, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row13);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row13);

    EXPECT_EQ(QStringList({form.cell(7, Hex), form.cell(8, Hex), form.cell(9, Hex)}),
              QStringList({"43", "00", "0D"}));
    EXPECT_EQ(QStringList({form.cell(7, Char), form.cell(8, Char), form.cell(9, Char)}),
              QStringList({"C", "", "CR"}));
    formControl<QSpinBox>(HexKeyFormNames::DataSize)->setValue(9);
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // Six preset codes, C, 00 and 0D, then CR LF make 11 bytes.
    sendAndExpect(QByteArray("@DT01!C\0\r\r\n", 11));
}

TEST_F(HexKeyFormTest, QuickCharacterOutsideOneByteIsRefused)
{
    // A half-width kana has no code in the range 0 to 255. The refusal reports one error, writes
    // nothing and leaves the selection in place.
    formControl<QLineEdit>("Edit1")->setText("ｱ");
    QTest::mouseClick(formControl<QLineEdit>("Edit1"), Qt::LeftButton);
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(form.cell(1, Hex), "40");
    EXPECT_EQ(form.selectedColumn(), 1);
}

TEST_F(HexKeyFormTest, BlankAllEmptiesEveryCellAndSizeZero)
{
    press(HexKeyFormNames::BlankAllCellsButton);
    for (int column : {1, 6, 255})
        EXPECT_EQ(form.cell(column, Hex) + form.cell(column, Char), "") << column;
    EXPECT_EQ(form.selectedColumn(), 1);
    // The size drops to 0 at once here, without the selection move that blanking a single cell
    // needs.
    EXPECT_EQ(dataSize(), 0);
}

TEST_F(HexKeyFormTest, ClosingHidesAndShowingAgainClearsOnlyTheEntry)
{
    pressKeys("4");
    press(HexKeyFormNames::SetButton);
    // This 5 is typed but never set, so it is lost when the window is shown again. The 04 already
    // written to column 1 and the cursor column survive, because closing only hides the form.
    pressKeys("5");
    press(HexKeyFormNames::CloseButton);
    EXPECT_FALSE(form.isVisible());
    clickButton(ConsolePageNames::BinaryCodeButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.KeyEntry(), "");
    EXPECT_EQ(fieldText(HexKeyFormNames::HexField), "00");
    EXPECT_EQ(form.cell(1, Hex), "04");
    EXPECT_EQ(form.CursorColumn(), 2);
}

TEST_F(HexKeyFormTest, TabLeavesBothGridsAndArrowsMoveInside)
{
    form.activateWindow();
    // Keyboard focus goes only to an active window, so the checks below cannot start before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const char *name : {HexKeyFormNames::Grid, HexKeyFormNames::CodeTable}) {
        auto *table = formControl<QTableWidget>(name);
        table->setFocus();
        table->setCurrentCell(1, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); })) << name;
        // The grid is tried sideways and the code table downwards. From cell (1, 1) that leads to
        // column 2 in the grid and to row 2 in the table.
        const int key = table == grid() ? Qt::Key_Right : Qt::Key_Down;
        QTest::keyClick(table, Qt::Key(key));
        EXPECT_TRUE(table->hasFocus()) << name;
        EXPECT_EQ(table->currentIndex(),
                  table->model()->index(table == grid() ? 1 : 2, table == grid() ? 2 : 1))
            << name;
        // By default Tab would step to the next cell of a table view. Here it must leave the table
        // with the current column unchanged.
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_FALSE(table->hasFocus()) << name;
        EXPECT_EQ(table->currentIndex().column(), table == grid() ? 2 : 1) << name;
    }
    // Tab in a cell being typed into keeps the code and leaves the grid too.
    clickColumn(10);
    grid()->editItem(grid()->item(1, 9));
    auto *editor = grid()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "41");
    QTest::keyClick(editor, Qt::Key_Tab);
    // The open editor is a child of the grid, so focus has to be outside the grid's children as
    // well as off the grid itself. The focus may settle only after further events, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !grid()->isAncestorOf(QApplication::focusWidget()) &&
               QApplication::focusWidget() != grid();
    }));
    EXPECT_EQ(grid()->item(1, 9)->text(), "41");
    EXPECT_EQ(form.selectedColumn(), 10);
}

TEST_F(HexKeyFormTest, NoContextMenus)
{
    QList<QWidget *> controls{grid(), formControl<QSpinBox>(HexKeyFormNames::HexField),
                              formControl<QSpinBox>(HexKeyFormNames::DecimalField),
                              formControl<QSpinBox>(HexKeyFormNames::DataSize)};
    // The eight quick character fields are named Edit1 to Edit8.
    for (int i = 1; i <= 8; ++i)
        controls << form.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i));
    for (QWidget *control : controls)
        EXPECT_EQ(control->contextMenuPolicy(), Qt::NoContextMenu)
            << control->objectName().toStdString();
}

} // namespace
