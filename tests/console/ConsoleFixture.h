#pragma once

#include "RecordingUi.h"
#include "SimulatorSupport.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "link/IdleDriver.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "sim/Simulator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The console page on an open link: a real pseudo-terminal with the simulator as the module,
// the idle pump driven by the event loop, the page shown offscreen with the window active.
class ConsoleFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        sim = startSimulator(dir);
        ASSERT_TRUE(sim);
        port.settings().port = sim->linkPath();
        port.open();
        link.linkOpened(false);
        page.EnableControlGroup(ControlGroup::LinkControls, true);
        page.resize(510, 560);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        ASSERT_TRUE(runUntil([&] { return sim->sent().endsWith("*EI=01\r\n"); }));
        waitForQueueEmpty();
        clickButton(ConsolePageNames::ClearScreenButton);
        sim->clearLog();
    }

    template <typename T = QAbstractButton> T *control(const char *name)
    {
        T *found = page.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *lineEdit() { return page.inputLine().lineEdit(); }
    QString shown() { return page.screen().shownText(); }
    QString field(const char *name) { return control<QLineEdit>(name)->text(); }

    void clickButton(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&page, Qt::Key(key), modifiers);
    }

    void waitForQueueEmpty()
    {
        ASSERT_TRUE(runUntil([&] { return link.TxCount() == 0 && link.TxReady(); }));
    }
    // Waits until the module has taken exactly `bytes` since the log was cleared.
    void expectWire(const QByteArray &bytes)
    {
        EXPECT_TRUE(runUntil([&] { return sim->received() == bytes; }))
            << "wire: " << sim->received().toStdString();
    }
    // Sends `line` from the input line with the send button and waits until the module has
    // taken it.
    void send(const QString &line)
    {
        const QByteArray wire = sim->received() + line.toLatin1() + "\r\n";
        page.inputLine().setEditText(line);
        clickButton(ConsolePageNames::SendButton);
        ASSERT_TRUE(runUntil([&] { return sim->received() == wire; }));
    }
    // Waits until the screen shows `text` (output reaches it at the next refresh).
    void expectScreen(const QString &text)
    {
        EXPECT_TRUE(runUntil([&] { return shown() == text; }))
            << "screen: " << shown().left(200).toStdString()
            << "\nwanted: " << text.left(200).toStdString();
    }

    RecordingUi ui;
    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    SerialPort port;
    ModuleLink link{port};
    IdleDriver driver{link};
    ConsolePage page{link};
};
