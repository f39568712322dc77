/*
 * Builds the program's windows around one session, connects them by signals, and shows the main
 * window with the caution window after it. The public constructor takes a shared reading of the
 * settings file and hands over to the private one, which creates the members in the order of their
 * declaration and then calls the connect functions. Windows held in OnDemand are dereferenced only
 * inside the handlers, so connecting them does not build them. Most handlers look up the board ID,
 * the chart or the image type at the moment of use.
 */
#include "shell/forms/ProgramWindows.h"

#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "boards/forms/BoardSetupGroup.h"
#include "console/forms/ConsolePage.h"
#include "platform/IniFile.h"
#include "platform/ui/Ui.h"
#include "shell/Settings.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/TopPanel.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// show() alone changes nothing for a window that is already open behind others; raise() and
// activateWindow() bring that one to the front and give it the keyboard.
void showModeless(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

// The temporary SharedReading lives until the delegated constructor has returned, body included,
// so it also covers the settings read by createAddressDialog().
ProgramWindows::ProgramWindows(const QString &programFilePath)
    : ProgramWindows(programFilePath,
                     IniFile::SharedReading(ProgramPaths::forProgram(programFilePath).SettingsPath))
{
}

// Members are created in the order the class declares them, whatever the order written here.
// MainForm must precede the windows that take its settings, colours and paths, and Caution2Form
// must precede IPSettingForm1 and m_serverConnection, which are handed it. Moving a declaration in
// the header can therefore pass on an object that is not yet constructed.
ProgramWindows::ProgramWindows(const QString &programFilePath, const IniFile::SharedReading &)
    : m_language(LanguageSetting::readFile(ProgramPaths::forProgram(programFilePath).SettingsPath)),
      MainForm(session, programFilePath), Caution1Form(&MainForm, MainForm.settings().Destination),
      Pictures(&MainForm, pictureSources()),
      OptionBoxForm(
          MainForm.consoleColours(), MainForm.graphColours(), [this] { MainForm.setColor(); },
          MainForm.paths().SettingsPath),
      IPSettingForm1(Caution2Form, [this](int ms) { session.link().WaitTime(ms); }),
      VerBoxForm(MainForm.paths(), programFilePath),
      ComSetDlg(session.port().settings(), MainForm.paths().SettingsPath),
      SurveyForm(session.freq(), session.data(), session.plan()),
      m_serverConnection(session.link(), IPSettingForm1, Caution2Form)
{
    // The top panel creates the model selector disabled; acknowledging the caution is what opens
    // it to the user.
    QObject::connect(&Caution1Form, &TCaution1Form::acknowledged, &MainForm,
                     [this] { MainForm.topPanel().ComboBox5->setEnabled(true); });
    QObject::connect(MainForm.topPanel().Panel4, &PortGroup::cautionWanted, &Caution1Form,
                     &QWidget::show);
    createAddressDialog();
    // The port group is built inside MainForm, before m_serverConnection exists, so it gets the
    // pointer here and not through a constructor.
    MainForm.topPanel().Panel4->setServerConnection(&m_serverConnection);
    connectBoardWindows();
    connectToolWindows();
    connectPictureWindows();
    connectOptionBox();
    connectSurveyWindow();
    connectLinkTestWindow();
}

// The returned function asks the board setup group at each call, so a window built early still
// sees an ID changed later. It holds a reference, so mainForm must outlive each copy of it.
std::function<qint64()> ProgramWindows::boardIdOf(TMainForm &mainForm)
{
    return [&mainForm] { return mainForm.boardSetupGroup().communicationId(); };
}

std::unique_ptr<TIn8BoardForm> ProgramWindows::buildInputBoardWindow()
{
    auto window = std::make_unique<TIn8BoardForm>(session.link(), boardIdOf(MainForm),
                                                  MainForm.settings().UserIDCheckCode, &MainForm);
    // m_earlyBoardReports is tied to the link from start-up, while this window exists only from
    // here on. The handover comes before the window is returned and can be shown.
    m_earlyBoardReports.handOver(*window);
    QObject::connect(window.get(), &TIn8BoardForm::linkTestWanted, &MainForm,
                     [this] { showModeless(*LinkTestForm); });
    return window;
}

std::unique_ptr<LinkTestWindow> ProgramWindows::buildLinkTestWindow()
{
    auto window = std::make_unique<LinkTestWindow>(session.link(), boardIdOf(MainForm));
    // The plain pointer stays valid after the return, because moving the unique_ptr moves the
    // ownership and not the window. m_linkTestPictures is declared after LinkTestForm, so at the
    // end it is destroyed before the window whose chart it reads.
    LinkTestWindow *shown = window.get();
    // Both chart sources are the same function here, unlike in pictureSources(), where the second
    // one depends on the page shown.
    const auto chart = [shown] { return &shown->chart(); };
    m_linkTestPictures = std::make_unique<GraphPictures>(
        shown, GraphPictures::Sources{chart, chart, [] { return QStringLiteral("LinkTest"); },
                                      [this] { return OptionBoxForm.clipBoardImageType(); }});
    GraphPictures *pictures = m_linkTestPictures.get();
    QObject::connect(shown, &LinkTestWindow::imageSaveWanted, pictures,
                     &GraphPictures::Saveimagefile2Click);
    QObject::connect(shown, &LinkTestWindow::printWanted, pictures,
                     &GraphPictures::Printgraph2Click);
    QObject::connect(shown, &LinkTestWindow::copyWanted, pictures,
                     &GraphPictures::Copytoclipboard1Click);
    return window;
}

// Leaving a main page stops a link test as it stops the measurements: the Air monitor's entry
// and its sweeps must have the link to themselves.
void ProgramWindows::connectLinkTestWindow()
{
    QObject::connect(MainForm.mainMenu().LinkTest1, &QAction::triggered, &MainForm,
                     [this] { showModeless(*LinkTestForm); });
    // built() is asked instead of dereferencing LinkTestForm, so that changing pages never creates
    // the window: if it was not wanted yet, there is no test to stop.
    QObject::connect(&MainForm.pageControl(), &QTabWidget::currentChanged, &MainForm, [this] {
        if (LinkTestWindow *window = LinkTestForm.built())
            window->test().stop();
    });
}

void ProgramWindows::connectBoardWindows()
{
    ConsolePage &console = MainForm.consolePage();
    QObject::connect(&console, &ConsolePage::inputBoardWindowWanted, &MainForm,
                     [this] { showModeless(*In8BoardForm); });
    QObject::connect(&console, &ConsolePage::outputBoardWindowWanted, &MainForm,
                     [this] { showModeless(*Out8BoardForm); });
    // Only continuous sending has anything to stop, and it needs a window that was shown.
    QObject::connect(MainForm.topPanel().Panel4, &PortGroup::linkOpenChanged, &MainForm,
                     [this](bool open) {
                         if (TOut8BoardForm *window = Out8BoardForm.built(); window && !open)
                             window->linkClosed();
                     });
}

// The dialog shows the settings file's address; the file is written back as every reader does.
void ProgramWindows::createAddressDialog()
{
    const QString path = MainForm.paths().SettingsPath;
    // Declared outside the guarded block, so that a failed reading leaves the default values and
    // the dialog still receives an address and a port.
    NetworkSettings network;
    Ui::guarded([&] {
        IniFile ini(path);
        network = NetworkSettings::read(ini);
        ini.updateFile();
    });
    // The callback runs long after this function has ended. It therefore holds its own copy of the
    // path and opens the file anew, instead of using the `ini` of the block above.
    IPSettingForm1.FormCreate(network.RemoteAddress, network.PortNumber,
                              [path](const QString &address, const QString &port) {
                                  IniFile ini(path);
                                  NetworkSettings{address, port}.write(ini);
                                  ini.updateFile();
                              });
}

void ProgramWindows::connectToolWindows()
{
    QObject::connect(&MainForm.consolePage(), &ConsolePage::binaryCodeWindowWanted, &MainForm,
                     [this] { HexKeyForm1->showCentred(); });
    QObject::connect(MainForm.topPanel().VrDemoButton1, &QPushButton::clicked, &MainForm,
                     [this] { ConversionForm1->showModal(); });
    QObject::connect(MainForm.mainMenu().Version1, &QAction::triggered, &VerBoxForm,
                     [this] { VerBoxForm.showOver(MainForm); });
    PortGroup *ports = MainForm.topPanel().Panel4;
    // open() returns at once, so the outcome arrives through finished. The port group hears of
    // each ending: true for Accepted, false when the dialog is cancelled or closed.
    QObject::connect(ports, &PortGroup::portSetupWanted, &ComSetDlg, &QDialog::open);
    QObject::connect(&ComSetDlg, &QDialog::finished, ports,
                     [ports](int result) { ports->portSetupEnded(result == QDialog::Accepted); });
}

void ProgramWindows::show()
{
    // The main window comes first, so that the caution window appears over it.
    MainForm.show();
    Caution1Form.show();
}

GraphPictures::Sources ProgramWindows::pictureSources()
{
    // This runs while Pictures is being initialised, before OptionBoxForm is constructed. The
    // functions may only be stored then, and called once all the windows exist. The first source
    // gives the Air monitor's chart whichever page is in front.
    return {[this] { return MainForm.airMonitorPage().shownChart(); },
            // The chart of the monitor mode: none while the console page is shown.
            [this] {
                return MainForm.pageControl().airMonitorShown()
                           ? MainForm.airMonitorPage().shownChart()
                           : nullptr;
            },
            [this] { return MainForm.graphInfoPanel().Edit5()->text(); },
            [this] { return OptionBoxForm.clipBoardImageType(); }};
}

void ProgramWindows::connectPictureWindows()
{
    const GraphPopupMenu &popup = MainForm.airMonitorPage().menu();
    QObject::connect(MainForm.mainMenu().ImageViewer1, &QAction::triggered, &MainForm,
                     [this] { ImageViewForm1->open(); });
    QObject::connect(popup.Saveimagefile2, &QAction::triggered, &Pictures,
                     [this] { Pictures.Saveimagefile2Click(); });
    QObject::connect(popup.Printgraph2, &QAction::triggered, &Pictures,
                     [this] { Pictures.Printgraph2Click(); });
    QObject::connect(popup.Copytoclipboard1, &QAction::triggered, &Pictures,
                     [this] { Pictures.Copytoclipboard1Click(); });
}

// "ｵﾌﾟｼｮﾝ" of the main menu, which the graph pop-up menu shares: the dialog, centred on the main
// window, without making it modal.
void ProgramWindows::connectOptionBox()
{
    QObject::connect(MainForm.mainMenu().Option1, &QAction::triggered, &OptionBoxForm, [this] {
        // Placed before it is shown, so that it does not jump, and again at each choice of the
        // menu entry, as the main window may have moved since.
        centreOnOwner(OptionBoxForm, MainForm);
        showModeless(OptionBoxForm);
    });
}

void ProgramWindows::connectSurveyWindow()
{
    AirMonitorPage &page = MainForm.airMonitorPage();
    // The signal reports only later changes, so the threshold in force at start-up is handed over
    // once by hand.
    SurveyForm.setThreshold(page.freqThreshold());
    QObject::connect(&page, &AirMonitorPage::freqThresholdChanged, &SurveyForm,
                     &SurveyWindow::setThreshold);
    QObject::connect(page.menu().Survey1, &QAction::triggered, &SurveyForm,
                     [this] { showModeless(SurveyForm); });
}
