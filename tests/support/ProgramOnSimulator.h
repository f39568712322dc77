#pragma once

#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SimulatorSupport.h"
#include "shell/PageControl.h"
#include "shell/PortGroup.h"
#include "shell/ProgramWindows.h"
#include "shell/TopPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The whole program on a real pseudo-terminal with the simulator as the module, past the caution
// window. A test class sets moduleChannel / moduleEi in its constructor to start the module on
// other values, and extraSettings to add sections to the settings file.
class ProgramOnSimulator : public testing::Test
{
protected:
    void SetUp() override
    {
        sim = startSimulator(dir);
        ASSERT_TRUE(sim);
        zq7sim::ModuleState state;
        state.channel = moduleChannel;
        state.ei = moduleEi;
        sim->setModuleState(state);
        ASSERT_TRUE(dir.prepareForPort(sim->linkPath(), QString::fromUtf8(extraSettings)));

        windows = std::make_unique<ProgramWindows>(dir.programPath());
        windows->show();
        QTest::mouseClick(windows->Caution1Form.findChild<QPushButton *>("BitBtn1"),
                          Qt::LeftButton);
    }

    TMainForm &main() { return windows->MainForm; }
    TopPanel &top() { return main().topPanel(); }
    PortGroup &ports() { return *top().Panel4; }
    ModuleLink &link() { return main().link(); }

    void chooseModel(int position)
    {
        top().ComboBox5->setCurrentIndex(position);
        main().ComboBox5Change(position);
    }

    // Opens the port with the port button and waits until the opening sequence has been
    // answered and the module's channel and EI captured.
    void openLink()
    {
        QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return link().capture().eiCaptured(); }));
    }

    int moduleChannel = 0x0A;
    int moduleEi = 0x05;
    QByteArray extraSettings;
    RecordingUi ui;
    ProgramFolder dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    std::unique_ptr<ProgramWindows> windows;
};
