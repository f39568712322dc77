/*
 * Presses the program's shortcut keys one after another in the assembled main window and checks
 * that every press triggers its action exactly once and, where a visible effect is given, that the
 * effect comes about. A table row pairs an action's object name with its key and effect, and one
 * helper of the fixture works through the rows. All rows of a table run against the same window,
 * so their order counts: later rows build on the state left by earlier ones, and the key that ends
 * the program stands last.
 */
#include "ProgramOnSimulator.h"
#include "airmonitor/forms/AirMonitorNames.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/ChartView.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "platform/ui/Dialogs.h"
#include "widgets/Lamp.h"
#include "widgets/LedBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One key of the main menu or of the page's pop-up menu, and what its handler visibly does (no
// effect given: the handler belongs to a window not built into this one).
struct Shortcut
{
    const char *action;
    QKeySequence key;
    std::function<bool()> effect = {};
};

// The assembled main window with the port open, the window active. Each key is pressed where
// the user's focus would be and must run its item exactly once: a key that two actions of the
// window claim runs neither.
class ShortcutTest : public ProgramOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        // The keys that open dialogs find them answered: files and printing cancelled, any
        // modal window closed as soon as it shows.
        Dialogs::setSaveFileAnswer([](const Dialogs::FileRequest &) { return QString(); });
        Dialogs::setOpenFileAnswer([](const Dialogs::FileRequest &) { return QString(); });
        Dialogs::setPrinterAnswer([](QPrinter &) { return false; });
        // The timer is a child of the main window and goes away with it. It keeps firing inside
        // the nested event loop of a modal dialog, which is what lets a key press that opened one
        // return.
        auto *closer = new QTimer(&main());
        QObject::connect(closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer->start(20);
        // Counted through the signal, because the timer has already closed the dialog by the time
        // a row's effect is checked.
        QObject::connect(&windows->ComSetDlg, &QDialog::finished, [this] { ++portSetupsEnded; });
        chooseModel(5);
        openLink();
        main().activateWindow();
        // Window shortcuts run only in the active window, so without this no key could work; a
        // failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    void TearDown() override
    {
        // The answers belong to the program and not to this fixture, so empty functions take them
        // out again before the next test.
        Dialogs::setSaveFileAnswer({});
        Dialogs::setOpenFileAnswer({});
        Dialogs::setPrinterAnswer({});
        ProgramOnSimulator::TearDown();
    }

    // A key may have shown another window (the image viewer); the user comes back to the main
    // window before the next key.
    void reactivateMainWindow()
    {
        // Only visible tool windows other than the main window are closed; a window of another
        // type stays as it is.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &main() && window->isVisible() && window->isWindow() &&
                window->windowType() == Qt::Tool)
                window->close();
        }
        main().activateWindow();
        QTest::qWaitForWindowActive(&main());
    }

    // A missing action ends this helper at once, so the rows after it are not pressed, while the
    // calling test goes on with the failure recorded.
    void pressEach(const std::vector<Shortcut> &table)
    {
        for (const Shortcut &row : table) {
            SCOPED_TRACE(row.action);
            auto *action = main().findChild<QAction *>(QLatin1String(row.action));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->shortcut(), row.key);
            // A new spy for each row makes the expected count 1 for every press. A key claimed by
            // two actions leaves it at 0, and a handler reached twice gives 2.
            QSignalSpy runs(action, &QAction::triggered);
            QWidget *focus = QApplication::focusWidget();
            // Without a focused widget the key goes to the main window itself.
            QTest::keySequence(focus ? focus : &main(), row.key);
            EXPECT_EQ(runs.count(), 1);
            reactivateMainWindow();
            if (row.effect) {
                // Waits for the effect instead of reading it once, since some effects, such as a
                // line arriving at the simulator, come only after the event loop has run.
                EXPECT_TRUE(runUntil(row.effect, 2000));
            }
        }
    }

    int portSetupsEnded = 0;

    // Keeps the entries of the simulator's conversation that contain "> ".
    QStringList sentLines() { return conversation(sim->log()).filter("> "); }
    ConsoleScreen &screen() { return *main().findChild<ConsoleScreen *>(); }
    QComboBox &inputLine() { return *main().findChild<QComboBox *>(ConsolePageNames::InputLine); }
    AirMonitorPage &airMonitor() { return main().airMonitorPage(); }
    ChartView &chart1() { return *airMonitor().findChild<ChartView *>("Chart1"); }
    // Zooming is judged by the length of the visible range, so a range of 0 to 79 counts as 79
    // wherever it lies.
    double chart1Width()
    {
        return chart1().model().bottomAxis().range.max - chart1().model().bottomAxis().range.min;
    }
};

TEST_F(ShortcutTest, EveryKeyOfTheConsolePageRunsItsItemOnce)
{
    inputLine().setFocus();
    // Opening the link may already have sent lines, so F9 is measured against this count: with 6
    // lines before, exactly 7 are expected after it.
    const qsizetype linesBefore = sentLines().size();
    // Selecting comes before copying, which needs the selection, and clearing the screen comes
    // after both, as it removes the text they work on.
    pressEach({
        {ConsolePageNames::SendItem, QKeySequence(Qt::Key_F9),
         [&] { return sentLines().size() == linesBefore + 1; }},
        {ConsolePageNames::SelectAllItem, QKeySequence(Qt::Key_F3),
         [&] { return screen().textCursor().hasSelection(); }},
        {ConsolePageNames::CopyItem, QKeySequence(Qt::Key_F4),
         [&] {
             // The check for an empty clipboard is needed because an empty clipboard would
             // otherwise equal an empty selection and pass.
             return !QApplication::clipboard()->text().isEmpty() &&
                    QApplication::clipboard()->text() ==
                        screen().textCursor().selection().toPlainText();
         }},
        {ConsolePageNames::ClearScreenItem, QKeySequence(Qt::Key_F7),
         [&] { return screen().toPlainText().isEmpty(); }},
        {ConsolePageNames::ClearInputLineItem, QKeySequence(Qt::Key_F8),
         [&] { return inputLine().currentText().isEmpty(); }},
        {ConsolePageNames::ClearHistoryItem, QKeySequence(Qt::SHIFT | Qt::Key_F8),
         [&] { return inputLine().count() == 0; }},
        {"ImageViewer1", QKeySequence(Qt::CTRL | Qt::Key_I), {}},
        {"Option1", QKeySequence(Qt::CTRL | Qt::Key_O), {}},
        {"HelpFolder1", QKeySequence(Qt::Key_F1), {}},
        {"SetCom", QKeySequence(Qt::Key_F2),
         [&] { return !top().Panel4->AbLED1->status() && portSetupsEnded == 1; }},
        {"Closet1", QKeySequence(Qt::CTRL | Qt::Key_Q), [&] { return ui.ended; }},
    });
}

TEST_F(ShortcutTest, EveryKeyOfTheAirMonitorPageRunsItsItemOnce)
{
    main().pageControl().setCurrentIndex(1);
    // The page is switched first so that the chart can take the focus. F3, F4, F7, F8 and F9
    // belong to other actions here than on the console page, so the active page decides what they
    // run.
    chart1().setFocus();
    // The reference for the three zoom keys: F11 must make the range narrower, F12 must bring back
    // exactly this width, and F10 must then go beyond it. In another order the comparisons would
    // not hold.
    const double fullWidth = chart1Width();
    const GraphPopupMenu &menu = airMonitor().menu();
    pressEach({
        {"Option1", QKeySequence(Qt::CTRL | Qt::Key_O), {}},
        {"ImageViewer1", QKeySequence(Qt::CTRL | Qt::Key_I), {}},
        {"Saveimagefile2", QKeySequence(Qt::CTRL | Qt::Key_G), {}},
        {"Copytoclipboard1", QKeySequence(Qt::CTRL | Qt::Key_C), {}},
        {"Savegraphdata2", QKeySequence(Qt::CTRL | Qt::Key_S), {}},
        {"Loadgraphdata2", QKeySequence(Qt::CTRL | Qt::Key_L), {}},
        {"Printgraph2", QKeySequence(Qt::CTRL | Qt::Key_P), {}},
        {"Zoom2", QKeySequence(Qt::Key_F11), [&] { return chart1Width() < fullWidth; }},
        {"Zoom1", QKeySequence(Qt::Key_F12), [&] { return chart1Width() == fullWidth; }},
        {"Zoomout1", QKeySequence(Qt::Key_F10), [&] { return chart1Width() > fullWidth; }},
        {"N3D1", QKeySequence(Qt::Key_F3), [&] { return chart1().model().is3D(); }},
        {"Normal1", QKeySequence(Qt::Key_F4), [&] { return !chart1().model().is3D(); }},
        {"Point1", QKeySequence(Qt::Key_F6),
         [&] {
             // Looks at both sides of the choice: the other menu item must lose its check mark and
             // the bar itself must change its style. F6 comes before F5, so each of the two keys
             // is tested.
             return !menu.LED1->isChecked() &&
                    airMonitor().findChild<LedBar *>(AirMonitorNames::FreqProgress)->style() ==
                        LedBar::Style::Point;
         }},
        {"LED1", QKeySequence(Qt::Key_F5),
         [&] {
             return !menu.Point1->isChecked() &&
                    airMonitor().findChild<LedBar *>(AirMonitorNames::FreqProgress)->style() ==
                        LedBar::Style::Led;
         }},
        {"Centerline1", QKeySequence(Qt::Key_F7), [&] { return !menu.Centerline1->isChecked(); }},
        {"Analizeline1", QKeySequence(Qt::Key_F8), [&] { return !menu.Analizeline1->isChecked(); }},
        {"HelpFolder1", QKeySequence(Qt::Key_F1), {}},
    });

    // One step belongs to the time-domain sub-page.
    airMonitor().PageControl2()->setCurrentIndex(1);
    // Keys are sent to the focused widget, so the focus has to move to the sub-page under test.
    airMonitor().findChild<ChartView *>("Chart2")->setFocus();
    pressEach({
        {"OneShot1", QKeySequence(Qt::Key_F9), {}},
        {"Closet1", QKeySequence(Qt::CTRL | Qt::Key_Q), [&] { return ui.ended; }},
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before the first widget and outlast all tests. Built
    // first, it also takes Qt's own arguments out of argv before GoogleTest reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
