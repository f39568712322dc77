#pragma once

#include "boards/forms/In8BoardForm.h"
#include "boards/forms/Out8BoardForm.h"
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
    TOut8BoardForm Out8BoardForm;
    TIn8BoardForm In8BoardForm;

private:
    void connectBoardWindows();
};
