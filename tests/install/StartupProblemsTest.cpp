/*
 * Starts the installer with an input missing, or with pictures of several kinds, and checks what
 * is reported and whether the wizard can go on. The tests lay out the package with the fixture's
 * write helpers, call start(), then read the recorded errors, messages and exit state. The files
 * must be in place before start(), because the startup reports are checked as soon as it returns.
 */
#include "InstallFixture.h"
#include "install/MainForm1Names.h"

#include <QLabel>

namespace {

using StartupProblemsTest = InstallFixture;

TEST_F(StartupProblemsTest, NoDesktopFolderIsAnErrorAndTheEnd)
{
    // Picture, settings and source are all supplied, so the single error can only come from the
    // desktop folder.
    QDir(desktop).removeRecursively();
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    writeSource();
    start();

    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains("デスクトップフォルダが見つかりません"));
    EXPECT_TRUE(ui.errors[0].contains(desktop));
    EXPECT_TRUE(ui.ended);
    EXPECT_EQ(ui.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(desktop));
}

TEST_F(StartupProblemsTest, MissingSettingsFileIsReportedAndTheDefaultsShow)
{
    // The default picture name "Error !!" is relative, so the current folder decides the path that
    // the second error shows.
    QDir::setCurrent(package);
    start();

    ASSERT_EQ(ui.errors.size(), 2) << "the settings file, then the picture \"Error !!\"";
    EXPECT_TRUE(ui.errors[0].contains(package + "/Install.ini")) << ui.errors[0].toStdString();
    EXPECT_TRUE(ui.errors[1].contains(package + "/Error !!")) << ui.errors[1].toStdString();
    EXPECT_FALSE(ui.ended);
    EXPECT_EQ(form->findChild<QLabel *>(MainForm1Names::Heading)->text(), "Error !!");
    EXPECT_EQ(page().value(0), "Error !!");
    EXPECT_EQ(page().value(4), "\" Error !!/Error !! \"フォルダを作成します");

    click(MainForm1Names::NextButton);
    click(MainForm1Names::InstallButton);
    // Installing with the defaults still runs, and fails because no source folder was written.
    EXPECT_EQ(ui.messages, QStringList({"　失敗しました !! フォルダがありません　"}));
}

TEST_F(StartupProblemsTest, MissingPictureIsReportedAndTheWizardGoesOn)
{
    writeSettings(QStringLiteral("Europe"));
    writeSource();
    start();

    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(picturePath())) << ui.errors[0].toStdString();
    EXPECT_FALSE(ui.ended);
    click(MainForm1Names::NextButton);
    click(MainForm1Names::InstallButton);
    EXPECT_EQ(ui.messages, QStringList({"  Installation Completed !! "}));
}

TEST_F(StartupProblemsTest, PictureKindsByExtensionRelativeToTheCurrentFolder)
{
    writeSource();
    QDir::setCurrent(package);
    for (const char *name : {"picture.bmp", "picture.jpg", "picture.jpeg", "picture.ico"}) {
        writePicture(package + "/" + name);
        writeSettings(QStringLiteral("Japan"), QString::fromLatin1(name));
        // A fresh recorder in each pass ties the errors to the picture named in that pass.
        RecordingUi run;
        start();
        EXPECT_FALSE(form->findChild<QLabel *>(MainForm1Names::Picture)->pixmap().isNull()) << name;
        EXPECT_TRUE(run.errors.isEmpty()) << name << run.errors.join('\n').toStdString();
    }
}

} // namespace
