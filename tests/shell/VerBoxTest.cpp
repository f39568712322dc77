/*
 * Checks the version box, first alone and then in the assembled program: where its texts, picture
 * and version number come from, what it shows when a step of its filling fails, how it closes and
 * which addresses its link opens. Program file and settings must be written before the box is
 * made, because it fills itself on construction. Errors and opened addresses go to recorders, so
 * nothing reaches the desktop.
 */
#include "shell/forms/VerBox.h"
#include "RecordingUi.h"
#include "UrlRecorder.h"
#include "platform/TextEncoding.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/VerBoxNames.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Labels 3 and 7 are left out on purpose: 3 shows the text for a missing key, and 7 is filled with
// the version number. The picture path has a backslash, which must work on every platform the
// tests run on.
const QString HelpResource =
    "[HelpResource]\r\nURL=https://www.example.com/zq7/\r\nHelpImage1=img\\about.bmp\r\n"
    "HelpLabel1=評価ﾌﾟﾛｸﾞﾗﾑ\r\nHelpLabel2=two\r\nHelpLabel4=four\r\nHelpLabel5=five\r\n"
    "HelpLabel6=six\r\nHelpLabel8=eight\r\n";

// A program folder: the program file (a copy of a version fixture), its settings file and the
// picture in a subfolder. The tests run from another current directory.
class VerBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("img"));
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(dir.filePath("img/about.bmp"), "BMP"));
        // The current directory belongs to the whole process, so it is remembered here and
        // restored in TearDown, before the temporary folders are removed.
        previousDir = QDir::currentPath();
        // From here the relative picture path leads nowhere, so the picture is found only if the
        // path is taken from the program's folder.
        QDir::setCurrent(elsewhere.path());
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    void writeFolder(const char *versionFixture, const QString &settings = HelpResource)
    {
        const QString source =
            qEnvironmentVariable("ZQ7_SOURCE_DIR") + "/tests/fixtures/version/" + versionFixture;
        // QFile::copy does not overwrite. A test that calls this helper more than once has to
        // remove the old program file first, whereas the settings file is simply replaced.
        ASSERT_TRUE(QFile::copy(source, programPath()));
        QFile f(dir.filePath("zq7eval.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The program's settings are in code page 932, so the Japanese label has to be converted.
        // The file is closed, and with it written out, when the helper returns.
        f.write(TextEncoding::toCp932(settings));
    }
    QString programPath() const { return dir.filePath("zq7eval"); }
    std::unique_ptr<TVerBoxForm> makeBox()
    {
        return std::make_unique<TVerBoxForm>(ProgramPaths::forProgram(programPath()),
                                             programPath());
    }
    static QStringList labelTexts(const TVerBoxForm &box)
    {
        QStringList texts;
        // Labels are numbered from 1, so label 7 with the version number is entry 6 of the list.
        for (int i = 1; i <= 8; ++i)
            texts << box.HelpLabel(i)->text();
        return texts;
    }

    RecordingUi ui;
    UrlRecorder urls;
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QString previousDir;
};

TEST_F(VerBoxTest, TextsPictureAndVersionComeFromSettingsAndProgramFile)
{
    writeFolder("full.bin");
    const auto box = makeBox();
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    EXPECT_EQ(box->windowTitle(), " Version Box");
    EXPECT_EQ(box->size(), QSize(625, 322));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    // "Error !!" stands for the missing key of label 3, and label 7 has its text from the program
    // file.
    EXPECT_EQ(labelTexts(*box), QStringList({"評価ﾌﾟﾛｸﾞﾗﾑ", "two", "Error !!", "four", "five",
                                             "six", "Ver. 1.2.4.1", "eight"}));
    EXPECT_EQ(box->HelpURL()->text(), "https://www.example.com/zq7/");
    const QPixmap shown = box->HelpImage1()->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The picture was made 200 by 100, so any scaling that keeps the proportions leaves it twice
    // as wide as high.
    EXPECT_EQ(shown.width(), 2 * shown.height()); // kept in proportion
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
}

TEST_F(VerBoxTest, FailingStepLeavesTheLaterControlsAtTheirDesignTexts)
{
    struct Case
    {
        const char *fixture;
        QString settings;
        QStringList labels;
        QString link;
        const char *error;
    };
    // The cases show the order of the steps. A missing picture stops everything after it: even
    // label 1, which the settings give as "one", keeps its design text, and so does the link. A
    // program file without version information fails only at the version, when the other labels
    // and the link are already filled.
    const Case cases[] = {
        {"full.bin",
         "[HelpResource]\r\nHelpImage1=img\\missing.bmp\r\nHelpLabel1=one\r\n",
         {"HelpLabel1", "HelpLabel2", "HelpLabel3", "HelpLabel4", "HelpLabel5", "HelpLabel6",
          "Version 0.0.0", "HelpLabel8"},
         "HelpURL",
         "missing.bmp"},
        {"no-block.bin",
         HelpResource,
         {"評価ﾌﾟﾛｸﾞﾗﾑ", "two", "Error !!", "four", "five", "six", "Version 0.0.0", "eight"},
         "https://www.example.com/zq7/",
         "zq7eval"},
    };
    for (const Case &c : cases) {
        QFile::remove(programPath());
        // The recorder lives through all cases, so the errors of the previous one must go before
        // the count is checked.
        ui.errors.clear();
        writeFolder(c.fixture, c.settings);
        const auto box = makeBox();
        // One failure gives one message; the fatal check also protects the access to the first
        // entry below.
        ASSERT_EQ(ui.errors.size(), 1) << c.fixture;
        EXPECT_TRUE(ui.errors[0].contains(c.error)) << ui.errors[0].toStdString();
        EXPECT_EQ(labelTexts(*box), c.labels);
        EXPECT_EQ(box->HelpURL()->text(), c.link);
    }
}

TEST_F(VerBoxTest, OkAndEscHideTheBox)
{
    writeFolder("full.bin");
    const auto box = makeBox();
    box->show();
    QTest::mouseClick(box->findChild<QPushButton *>(VerBoxNames::OkButton), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    // The box was only hidden, so the same object can be shown again for the second way of
    // closing.
    box->show();
    QTest::keyClick(box->findChild<QPushButton *>(VerBoxNames::OkButton), Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(VerBoxTest, LinkTurnsFuchsiaUnderTheMouseAndOpensOnlyWebAddresses)
{
    // Only the first is a web address. The others are a local file, a script and plain text
    // without a scheme, all of which the settings file could hold.
    const QString addresses[] = {"https://www.example.com/zq7/", "file:///etc/passwd",
                                 "javascript:alert(1)", "ini file error"};
    for (const QString &address : addresses) {
        QFile::remove(programPath());
        writeFolder("full.bin", "[HelpResource]\r\nHelpImage1=img\\about.bmp\r\nURL=" + address);
        const auto box = makeBox();
        box->show();
        QLabel *link = box->HelpURL();
        QEvent enter(QEvent::Enter);
        // The events are sent directly, so the colours do not depend on where the real pointer is.
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::magenta));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QTest::mouseClick(link, Qt::LeftButton);
    }
    // Checked once after all four clicks. The recorder also takes file and javascript addresses,
    // so a wrongly opened one would appear in this list.
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl("https://www.example.com/zq7/")});
}

// In the assembled program: F1 opens the help of the program's language, the Help folder in
// Japanese and the English start page in the browser in English, or says where the help is when
// nothing opens it; a separator stands between the help menu's commands, and "ﾊﾞｰｼﾞｮﾝ" shows the
// box.
TEST_F(VerBoxTest, HelpMenuOpensTheHelpOfTheLanguageAndShowsTheBox)
{
    enum class Opening
    {
        Opened,
        Missing,
        NothingOpensIt
    };
    const struct
    {
        // In Japanese the help is a folder and in English a page; the same path is expected in the
        // opened address and in the message.
        const char *language;
        const char *help;
        Opening opening;
    } cases[] = {
        {"ja", "Help", Opening::Opened},
        {"ja", "Help", Opening::Missing},
        {"en", "Help/en/how-to-use.html", Opening::Opened},
        {"en", "Help/en/how-to-use.html", Opening::Missing},
        {"en", "Help/en/how-to-use.html", Opening::NothingOpensIt},
    };
    for (const auto &c : cases) {
        // Names the case in failure messages by language and number, for example "en 2" for the
        // English help that nothing opens.
        const std::string name = std::string(c.language) + " " + std::to_string(int(c.opening));
        QFile::remove(programPath());
        // Removes the help of the previous case; otherwise a case with missing help would still
        // find it.
        QDir(dir.filePath("Help")).removeRecursively();
        writeFolder("full.bin", HelpResource + "[Application]\r\nLanguage=" + c.language + "\r\n");
        if (c.opening != Opening::Missing) {
            // Creating the English subfolder also creates Help itself, which is all the Japanese
            // case needs.
            ASSERT_TRUE(QDir(dir.path()).mkpath("Help/en"));
            QFile page(dir.filePath("Help/en/how-to-use.html"));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly) && page.write("<p>help</p>") > 0);
        }
        ProgramWindows windows(programPath());
        windows.show();
        QTest::mouseClick(windows.Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton),
                          Qt::LeftButton);
        windows.MainForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.MainForm)) << name;
        // Cleared after start-up, so that what is checked below comes from the F1 key alone.
        urls.opened.clear();
        ui.messages.clear();
        // A handler whose slot does not exist cannot be called, so Qt reports that the address was
        // not opened although the page is there.
        if (c.opening == Opening::NothingOpensIt)
            QDesktopServices::setUrlHandler("file", &urls, "noSuchSlot");

        QTest::keyClick(&windows.MainForm, Qt::Key_F1);

        // The working slot comes back before the next case needs it.
        QDesktopServices::setUrlHandler("file", &urls, "open");
        // The message gives the path with the platform's own separators, while the opened address
        // is built from the path with slashes.
        const QString help = QDir::toNativeSeparators(dir.filePath(c.help));
        if (c.opening == Opening::Opened) {
            EXPECT_EQ(urls.opened, QList<QUrl>{QUrl::fromLocalFile(dir.filePath(c.help))}) << name;
            EXPECT_TRUE(ui.messages.isEmpty()) << name;
        } else {
            const QString where = QString(c.language) == "ja"
                                      ? "ﾍﾙﾌﾟを開けませんでした。ﾍﾙﾌﾟは次の場所にあります。\n"
                                      : "The help could not be opened. It is here:\n";
            EXPECT_EQ(ui.messages, QStringList(where + help)) << name;
        }

        const MainMenu &menu = windows.MainForm.mainMenu();
        // The help menu is the last one in the menu bar.
        const QList<QAction *> items =
            windows.MainForm.menuBar()->actions().last()->menu()->actions();
        // Must be fatal, as the entries are read by index: help, separator, version.
        ASSERT_EQ(items.size(), 3) << name;
        EXPECT_EQ(items[0], menu.HelpFolder1);
        EXPECT_TRUE(items[1]->isSeparator()) << name;
        EXPECT_EQ(items[2], menu.Version1);
        menu.Version1->trigger();
        EXPECT_TRUE(windows.VerBoxForm.isVisible()) << name;
        EXPECT_EQ(windows.VerBoxForm.HelpLabel(7)->text(), "Ver. 1.2.4.1") << name;
    }
}

} // namespace
