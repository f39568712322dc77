/*
 * Checks the wizard's window and its two text pages for the places the settings file can name:
 * "Japan" gives Japanese text, "Europe" English, and "USA" leaves the pages empty. The tests write
 * the settings, call start(), move with the Next and Back buttons and compare page() line by line.
 * The second page shows the install folder, which is the desktop path followed by the folder names
 * from the settings.
 */
#include "InstallFixture.h"
#include "install/MainForm1Names.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using WizardPagesTest = InstallFixture;

TEST_F(WizardPagesTest, WindowAsItOpens)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    TmainForm1 &window = start();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("プログラム　インストーラ"));
    EXPECT_EQ(window.size(), QSize(526, 406));
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_EQ(window.findChild<QLabel *>(MainForm1Names::Heading)->text(),
              QStringLiteral("見出し"));
    EXPECT_EQ(window.findChild<QLabel *>(MainForm1Names::Footer)->text(), QStringLiteral("Footer"));
    EXPECT_FALSE(window.findChild<QLabel *>(MainForm1Names::Picture)->pixmap().isNull());
    EXPECT_TRUE(window.findChild<QCheckBox *>(MainForm1Names::OpenFolderBox)->isChecked());
    EXPECT_EQ(button(MainForm1Names::BackButton)->text(), QStringLiteral("<　戻る"));
    EXPECT_EQ(button(MainForm1Names::NextButton)->text(), QStringLiteral("  次へ　>"));
    EXPECT_EQ(button(MainForm1Names::InstallButton)->text(), QStringLiteral("インストール"));
    EXPECT_TRUE(button(MainForm1Names::InstallButton)->font().bold());
    EXPECT_EQ(button(MainForm1Names::CancelButton)->text(), QStringLiteral("キャンセル"));
    // The first page has no page before it and does not install yet, so Back and Install stay off
    // until Next is pressed.
    EXPECT_FALSE(button(MainForm1Names::BackButton)->isEnabled());
    EXPECT_FALSE(button(MainForm1Names::InstallButton)->isEnabled());
    EXPECT_TRUE(button(MainForm1Names::NextButton)->isEnabled());
    // No source folder was written here, so this also shows that its absence is not reported while
    // the window opens.
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
}

TEST_F(WizardPagesTest, JapanesePagesLineByLine)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    start();

    // A blank line of the page is an entry holding one space, so it counts in the positions: the
    // folder line is entry 4.
    EXPECT_EQ(page(), QStringList({"First line", " ", "----- インストールについて -----",
                                   "◇インストーラはお使いのコンピュータのデスクトップに",
                                   "\" Kit/Eval \"フォルダを作成します",
                                   "◇インストーラはレジストリーには何も登録しません", " ",
                                   "----- アンインストールについて -----",
                                   "◇デスクトップに作成されたフォルダを手動で削除して下さい"}));
    click(MainForm1Names::NextButton);
    EXPECT_EQ(page(), QStringList({"------- インストール先フォルダ名 -------",
                                   desktop + "/Kit/Eval", " ", " ", "Last line"}));
}

TEST_F(WizardPagesTest, EnglishPagesAndTheButtonsBetweenThem)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Europe"));
    start();
    // Kept in a variable because Back must bring back exactly the same lines.
    const QStringList about = {"First line",
                               " ",
                               "----- About installation -----",
                               "The installer creates the following folder on the desktop of "
                               "your computer.",
                               "<Kit/Eval>",
                               "Nothing is written in the registry during installation.",
                               " ",
                               "----- About uninstallation -----",
                               "Remove the folder created at installation manually."};
    EXPECT_EQ(page(), about);

    click(MainForm1Names::NextButton);
    EXPECT_EQ(page(), QStringList({"------- Install folder name -------", desktop + "/Kit/Eval",
                                   " ", " ", "Last line"}));
    // The button states are now the reverse of the first page: Install and Back are on, Next is
    // off.
    EXPECT_TRUE(button(MainForm1Names::InstallButton)->isEnabled());
    EXPECT_TRUE(button(MainForm1Names::BackButton)->isEnabled());
    EXPECT_FALSE(button(MainForm1Names::NextButton)->isEnabled());

    click(MainForm1Names::BackButton);
    EXPECT_EQ(page(), about);
    EXPECT_FALSE(button(MainForm1Names::InstallButton)->isEnabled());
    EXPECT_FALSE(button(MainForm1Names::BackButton)->isEnabled());
    EXPECT_TRUE(button(MainForm1Names::NextButton)->isEnabled());
}

TEST_F(WizardPagesTest, OtherPlaceLeavesThePagesEmptyAndOnlyCancelWorks)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("USA"));
    // The source is supplied so that a missing source folder cannot be the reason why nothing is
    // installed.
    writeSource();
    start();
    EXPECT_TRUE(page().isEmpty());

    // Neither click may have an effect: the page stays empty, Install and Back stay off, and no
    // folder appears on the desktop.
    click(MainForm1Names::NextButton);
    click(MainForm1Names::InstallButton);
    EXPECT_TRUE(page().isEmpty());
    EXPECT_FALSE(button(MainForm1Names::InstallButton)->isEnabled());
    EXPECT_FALSE(button(MainForm1Names::BackButton)->isEnabled());
    EXPECT_FALSE(ui.ended);
    EXPECT_FALSE(QFileInfo::exists(desktop + "/Kit"));

    click(MainForm1Names::CancelButton);
    EXPECT_TRUE(ui.ended);
    // Cancelling is a normal end with code 0, while a missing desktop folder ends with code 1.
    EXPECT_EQ(ui.exitCode, 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(WizardPagesTest, FolderPageFollowsTheDesktopNamedInTheXdgSettings)
{
    const QString elsewhere = home + "/Schreibtisch";
    // The folder has to exist before start(), because the installer ends with an error when the
    // desktop folder is missing.
    QDir().mkpath(elsewhere);
    QDir().mkpath(home + "/.config");
    // $HOME in the file stands for the user's home folder, so the desktop becomes home +
    // "/Schreibtisch" instead of the fixture's usual one.
    writeFile(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    writePicture(picturePath());
    writeSettings(QStringLiteral("Europe"));
    start();
    click(MainForm1Names::NextButton);

    // Entry 1 is the folder line, below the heading. value() gives an empty string for a page that
    // is too short, so the check fails without a crash.
    EXPECT_EQ(page().value(1), elsewhere + "/Kit/Eval");
}

} // namespace
