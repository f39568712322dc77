#pragma once

#include "boards/forms/BoardNames.h"
#include "linktest/forms/LinkTestNames.h"
#include "linktest/forms/LinkTestWindow.h"
#include "shell/forms/MainForm.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/ProgramWindows.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

// The link test the pictures show, started as a user starts it: back on the console page, the
// menu item, then 60 polls at 200 ms to the simulator's input board (ID 12345678) with an answer
// window of 150 ms and the level before each poll. Null when the window did not come up.
inline LinkTestWindow *startPictureLinkTest(ProgramWindows &windows)
{
    QTabBar *tabs = windows.MainForm.pageControl().tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(PageControl::ConsoleIndex).center());
    windows.MainForm.mainMenu().LinkTest1->trigger();
    LinkTestWindow &window = *windows.LinkTestForm;
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    const auto field = [&](const char *name) { return window.findChild<NumberField *>(name); };
    field(BoardNames::IdField)->setValue(12345678);
    field(LinkTestNames::Interval)->setValue(200);
    field(LinkTestNames::AnswerWindow)->setValue(150);
    field(LinkTestNames::Count)->setValue(60);
    window.findChild<QCheckBox *>(LinkTestNames::MeasureLevel)->setChecked(true);
    QTest::mouseClick(window.findChild<QPushButton *>(LinkTestNames::Start), Qt::LeftButton);
    return &window;
}
