#pragma once

#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SimulatorSupport.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

// The whole program on a real pseudo-terminal with the simulator as the module, past the caution
// window. A test class sets moduleChannel / moduleEi in its constructor to start the module on
// other values, extraSettings to add sections to the settings file, serverPort to run the
// LAN kits' serial server too, burstChannels for channels with regular bursts, and bandMhz for
// a module of another band than the 434 MHz one.
class ProgramOnSimulator : public testing::Test
{
protected:
    void SetUp() override
    {
        zq7sim::Options options;
        options.tcpPort = serverPort;
        options.burstChannels = burstChannels;
        options.bandMhz = bandMhz;
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        zq7sim::ModuleState state;
        state.channel = moduleChannel;
        state.ei = moduleEi;
        sim->setModuleState(state);
        ASSERT_TRUE(dir.prepareForPort(sim->linkPath(), QString::fromUtf8(extraSettings)));
        addSettings();

        windows = std::make_unique<ProgramWindows>(dir.programPath());
        windows->show();
        QTest::mouseClick(windows->Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton),
                          Qt::LeftButton);
    }

    TMainForm &main() { return windows->MainForm; }
    Session &session() { return windows->session; }
    TopPanel &top() { return main().topPanel(); }
    PortGroup &ports() { return *top().Panel4; }
    ModuleLink &link() { return session().link(); }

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

    // What has reached the module once a marker line queued now has arrived. Whatever the program
    // queued before goes out ahead of the marker, so a test that expects silence asserts that the
    // marker came alone instead of sleeping.
    QByteArray receivedUpToMarker()
    {
        link().markTxReady();
        link().queueInWireOrder({QStringLiteral("@CH")});
        runUntil([&] { return sim->received().endsWith("@CH\r\n"); });
        return sim->received();
    }

    // A test class adds settings to the program folder's file here; the simulator is running.
    virtual void addSettings() {}

    int moduleChannel = 0x0A;
    int moduleEi = 0x05;
    QByteArray extraSettings;
    std::optional<int> serverPort; // the serial server's port, when a test class wants it
    std::set<int> burstChannels;   // channels the simulator's noise gives regular bursts
    int bandMhz = 434;
    RecordingUi ui;
    ProgramFolder dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    std::unique_ptr<ProgramWindows> windows;
};
