/*
 * Opens windows from the main menu while the main window sits in the top left corner of the
 * screen, and checks that each lies wholly inside the available area yet still over its owner.
 * That test drives the running program through its menu actions, once for each language setting. A
 * second, plain test calls keptInside directly with hand-picked rectangles, so the placement rule
 * is also checked without opening a window.
 */
#include "widgets/WindowPlacement.h"
#include "ProgramOnSimulator.h"
#include "shell/forms/MainMenu.h"

#include <QAction>
#include <QScreen>

#include <functional>

namespace {

// The windows that open over the middle of the main window, on the laptop screen this test runs
// with (1366 x 768, see CMakeLists.txt), in both languages.
class WindowPlacementTest : public ProgramOnSimulator, public testing::WithParamInterface<bool>
{
protected:
    // Writes the language key only for the true parameter; for false nothing is written here, and
    // that run goes by the name Japanese.
    void addSettings() override
    {
        if (GetParam())
            IniFile::writeKey(dir.settingsPath(), QStringLiteral("Application"),
                              QStringLiteral("Language"), QStringLiteral("en"));
    }
};

TEST_P(WindowPlacementTest, WindowsOverTheMainWindowAtTheLeftEdgeLieOnTheScreen)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->geometry().size(), QSize(1366, 768)) << "the test's screen configuration";
    const QRect available = screen->availableGeometry();
    // In this corner, a window larger than the main window and centred over it would reach past
    // the left or top edge unless it is moved back.
    main().move(available.topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));

    struct Case
    {
        const char *window;
        std::function<QWidget &()> open;
    };
    MainMenu &menu = main().mainMenu();
    const Case cases[] = {
        {"image viewer",
         [&]() -> QWidget & {
             menu.ImageViewer1->trigger();
             return *windows->ImageViewForm1;
         }},
        {"version box",
         [&]() -> QWidget & {
             menu.Version1->trigger();
             return windows->VerBoxForm;
         }},
        {"options",
         [&]() -> QWidget & {
             menu.Option1->trigger();
             return windows->OptionBoxForm;
         }},
    };
    for (const Case &c : cases) {
        QWidget &window = c.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.window;
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << c.window << " at " << frame.x() << "," << frame.y() << " size " << frame.width()
            << "x" << frame.height();
        // Still over the middle of its owner.
        EXPECT_TRUE(frame.contains(main().frameGeometry().center())) << c.window;
        window.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowPlacementTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "English" : "Japanese";
                         });

TEST(KeptInside, MovesAFrameTheLeastThatPutsItInsideTheArea)
{
    const QRect area(0, 0, 1366, 728);
    const struct
    {
        const char *what;
        QRect frame;
        // Expected corner after the move. A frame 625 wide at x 1000 would end at 1625, past 1366,
        // so x becomes 1366 - 625 = 741; likewise y becomes 728 - 322 = 406. A frame larger than
        // the area cannot fit, so its left and top edges win.
        QPoint topLeft;
    } cases[] = {
        {"inside", {100, 50, 625, 322}, {100, 50}},
        {"past the left edge", {-191, 100, 892, 525}, {0, 100}},
        {"past the right and bottom edges", {1000, 600, 625, 322}, {741, 406}},
        {"above the top", {20, -30, 300, 200}, {20, 0}},
        {"larger than the area", {-50, -20, 1500, 900}, {0, 0}},
    };
    for (const auto &c : cases) {
        const QRect kept = keptInside(c.frame, area);
        EXPECT_EQ(kept.topLeft(), c.topLeft) << c.what;
        EXPECT_EQ(kept.size(), c.frame.size()) << c.what;
    }
}

} // namespace
