#pragma once

#include "shell/forms/Caution1Names.h"

#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"

#include <QComboBox>
#include <QPushButton>

// What a user does after the start to have the port open: "O K" in the caution window, the
// first model, the port button. The windows' settings file names the port.
inline void openPortAsUser(ProgramWindows &windows)
{
    windows.show();
    windows.Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton)->click();
    TopPanel &top = windows.MainForm.topPanel();
    top.ComboBox5->setCurrentIndex(0);
    windows.MainForm.ComboBox5Change(0);
    top.Panel4->VrDemoButton3->click();
}
