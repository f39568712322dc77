#pragma once

#include "ProgramFolder.h"
#include "SimulatorSupport.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdio>
#include <memory>

// The whole program against the simulator for a benchmark run: the caution window acknowledged,
// a model chosen (the first unless told), the port opened with the port button and the opening
// sequence answered.
class BenchProgram
{
public:
    // False, with the reason on standard error, when the program could not be brought up.
    bool start(const zq7sim::Options &options = {}, int modelPosition = 0)
    {
        sim = startSimulator(dir, options);
        if (!sim || !dir.prepareForPort(sim->linkPath())) {
            std::fprintf(stderr, "cannot set up the simulator or the program folder\n");
            return false;
        }
        windows = std::make_unique<ProgramWindows>(dir.programPath());
        windows->show();
        windows->Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton)->click();
        TopPanel &top = windows->MainForm.topPanel();
        top.ComboBox5->setCurrentIndex(modelPosition);
        windows->MainForm.ComboBox5Change(modelPosition);
        portButton()->click();
        if (!runUntil([&] { return link().capture().eiCaptured(); })) {
            std::fprintf(stderr, "the opening sequence was not answered\n");
            return false;
        }
        return true;
    }

    ModuleLink &link() { return windows->session.link(); }
    QPushButton *portButton() { return windows->MainForm.topPanel().Panel4->VrDemoButton3; }

    ProgramFolder dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    std::unique_ptr<ProgramWindows> windows;
};
