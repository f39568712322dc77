#pragma once

#include "airmonitor/survey/forms/SurveyWindow.h"
#include "boards/forms/In8BoardForm.h"
#include "boards/forms/Out8BoardForm.h"
#include "console/forms/ConversionForm.h"
#include "console/forms/HexKeyForm.h"
#include "link/forms/Caution2.h"
#include "link/forms/ComSetDialog.h"
#include "link/forms/IPSetting1.h"
#include "link/forms/ServerConnection.h"
#include "linktest/forms/LinkTestWindow.h"
#include "options/OptionBox.h"
#include "pictures/GraphPictures.h"
#include "pictures/ImageView1.h"
#include "platform/IniFile.h"
#include "shell/Language.h"
#include "shell/forms/Caution1.h"
#include "shell/forms/EarlyBoardReports.h"
#include "shell/forms/MainForm.h"
#include "shell/forms/OnDemand.h"
#include "shell/forms/VerBox.h"

// Every window of the program, created at start-up in the program's fixed order (the main
// window first, so its settings are read before any other window exists) and kept until the end;
// the windows whose creation has no effect but their widgets are built when first wanted. The
// tool windows have no parent widget: the main window's look-ups of its controls by name must not
// find theirs.
class ProgramWindows
{
    // First of all, so that every window is built in the chosen language.
    InstalledLanguage m_language;

public:
    explicit ProgramWindows(const QString &programFilePath);

    // The main window is shown when the event loop starts, with the caution window over it.
    void show();

    // Before every window, which are handed it, and gone after the last of them.
    Session session;
    TMainForm MainForm;
    TCaution1Form Caution1Form;
    OnDemand<TImageViewForm1> ImageViewForm1{
        [this] { return std::make_unique<TImageViewForm1>(&MainForm); }};
    GraphPictures Pictures;
    TOptionBoxForm OptionBoxForm;
    // Before the address dialog, which shows it; it reads no settings, so the order of the
    // settings file's readers stays the program's.
    TCaution2Form Caution2Form;
    TIPSettingForm1 IPSettingForm1;
    OnDemand<THexKeyForm1> HexKeyForm1{
        [this] { return std::make_unique<THexKeyForm1>(session.link()); }};
    OnDemand<TOut8BoardForm> Out8BoardForm{[this] {
        return std::make_unique<TOut8BoardForm>(session.link(), boardIdOf(MainForm),
                                                MainForm.settings().UserIDCheckCode, &MainForm);
    }};
    OnDemand<TIn8BoardForm> In8BoardForm{[this] { return buildInputBoardWindow(); }};
    // No parent widget: its ID field has the name of the board setup group's.
    OnDemand<LinkTestWindow> LinkTestForm{[this] { return buildLinkTestWindow(); }};
    TVerBoxForm VerBoxForm;
    OnDemand<TConversionForm1> ConversionForm1{[] { return std::make_unique<TConversionForm1>(); }};
    TComSetDlg ComSetDlg;
    SurveyWindow SurveyForm;

private:
    // Every settings reader of the windows' creation shares one reading of the settings file,
    // held by `startupSettings` until the last window is created.
    ProgramWindows(const QString &programFilePath, const IniFile::SharedReading &startupSettings);

    // The board windows read the communication ID of the main window's board setup group.
    static std::function<qint64()> boardIdOf(TMainForm &mainForm);
    std::unique_ptr<TIn8BoardForm> buildInputBoardWindow();
    std::unique_ptr<LinkTestWindow> buildLinkTestWindow();
    void connectLinkTestWindow();
    void createAddressDialog();
    void connectBoardWindows();
    void connectToolWindows();
    void connectPictureWindows();
    void connectOptionBox();
    void connectSurveyWindow();
    GraphPictures::Sources pictureSources();

    // The link-test window's chart saved, printed and copied as the Air monitor's charts are.
    std::unique_ptr<GraphPictures> m_linkTestPictures;
    ServerConnection m_serverConnection;
    EarlyBoardReports m_earlyBoardReports{session.link()};
};
