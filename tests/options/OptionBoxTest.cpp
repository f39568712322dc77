/*
 * Drives the options dialog through its buttons and checks the shared colour variables, the lamps
 * on the buttons and the settings file. A chosen or reset colour goes into the fixture's console
 * and graph structs and runs the callback counted in setColorRuns, without waiting for a save.
 * Save writes the file; closing with OK or Escape leaves it alone. SetUp must write the file
 * before it builds the dialog, because the constructor reads the image type from it and writes the
 * file back.
 */
#include "options/OptionBox.h"
#include "RecordingUi.h"
#include "options/OptionBoxNames.h"
#include "platform/IniFile.h"
#include "widgets/BgrColour.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The dialog over colour variables of its own, with a settings file that holds other keys too.
class OptionBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The comment line and the destination key show what the constructor's rewrite drops and
        // what it must keep.
        writeSettings("; edited by hand\r\n[Information]\r\ndestination=Japan\r\n"
                      "[Graph setting]\r\nClipBoardImageType=1\r\n[Graph color]\r\nc1Main=255\r\n");
        options = std::make_unique<TOptionBoxForm>(
            console, graph, [this] { ++setColorRuns; }, settingsPath());
    }

    QString settingsPath() const { return dir.filePath("zq7eval.ini"); }
    void writeSettings(const QByteArray &text) const
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray settingsBytes() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QPushButton *button(const char *name) const
    {
        return form().findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The colour the lamp of a button shows.
    static QColor lamp(QPushButton *button)
    {
        // The middle pixel of the 30 by 15 icon stands for the whole lamp.
        return button->icon().pixmap(QSize(30, 15)).toImage().pixelColor(15, 7);
    }
    // Null while the form has no such dialog, so the tests check that one is there after a click.
    QColorDialog *colourDialog() const { return form().findChild<QColorDialog *>("ColorDialog1"); }

    RecordingUi ui;
    QTemporaryDir dir;
    ConsoleColours console;
    GraphColours graph;
    int setColorRuns = 0;
    // Declared after the colour structs and the counter, so the form is destroyed before the
    // variables it works on.
    std::unique_ptr<TOptionBoxForm> options;
    TOptionBoxForm &form() const { return *options; }
};

TEST_F(OptionBoxTest, CreationReadsTheImageTypeAndRewritesTheFile)
{
    EXPECT_EQ(form().clipBoardImageType(), 1);
    EXPECT_FALSE(settingsBytes().contains("edited by hand"));
    EXPECT_TRUE(settingsBytes().contains("destination=Japan"));
    EXPECT_EQ(lamp(button("AbLED3")), colourFromBgr(graph.c1Main));
    EXPECT_EQ(lamp(button("AbLED11")), colourFromBgr(0x800000));
    EXPECT_EQ(form().size(), QSize(483, 562));
}

TEST_F(OptionBoxTest, ChosenColourTakesEffectAndCancelOnlyRedraws)
{
    button("AbLED3")->click();
    QColorDialog *dialog = colourDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentColor(), colourFromBgr(graph.c1Main));
    EXPECT_EQ(QColorDialog::customColor(11), colourFromBgr(0xF0CAA6));
    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
    dialog->accept();
    // The stored number has blue in the high byte and red in the low one: red 0x12, green 0x34 and
    // blue 0x56 become 0x563412.
    EXPECT_EQ(graph.c1Main, 0x563412);
    EXPECT_EQ(lamp(button("AbLED3")), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(setColorRuns, 1);

    // The dialog is looked up by name, so a closed one still among the form's children could be
    // found in place of the next.
    QTest::qWait(0); // the closed dialog goes
    button("AbLED12")->click();
    ASSERT_NE(colourDialog(), nullptr);
    colourDialog()->setCurrentColor(Qt::red);
    colourDialog()->reject();
    // Cancel leaves the colour as it was but still runs the callback, which takes the count from 1
    // to 2.
    EXPECT_EQ(console.Font, 0xFFFFFF);
    EXPECT_EQ(setColorRuns, 2);
}

TEST_F(OptionBoxTest, ResetSetsTheGroupsOwnValues)
{
    // Small marker values that differ from the reset values, so a field that was reset can be told
    // from one left alone.
    graph.c1Peak = 1;
    graph.c1Main = 2;
    graph.c2Point = 3;
    graph.c2AreaLine = 4;
    console.Back = 5;
    button(OptionBoxNames::FreqChartResetButton)->click();
    // A reset does not bring back the starting colour: c1Peak becomes 0xC0C0C0 here, while the
    // save test, which resets nothing, finds 8421504 in the file, and that is 0x808080.
    EXPECT_EQ(graph.c1Peak, 0xC0C0C0);
    EXPECT_EQ(graph.c1Main, 0xF0CAA6);
    EXPECT_EQ(graph.c2Point, 3) << "the other group stays";
    EXPECT_EQ(lamp(button("AbLED5")), colourFromBgr(0xC0C0C0));
    EXPECT_EQ(setColorRuns, 1);

    button(OptionBoxNames::TimeChartResetButton)->click();
    EXPECT_EQ(graph.c2Point, 0xFFFF00);
    EXPECT_EQ(graph.c2AreaLine, 0);
    EXPECT_EQ(console.Back, 5) << "no reset for the console";
    EXPECT_EQ(form().clipBoardImageType(), 1);
    EXPECT_EQ(setColorRuns, 2);
}

TEST_F(OptionBoxTest, SaveWritesEveryKeyInOrderAndKeepsTheOthers)
{
    form().show();
    // The first radio button found leads to its parent, whose third button, index 2, is clicked;
    // that index is the number the file gets.
    form().findChild<QRadioButton *>()->parentWidget()->findChildren<QRadioButton *>()[2]->click();
    button(OptionBoxNames::SaveButton)->click();
    EXPECT_FALSE(form().isVisible());
    const IniFile ini(settingsPath());
    EXPECT_EQ(ini.readString("Graph setting", "ClipBoardImageType", {}), "2");
    EXPECT_EQ(ini.keys("ContWin color"), (QStringList{"Back", "Font"}));
    // Comparing lists checks the order as well as the names, so a key that is added or moved when
    // saving must be changed here too.
    EXPECT_EQ(
        ini.keys("Graph color"),
        (QStringList{"c1Main", "c1Over", "c1Peak", "c1Start", "c1End", "c1ThreLine", "c1AnaLine1",
                     "c1AnaLine2", "c1CenterLine", "c2Main", "c2Over", "c2Start", "c2End",
                     "c2ThreLine", "c2AnaLine", "c2CenterLine", "c2Point", "c2AreaLine"}));
    EXPECT_EQ(ini.readString("Graph color", "c1Main", {}), QString::number(graph.c1Main));
    EXPECT_EQ(ini.readString("Graph color", "c1Peak", {}), "8421504");
    EXPECT_EQ(ini.readString("Information", "destination", {}), "Japan");
}

TEST_F(OptionBoxTest, OkAndEscapeCloseWithoutSaving)
{
    // Taken after the constructor's rewrite, so a difference at the end can come only from the
    // steps below.
    const QByteArray before = settingsBytes();
    for (const auto &close : std::initializer_list<std::function<void()>>{
             [&] { button(OptionBoxNames::OkButton)->click(); },
             [&] { QTest::keyClick(&form(), Qt::Key_Escape); }}) {
        // The form is shown again for the second way of closing, and the reset gives both ways
        // colours that a save would have put in the file.
        form().show();
        button(OptionBoxNames::FreqChartResetButton)->click();
        close();
        EXPECT_FALSE(form().isVisible());
    }
    EXPECT_EQ(graph.c1Peak, 0xC0C0C0) << "the colours stay in effect";
    EXPECT_EQ(settingsBytes(), before);
}

} // namespace
