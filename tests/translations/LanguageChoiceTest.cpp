/*
 * Checks how the interface language is chosen, stored and applied, by running the whole program
 * against the simulator. One fixture works through the menu and compares the settings file before
 * and after, restarting the program because a choice shows only at the next start. The other puts
 * the language into the settings beforehand and reads the labels of a Qt file dialog, once for
 * each language. Both rest on the rule that a settings file without a language key means Japanese.
 */
#include "ProgramOnSimulator.h"
#include "ScreenTexts.h"
#include "TextFit.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/MainMenu.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Splits at CR LF only, so a line ending in a bare LF stays joined to the next one and shows up as
// a difference when two texts are compared.
QStringList lines(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// The section a line of the settings text stands in.
QString sectionOf(const QStringList &settings, qsizetype line)
{
    for (qsizetype i = line; i >= 0; --i) {
        if (settings[i].startsWith(QLatin1Char('[')))
            return settings[i];
    }
    return {};
}

QStringList menuBarTitles(TMainForm &main)
{
    QStringList titles;
    for (const QAction *menu : main.menuBar()->actions())
        titles << withoutMnemonics(menu->text());
    return titles;
}

// Adds a restart on the same folder, so the second program reads the settings the first one left.
class LanguageChoiceTest : public ProgramOnSimulator
{
protected:
    // The first program ends, so that its translators are gone, before the next one starts.
    void restart()
    {
        // The reset cannot be left to the assignment below, which would build the new program
        // before destroying the old one.
        windows.reset();
        windows = std::make_unique<ProgramWindows>(dir.programPath());
        windows->show();
        QTest::mouseClick(windows->Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton),
                          Qt::LeftButton);
    }

    // Looked up at each call, since a reference kept across restart() would point into the
    // destroyed program.
    MainMenu &menu() { return main().mainMenu(); }
};

// The program is closed and destroyed before the file is read, so anything written on the way out
// is checked too. The pattern ignores case and spaces: "language = ja" would also fail the test.
TEST_F(LanguageChoiceTest, StartingAndClosingLeavesTheSettingsWithoutALanguage)
{
    EXPECT_TRUE(menu().Japanese1->isChecked());
    EXPECT_FALSE(menu().English1->isChecked());
    main().close();
    windows.reset();
    const QRegularExpression languageKey(QStringLiteral("^\\s*Language\\s*="),
                                         QRegularExpression::MultilineOption |
                                             QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(dir.settingsText().contains(languageKey)) << dir.settingsText().toStdString();
}

// Goes from the default to English and back to Japanese, with a restart after each choice.
TEST_F(LanguageChoiceTest, EnglishChosenIsStoredAloneAndTakesEffectAtTheNextStart)
{
    const QStringList before = lines(dir.settingsText());
    ASSERT_FALSE(menuBarTitles(main()).contains(QStringLiteral("Settings")));

    menu().English1->toggle();

    EXPECT_TRUE(menu().English1->isChecked());
    EXPECT_FALSE(menu().Japanese1->isChecked());
    // The notice is in the language chosen, so that its chooser can read it.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(ui.messages[0].isEmpty());
    EXPECT_FALSE(containsJapanese(ui.messages[0])) << ui.messages[0].toStdString();
    QStringList after = lines(dir.settingsText());
    const qsizetype added = after.indexOf(QStringLiteral("Language=en"));
    // indexOf() gives -1 for a missing line, and this stops the test before that index reaches
    // sectionOf() and removeAt().
    ASSERT_GE(added, 0) << dir.settingsText().toStdString();
    EXPECT_EQ(sectionOf(after, added), QStringLiteral("[Application]"));
    // With the new line taken out, the rest must equal the old text line for line, so a changed,
    // moved or dropped key fails here.
    after.removeAt(added);
    EXPECT_EQ(after, before);

    restart();
    EXPECT_TRUE(menu().English1->isChecked());
    EXPECT_FALSE(menu().Japanese1->isChecked());
    EXPECT_TRUE(menuBarTitles(main()).contains(QStringLiteral("Settings")))
        << menuBarTitles(main()).join(QLatin1Char('|')).toStdString();

    // The recorder outlives the restart and still holds the English notice, which would break the
    // exact comparison below.
    ui.messages.clear();
    menu().Japanese1->toggle();
    EXPECT_TRUE(lines(dir.settingsText()).contains(QStringLiteral("Language=ja")));
    EXPECT_EQ(ui.messages,
              QStringList(QString::fromUtf8(
                  "言語の設定を保存しました。次にﾌﾟﾛｸﾞﾗﾑを起動した時から有効になります。")));
    restart();
    EXPECT_TRUE(menu().Japanese1->isChecked());
    EXPECT_TRUE(menuBarTitles(main()).contains(QString::fromUtf8("ｾｯﾃｨﾝｸﾞ")));
}

// Qt's own dialogs speak the program's language: Japanese from Qt's translation by default,
// English when English is chosen.
class QtDialogLanguageTest : public ProgramOnSimulator, public testing::WithParamInterface<bool>
{
protected:
    bool english() const { return GetParam(); }

    // Only the English case writes a key; the Japanese one leaves the settings alone and so tests
    // the default.
    void addSettings() override
    {
        if (english())
            IniFile::writeKey(dir.settingsPath(), QStringLiteral("Application"),
                              QStringLiteral("Language"), QStringLiteral("en"));
    }
};

TEST_P(QtDialogLanguageTest, FileDialogLabelsAndButtons)
{
    // A native dialog would not have the child widgets looked up below. The attribute applies to
    // the whole application, so it is set back once the dialog is built.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QFileDialog dialog(&main());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);

    const auto *fileName = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_TRUE(fileName && buttons);
    const QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ASSERT_TRUE(cancel);
    // Access key marks are removed first, because Qt's label carries one inside the text.
    const QString label = withoutMnemonics(fileName->text());
    if (english()) {
        EXPECT_EQ(label, QStringLiteral("File name:"));
        EXPECT_EQ(withoutMnemonics(cancel->text()), QStringLiteral("Cancel"));
    } else {
        // Any Japanese text passes, so the test does not depend on the exact wording of Qt's
        // translation.
        EXPECT_TRUE(containsJapanese(label)) << label.toStdString();
        EXPECT_TRUE(containsJapanese(cancel->text())) << cancel->text().toStdString();
    }
}

// Bool() yields false and true, and the lambda turns them into the test name endings "Japanese"
// and "English".
INSTANTIATE_TEST_SUITE_P(Languages, QtDialogLanguageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "English" : "Japanese";
                         });

} // namespace
