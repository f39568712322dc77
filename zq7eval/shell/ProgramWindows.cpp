#include "shell/ProgramWindows.h"

#include "link/PortController.h"
#include "shell/TopPanel.h"

#include <QComboBox>

ProgramWindows::ProgramWindows(const QString &programFilePath)
    : MainForm(programFilePath), Caution1Form(&MainForm, MainForm.settings().Destination)
{
    QObject::connect(&Caution1Form, &TCaution1Form::acknowledged, &MainForm,
                     [this] { MainForm.topPanel().ComboBox5->setEnabled(true); });
    MainForm.portController().setCautionWindow([this] { Caution1Form.show(); });
}

void ProgramWindows::show()
{
    MainForm.show();
    Caution1Form.show();
}
