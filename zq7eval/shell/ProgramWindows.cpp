/*
 * Builds the program's windows and joins them by callbacks and signals. The main window comes
 * first, because the others take its link, its settings or its board ID as constructor arguments.
 * The constructor then routes the caution window, the address dialog and the server connection to
 * each other, and connects the console page's requests to the board windows. show() finally puts
 * the main window up with the caution over it.
 */
#include "shell/ProgramWindows.h"

#include "boards/forms/BoardSetupGroup.h"
#include "console/ConsolePage.h"
#include "link/PortController.h"
#include "platform/IniFile.h"
#include "platform/Ui.h"
#include "shell/Settings.h"
#include "shell/TopPanel.h"

#include <QComboBox>

namespace {

// The board windows read the communication ID of the main window's board setup group.
std::function<qint64()> boardIdOf(TMainForm &mainForm)
{
    // The ID is fetched at every call, so a change made after the board windows were built is
    // picked up. The function holds a reference to the main window and must not outlive it.
    return [&mainForm] { return mainForm.boardSetupGroup().communicationId(); };
}

// Raising and activating matter when the window is already open behind another one: show() alone
// would then change nothing.
void showModeless(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// MainForm must stay declared first and Caution2Form before IPSettingForm1, since the later
// initialisers read from them.
ProgramWindows::ProgramWindows(const QString &programFilePath)
    : MainForm(programFilePath), Caution1Form(&MainForm, MainForm.settings().Destination),
      IPSettingForm1(Caution2Form,
                     [this](int ms) { MainForm.portController().link().WaitTime(ms); }),
      Out8BoardForm(MainForm.portController().link(), boardIdOf(MainForm),
                    MainForm.settings().UserIDCheckCode, &MainForm),
      In8BoardForm(MainForm.portController().link(), boardIdOf(MainForm),
                   MainForm.settings().UserIDCheckCode, &MainForm),
      m_serverConnection(MainForm.portController().link(), IPSettingForm1, Caution2Form)
{
    // TopPanel builds the model selector disabled; this signal is what makes it usable, so no
    // model can be picked before the caution has gone.
    QObject::connect(&Caution1Form, &TCaution1Form::acknowledged, &MainForm,
                     [this] { MainForm.topPanel().ComboBox5->setEnabled(true); });
    MainForm.portController().setCautionWindow([this] { Caution1Form.show(); });
    createAddressDialog();
    MainForm.portController().setServerConnection(&m_serverConnection);
    connectBoardWindows();
}

void ProgramWindows::connectBoardWindows()
{
    ConsolePage &console = MainForm.consolePage();
    QObject::connect(&console, &ConsolePage::inputBoardWindowWanted, &In8BoardForm,
                     [this] { showModeless(In8BoardForm); });
    QObject::connect(&console, &ConsolePage::outputBoardWindowWanted, &Out8BoardForm,
                     [this] { showModeless(Out8BoardForm); });
    QObject::connect(&MainForm.portController(), &PortController::linkOpenChanged, &Out8BoardForm,
                     [this](bool open) {
                         // Opening the link needs no action here; only the closing is passed on to
                         // the output board window.
                         if (!open)
                             Out8BoardForm.linkClosed();
                     });
}

// The dialog shows the settings file's address; the file is written back as every reader does.
void ProgramWindows::createAddressDialog()
{
    // The path is held by value because the save callback below copies it and runs long after this
    // function has returned.
    const QString path = MainForm.paths().SettingsPath;
    NetworkSettings network;
    // `network` starts with the struct's defaults, an empty address and port "30704", and these
    // are what the dialog gets when the read does not reach its assignment.
    Ui::guarded([&] {
        IniFile ini(path);
        network = NetworkSettings::read(ini);
        ini.updateFile();
    });
    IPSettingForm1.FormCreate(network.RemoteAddress, network.PortNumber,
                              [path](const QString &address, const QString &port) {
                                  IniFile ini(path);
                                  NetworkSettings{address, port}.write(ini);
                                  ini.updateFile();
                              });
}

void ProgramWindows::show()
{
    // The main window has to be up first: showing the caution disables it and centres the caution
    // on it.
    MainForm.show();
    Caution1Form.show();
}
