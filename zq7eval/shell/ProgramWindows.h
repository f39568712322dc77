#pragma once

#include "boards/forms/In8BoardForm.h"
#include "boards/forms/Out8BoardForm.h"
#include "link/Caution2.h"
#include "link/IPSetting1.h"
#include "link/ServerConnection.h"
#include "shell/Caution1.h"
#include "shell/MainForm.h"

// Every window of the program, created at start-up in the program's fixed order (the main
// window first, so its settings are read before any other window exists) and kept until the end.
class ProgramWindows
{
public:
    explicit ProgramWindows(const QString &programFilePath);

    // The main window is shown when the event loop starts, with the caution window over it.
    void show();

    TMainForm MainForm;
    TCaution1Form Caution1Form;
    // Before the address dialog, which shows it; it reads no settings, so the order of the
    // settings file's readers stays the program's.
    TCaution2Form Caution2Form;
    TIPSettingForm1 IPSettingForm1;
    TOut8BoardForm Out8BoardForm;
    TIn8BoardForm In8BoardForm;

private:
    void createAddressDialog();
    void connectBoardWindows();

    ServerConnection m_serverConnection;
};
