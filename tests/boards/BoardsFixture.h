#pragma once

#include "ProgramOnSimulator.h"
#include "boards/forms/BoardNames.h"
#include "boards/forms/BoardSetupGroup.h"
#include "boards/forms/In8BoardForm.h"
#include "boards/forms/Out8BoardForm.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "widgets/NumberField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The whole program on the simulator with the port open and the opening sequence done; the
// main window's communication ID is 12345678 (0x614E in frames), and the simulator's input
// board has that ID and the contacts A5.
class BoardsFixture : public ProgramOnSimulator
{
protected:
    static constexpr int MainId = 12345678;
    static constexpr std::uint16_t BoardId = 0x614E;

    BoardsFixture() { extraSettings = "[Module]\r\nUserIDCheckCode=A5C3\r\n"; }

    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(0);
        openLink();
        waitForQueueEmpty();
        sim->setInputBoard({BoardId, 0xA5, false, std::chrono::milliseconds(0)});
        sim->setOutputBoardId(BoardId);
        typeId(setupIdField(), MainId);
        sim->clearLog();
    }

    ConsolePage &console() { return main().consolePage(); }
    BoardSetupGroup &setupGroup() { return main().boardSetupGroup(); }
    TIn8BoardForm &inWindow() { return *windows->In8BoardForm; }
    TOut8BoardForm &outWindow() { return *windows->Out8BoardForm; }
    NumberField *setupIdField() { return named<NumberField>(setupGroup(), BoardNames::IdField); }

    template <typename T = QPushButton> static T *named(const QObject &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(const QObject &parent, const char *name)
    {
        QTest::mouseClick(named(parent, name), Qt::LeftButton);
    }
    // Replaces the field's text by typing, as the user does.
    static void typeId(NumberField *field, int id)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(id));
    }
    // Opens a board window with its button on the console page.
    void openWindow(const char *buttonName, QWidget &window)
    {
        click(console(), buttonName);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void waitForQueueEmpty()
    {
        ASSERT_TRUE(runUntil([&] { return link().TxCount() == 0 && link().TxReady(); }));
    }
    // Waits until the module has taken exactly `bytes` since the log was cleared.
    void expectWire(const QByteArray &bytes)
    {
        EXPECT_TRUE(runUntil([&] { return sim->received() == bytes; }))
            << "wire: " << sim->received().toHex(' ').toStdString()
            << "\nwanted: " << bytes.toHex(' ').toStdString();
    }
};
