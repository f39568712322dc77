/*
 * Builds the program's windows from a settings file in a temporary program folder and checks what
 * the user meets at start-up: captions, colours, enabled controls, reported errors and the
 * rewritten settings. A test writes its files first, because the windows read them while they are
 * constructed, and presses OK in the caution window where it needs the main window enabled. Beeps,
 * errors and the request to end the program go to a recording user interface, where the tests read
 * them.
 */
#include "EventLoop.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "console/forms/ConsolePageNames.h"
#include "options/OptionBoxNames.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"
#include "widgets/LampButton.h"
#include "widgets/RunningTimeCounter.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A program folder of its own for each test: a settings file and, when asked, the icon.
class StartupTest : public ::testing::Test
{
protected:
    QString programPath() const { return dir.programPath(); }
    // A failed assertion leaves only this helper; the test goes on with the failure recorded.
    void writeSettings(const QString &text) { ASSERT_TRUE(dir.writeSettings(text)); }
    void writeIcon() { ASSERT_TRUE(dir.writeIcon()); }
    // Needed before a test clicks in the main window, which is disabled until OK is pressed and
    // would ignore the mouse.
    static void acknowledge(ProgramWindows &windows)
    {
        windows.show();
        QTest::mouseClick(windows.Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton),
                          Qt::LeftButton);
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

    // The windows are locals of each test and so are destroyed before these members; the recorder
    // and the folder outlast them.
    RecordingUi ui;
    ProgramFolder dir;
};

TEST_F(StartupTest, CautionWindowHoldsTheMainWindowUntilOk)
{
    writeIcon();
    // The icon file also serves as the version box's picture. Without a picture that box reports
    // an error, and the error list checked below would not be empty.
    writeSettings("[Information]\r\ndestination=Japan\r\n"
                  "[Application]\r\nAppTitle=ZQ-7 評価\r\nAppIcon=icon.png\r\n"
                  "[HelpResource]\r\nHelpImage1=icon.png\r\n");
    // The version box reads its version number from the program file, so a file with version
    // information has to stand at that path before the windows are built.
    ASSERT_TRUE(
        QFile::copy(qEnvironmentVariable("ZQ7_SOURCE_DIR") + "/tests/fixtures/version/full.bin",
                    programPath()));
    ProgramWindows windows(programPath());
    windows.show();
    TMainForm &main = windows.MainForm;
    TopPanel &top = main.topPanel();

    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    EXPECT_TRUE(windows.Caution1Form.isVisible());
    EXPECT_EQ(windows.Caution1Form.destinationLabel()->text(), " Place of destination : Japan");
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(top.ComboBox5->isEnabled());
    EXPECT_EQ(QGuiApplication::applicationName(), "ZQ-7 評価");
    EXPECT_EQ(main.windowTitle(), "     ZQ-7　8接点ボード　評価プログラム");
    // Qt shows the placeholder only while no entry is chosen, which the index -1 confirms.
    EXPECT_EQ(top.ComboBox5->placeholderText(), "ﾓﾃﾞﾙ名を選んで下さい。");
    EXPECT_EQ(top.ComboBox5->currentIndex(), -1);
    // The destination Japan narrows the list to nine models, three kinds of link in each of three
    // bands. Without a destination the box holds 48.
    EXPECT_EQ(items(top.ComboBox5),
              QStringList({"ZQ7-RS2    429MHz", "ZQ7-USB    429MHz", "ZQ7-LAN    429MHz",
                           "ZQ7-RS2   1216MHz", "ZQ7-USB   1216MHz", "ZQ7-LAN   1216MHz",
                           "ZQ7-RS2   1252MHz", "ZQ7-USB   1252MHz", "ZQ7-LAN   1252MHz"}));

    QTest::mouseClick(windows.Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton),
                      Qt::LeftButton);
    EXPECT_FALSE(windows.Caution1Form.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(top.ComboBox5->isEnabled());
    // OK frees the main window but not the port button, which waits until a model is chosen.
    EXPECT_FALSE(top.Panel4->VrDemoButton3->isEnabled());
    EXPECT_FALSE(main.pageControl().isVisible());
    EXPECT_EQ(main.size(), QSize(510, 728));
    EXPECT_EQ(main.statusText(StatusPanel::Maker), "Varodyne , INC.   ");
    // Pixmaps are turned into images because only images compare by their pixels.
    EXPECT_EQ(main.findChild<QWidget *>(ConsolePageNames::SendButton)->cursor().pixmap().toImage(),
              QPixmap(":/cursors/ZQ7_2").toImage());
    EXPECT_EQ(top.Panel4->VrDemoButton3->cursor().pixmap().toImage(),
              QPixmap(":/cursors/ZQ7_4").toImage());
}

TEST_F(StartupTest, ChoosingAModelSetsCaptionAndEnablesThePortButtons)
{
    writeIcon();
    writeSettings("[Application]\r\nFormCaption=ZQ-7 評価\r\nAppIcon=icon.png\r\n");
    ProgramWindows windows(programPath());
    TMainForm &main = windows.MainForm;
    ASSERT_EQ(main.topPanel().ComboBox5->count(), 48);
    // isEnabledTo leaves the main window's own state out. The caution window has that disabled at
    // this point, so a plain isEnabled would be false whatever the state of the button.
    EXPECT_FALSE(main.topPanel().Panel4->VrDemoButton3->isEnabledTo(&main));
    acknowledge(windows);

    main.topPanel().ComboBox5->setCurrentIndex(8);
    main.ComboBox5Change(8);
    EXPECT_EQ(main.windowTitle(), "ZQ-7 評価 for ZQ7-LAN    429MHz ( Uses TCP/IP )");
    EXPECT_EQ(windows.session.plan().LinkKind, "TCP/IP");
    EXPECT_TRUE(main.topPanel().Panel4->VrDemoButton3->isEnabled());
    EXPECT_TRUE(main.topPanel().Panel4->VrDemoButton2->isEnabled());

    // The combo box is not moved first this time, so caption and plan must follow the argument.
    // The TCP/IP note of the previous choice has to disappear from the caption, and the link kind
    // has to return to Normal.
    main.ComboBox5Change(21);
    EXPECT_EQ(main.windowTitle(), "ZQ-7 評価 for ZQ7R-USB   434MHz");
    EXPECT_EQ(windows.session.plan().LinkKind, "Normal");
    EXPECT_EQ(windows.session.plan().CurrentModel.MinCh, 0);
    EXPECT_EQ(windows.session.plan().CurrentModel.MaxCh, 63);
}

// Building the windows is enough to write the file back. The comment line is dropped, the spaces
// in "  c1Main = 255 " go, and every section ends with a blank line, while sections and keys keep
// their order.
TEST_F(StartupTest, SettingsFileIsRewrittenInTheProgramsLayout)
{
    writeIcon();
    writeSettings("; comment\r\n[Graph color]\r\n  c1Main = 255 \r\n\r\n"
                  "[Application]\r\nAppIcon=icon.png\r\nFormCaption=評価\r\n");
    ProgramWindows windows(programPath());
    EXPECT_EQ(windows.MainForm.settings().graphColours.c1Main, 255);
    EXPECT_EQ(dir.settingsText(), "[Graph color]\r\nc1Main=255\r\n\r\n"
                                  "[Application]\r\nAppIcon=icon.png\r\nFormCaption=評価\r\n\r\n");
}

// A start without a settings file (or with one that cannot be written back) reports the problem
// and still leaves a usable program.
TEST_F(StartupTest, MissingIconAndUnwritableSettingsAreReportedAndStartUpGoesOn)
{
    // The folder does not exist, so the settings can be neither read nor written there.
    ProgramWindows windows(dir.filePath("no-such-folder/zq7eval"));
    // The main window's write-back, the icon, the options dialog's write-back, the version
    // box's picture and the address dialog's write-back.
    ASSERT_EQ(ui.errors.size(), 5) << ui.errors.join("\n").toStdString();
    // The errors come in the order in which the windows are built. The fatal check of the count
    // keeps these indices inside the list.
    EXPECT_TRUE(ui.errors[0].contains("zq7eval.ini"));
    EXPECT_TRUE(ui.errors[1].contains("アイコン"));
    EXPECT_TRUE(ui.errors[2].contains("zq7eval.ini"));
    EXPECT_TRUE(ui.errors[3].contains("画像ファイル")); // the version box's picture
    // The defaults apply without a file: no destination, hence all 48 models, and COM1 as the
    // port.
    EXPECT_EQ(windows.MainForm.topPanel().ComboBox5->count(), 48);
    EXPECT_EQ(windows.MainForm.topPanel().Panel4->VrDemoButton3->text(), "COM1 ﾎﾟｰﾄ");
}

TEST_F(StartupTest, ChartsStartEmptyAtTheFloorInTheSettingsColours)
{
    writeSettings("[Graph color]\r\nc1Start=255\r\n");
    ProgramWindows windows(programPath());
    AirMonitorPage &page = windows.MainForm.airMonitorPage();
    const ChartModel &freq = page.Chart1()->model();
    const ChartModel &time = page.Chart2()->model();
    for (int s = 0; s < freq.seriesCount(); ++s) {
        // The frequency chart has one point for each position 0 to 79 of its bottom axis, so index
        // 79 is the last. The assertion must be fatal because the next line reads that index.
        ASSERT_EQ(freq.series(s).points.size(), 80);
        EXPECT_EQ(freq.series(s).points[79].value, -140);
    }
    // Indices 0 to 5000 make 5001 points; the last one is read to see that the filling reaches the
    // end.
    ASSERT_EQ(time.series(0).points.size(), 5001);
    EXPECT_EQ(time.series(0).points[5000].value, -140);
    EXPECT_EQ(freq.bottomAxis().range, (AxisRange{0, 79}));
    // A colour in the settings is a number with red in its lowest byte, so 255 is pure red and not
    // blue.
    EXPECT_EQ(freq.gradientStart(), QColor(255, 0, 0));
    // With no measurement loaded, the title shows its captions with empty places for the values.
    EXPECT_EQ(freq.titleLines(),
              QStringList({"< Air monitor >   Model name:     File name:     Date: ", "User Memo:",
                           "     Freq.:            MHz   /   Level: "}));
    EXPECT_FALSE(windows.MainForm.graphInfoPanel().Edit4()->text().isEmpty());
}

TEST_F(StartupTest, RunningTimeCounterCountsHoursAndStartsAgainFromZeroOnClick)
{
    writeSettings("");
    ProgramWindows windows(programPath());
    acknowledge(windows);
    auto *counter = windows.MainForm.topPanel().AbOpHourCounter1;
    // The test moves this time by hand, in milliseconds, so no real seconds have to pass.
    qint64 now = 50'000;
    counter->setClock([&now] { return now; });
    EXPECT_EQ(counter->text(), "0:00:00");
    now += 1'999;
    // The count starts from the clock's value when the clock is set: 51,999 less 50,000 is 1,999
    // ms, and the started second is not rounded up, which gives 0:00:01. The wait is there because
    // the text changes only while events are processed.
    EXPECT_TRUE(runUntil([&] { return counter->text() == "0:00:01"; }));
    now += (100 * 3600 + 2 * 60 + 4) * 1000;
    // 360,124 seconds more make 360,125.999 in all. That is 100 hours, 2 minutes and 5 seconds, so
    // the hours must run on past 24 without turning into days.
    EXPECT_TRUE(runUntil([&] { return counter->text() == "100:02:05"; }));
    QTest::mouseClick(counter, Qt::LeftButton);
    // Read without waiting: the click itself has to reset the text.
    EXPECT_EQ(counter->text(), "0:00:00");
}

TEST_F(StartupTest, CloseMenuEndsTheProgramAtOnce)
{
    writeSettings("");
    ProgramWindows windows(programPath());
    // Triggered with no window shown and the caution not acknowledged, so ending must depend on
    // neither. The request is only recorded, and the test process goes on.
    windows.MainForm.mainMenu().Closet1->trigger();
    EXPECT_TRUE(ui.ended);
    EXPECT_EQ(ui.exitCode, 0);
}

TEST_F(StartupTest, CautionWindowIgnoresEscAndCloseAndNeverLeavesTheMainWindowDisabled)
{
    writeIcon();
    writeSettings("[Application]\r\nAppIcon=icon.png\r\n");
    ProgramWindows windows(programPath());
    windows.show();
    TCaution1Form &caution = windows.Caution1Form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caution));

    // Neither the key nor the close request counts as an acknowledgement, so the main window must
    // still be held after both.
    QTest::keyClick(&caution, Qt::Key_Escape);
    caution.close();
    EXPECT_TRUE(caution.isVisible());
    EXPECT_FALSE(windows.MainForm.isEnabled());

    QTest::mouseClick(caution.findChild<QPushButton *>(Caution1Names::OkButton), Qt::LeftButton);
    EXPECT_FALSE(caution.isVisible());
    EXPECT_TRUE(windows.MainForm.isEnabled());

    // Shown again (the port button with no model chosen), then hidden without "O K".
    caution.show();
    // The main window is held at every showing of the caution, not just at the first.
    EXPECT_FALSE(windows.MainForm.isEnabled());
    // The release is tied to the caution window being hidden and not to its button; otherwise
    // hiding it in another way would leave the main window disabled for good.
    caution.hide();
    EXPECT_TRUE(windows.MainForm.isEnabled());
    EXPECT_TRUE(windows.MainForm.topPanel().ComboBox5->isEnabled());
}

// Qt's platforms append the application's display name to every window title when one is set;
// the main window and the message boxes must show exactly their own titles.
TEST_F(StartupTest, WindowTitlesAreTheCaptionsAndMessageBoxesCarryTheAppTitle)
{
    writeIcon();
    writeSettings("[Application]\r\nAppTitle=ZQ-7 評価\r\nFormCaption=ZQ-7 評価\r\n"
                  "AppIcon=icon.png\r\n");
    ProgramWindows windows(programPath());
    acknowledge(windows);
    TMainForm &main = windows.MainForm;
    // The native window handle read below exists only once the window has been created on the
    // platform.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Until a model is chosen the title is this fixed text. FormCaption from the settings appears
    // only afterwards, in front of the model name.
    const QString caption = "     ZQ-7　8接点ボード　評価プログラム";
    EXPECT_EQ(main.windowTitle(), caption);
    EXPECT_EQ(main.windowHandle()->title(), caption);
    main.ComboBox5Change(21);
    EXPECT_EQ(main.windowHandle()->title(), "ZQ-7 評価 for ZQ7R-USB   434MHz");
    EXPECT_EQ(QGuiApplication::applicationName(), "ZQ-7 評価");
    // Without a display name of its own the application answers with its name; a set one
    // would show here.
    QGuiApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    // Put back before the message box opens, whose title is expected to be this name.
    QGuiApplication::setApplicationName("ZQ-7 評価");

    QString boxTitle;
    QString boxWindowTitle;
    // A std::function and not a plain lambda, because it passes itself to the timer again. While
    // no box is up yet it tries again 10 ms later.
    std::function<void()> readAndCloseTheBox = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, readAndCloseTheBox);
            return;
        }
        // Both titles have to be read before the box is accepted, since accepting it ends the call
        // that owns it.
        boxTitle = box->windowTitle();
        boxWindowTitle = box->windowHandle()->title();
        box->accept();
    };
    // Scheduled beforehand, because the message call returns only after its box is closed.
    QTimer::singleShot(0, readAndCloseTheBox);
    Ui::setHandler(nullptr); // the program's own message box
    Ui::message("テスト");
    // The recorder goes back in at once, so that later messages do not open real boxes.
    Ui::setHandler(&ui);
    EXPECT_EQ(boxTitle, "ZQ-7 評価");
    EXPECT_EQ(boxWindowTitle, "ZQ-7 評価");
}

TEST_F(StartupTest, TopPanelHintsAndLampsShowTheirHintOnHoverButTakeNoClick)
{
    writeIcon();
    writeSettings("[Application]\r\nAppIcon=icon.png\r\n");
    ProgramWindows windows(programPath());
    acknowledge(windows);
    TopPanel &top = windows.MainForm.topPanel();
    windows.MainForm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.MainForm));
    EXPECT_EQ(top.AbOpHourCounter1->toolTip(), "ｶｳﾝﾀｰ：　ｸﾘｯｸすると時間がﾘｾｯﾄされます。");
    EXPECT_EQ(top.VrPowerButton1->toolTip(), "ｺﾏﾝﾄﾞﾓｰﾄﾞにします。");

    const std::pair<LampButton *, QString> lamps[] = {
        {top.Panel4->VrPowerButton5, "DSR信号線の状態"},
        {top.Panel4->VrPowerButton6, "CTS信号線の状態"},
        {top.Panel4->VrPowerButton7, "DTR信号線の状態"}};
    for (const auto &[lamp, hint] : lamps) {
        SCOPED_TRACE(lamp->objectName().toStdString());
        QSignalSpy clicks(lamp, &QAbstractButton::clicked);
        // The pointer has to rest on the lamp first; Qt shows a tool tip only after a delay, hence
        // the wait.
        QTest::mouseMove(lamp);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() == hint; }))
            << QToolTip::text().toStdString();
        QTest::mouseClick(lamp, Qt::LeftButton);
        // Lamps are buttons by type but only display the state of a line, so a click must neither
        // be signalled nor light them.
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_FALSE(lamp->active());
        // Removes the hint so that the next lamp starts without one.
        QToolTip::hideText();
    }
}

// The options dialog reads its image type at start-up after the main window, changes the main
// window's colours at once and stores them only on "設定の保存".
TEST_F(StartupTest, OptionsDialogChangesTheProgramsColoursAndStoresThemOnSave)
{
    writeIcon();
    ASSERT_TRUE(dir.writeVersionedProgramFile());
    // Picture and program file are supplied so that the version box reports nothing; the test ends
    // by expecting no errors at all.
    writeSettings("[Application]\r\nAppIcon=icon.png\r\n[HelpResource]\r\nHelpImage1=icon.png\r\n"
                  "[Graph setting]\r\nClipBoardImageType=2\r\n[Graph color]\r\nc1Peak=255\r\n");
    ProgramWindows windows(programPath());
    acknowledge(windows);
    TOptionBoxForm &options = windows.OptionBoxForm;
    const ChartModel &chart1 = windows.MainForm.airMonitorPage().Chart1()->model();
    EXPECT_EQ(options.clipBoardImageType(), 2);
    EXPECT_EQ(chart1.series(AirMonitorCharts::Series3).colour, QColor(Qt::red));

    windows.MainForm.mainMenu().Option1->trigger();
    EXPECT_TRUE(options.isVisible());
    // The dialog must not block the main window, whose charts change while it is open.
    EXPECT_FALSE(options.isModal());
    options.findChild<QPushButton *>(OptionBoxNames::FreqChartResetButton)->click();
    // The chart already shows the new colour before OK or Save is pressed.
    EXPECT_EQ(chart1.series(AirMonitorCharts::Series3).colour, QColor(0xC0, 0xC0, 0xC0));
    const QString before = dir.settingsText();
    // OK keeps the colours for this run only; the settings file must stay the same to the last
    // character.
    options.findChild<QPushButton *>(OptionBoxNames::OkButton)->click();
    EXPECT_EQ(dir.settingsText(), before);

    windows.MainForm.mainMenu().Option1->trigger();
    options.findChild<QPushButton *>(OptionBoxNames::SaveButton)->click();
    // The reset colour is stored as one decimal number: 192 * 65536 + 192 * 256 + 192 = 12632256,
    // which is C0C0C0 in hexadecimal.
    EXPECT_TRUE(dir.settingsText().contains("c1Peak=12632256\r\n"));
    // Saving the colours must leave the other sections of the file in place.
    EXPECT_TRUE(dir.settingsText().contains("AppIcon=icon.png\r\n"));
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
}

} // namespace
