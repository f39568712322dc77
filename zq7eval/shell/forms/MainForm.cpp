/*
 * Builds the main window, loads the settings into it and routes events between its parts, the
 * session and the module link. Construction goes through three stages: buildWindow() creates the
 * parts, FormCreate() fills them from the settings file, and connectHandlers() joins their signals
 * to the handlers. Choosing a model loads the plan, redraws both charts and unlocks the port
 * buttons; changing the page resizes the window, switches the measurements off and puts the module
 * into the mode the page needs. Closing restores the module's settings first.
 */
#include "shell/forms/MainForm.h"

#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/ModuleSettingsLines.h"
#include "airmonitor/TimeScan.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphFileHandlers.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "airmonitor/forms/MeasurementHandlers.h"
#include "boards/forms/BoardSetupGroup.h"
#include "console/forms/ConsolePage.h"
#include "platform/IniFile.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Ui.h"
#include "shell/DeliveredTexts.h"
#include "shell/forms/Cursors.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/StatusPanels.h"
#include "shell/forms/TopPanel.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"
#include "widgets/RunningTimeCounter.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int hintDisplayMs = 5000;

} // namespace

TMainForm::TMainForm(Session &session, const QString &programFilePath, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_link(session.link()), m_plan(session.plan()),
      m_paths(ProgramPaths::forProgram(programFilePath))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(InitialCaption());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // These are starting limits only: setFixedSize() in applyLayout() replaces both the minimum
    // and the maximum.
    setMinimumSize(408, 650);
    setMaximumSize(1024, 736);
    move(0, 0);
    // The window starts locked; the caution window enables it when it is hidden.
    setEnabled(false);
    // The order of these three calls matters. FormCreate() uses the parts buildWindow() makes.
    // Handlers are connected last because FormCreate() checks menu items and switches lamps: with
    // the handlers in place, checking a language item at start-up would store the language again
    // and show its notice.
    buildWindow();
    FormCreate();
    connectHandlers();
}

// Parts are created in the order they need each other: the page control takes both pages, the top
// panel takes the page control, and the graph file handlers take the top panel's controls and the
// measurement handlers.
void TMainForm::buildWindow()
{
    m_menu = new MainMenu(menuBar());
    m_consolePage = new ConsolePage(m_link);
    // Both callbacks look their target up when called. That matters for the check code: the
    // settings are not read until FormCreate(), so a value taken here would be the empty default.
    m_boardSetup = new BoardSetupGroup(
        m_link, [this] { return m_settings.UserIDCheckCode; },
        [this](const QString &line) { m_consolePage->inputLine().setEditText(line); });
    m_consolePage->placeBoardSetupGroup(m_boardSetup);
    m_airMonitorPage = new AirMonitorPage;
    m_measurementHandlers = new MeasurementHandlers(*m_airMonitorPage, m_link, m_session.freq(),
                                                    m_session.time(), this);
    m_pageControl = new PageControl(m_consolePage, m_airMonitorPage);
    m_top = new TopPanel(m_link, m_plan, *m_pageControl);
    m_airMonitorPage->shareMenuItems(m_menu->Option1, m_menu->ImageViewer1);
    // The model name is read from the selector on demand, so the graph fields follow a later
    // choice without being told.
    m_graphInfo =
        new GraphInfoPanel(*m_airMonitorPage, [this] { return m_top->ComboBox5->currentText(); });
    // The console page comes first; PageControl1Change() shows these fields while the Air monitor
    // is current.
    m_graphInfo->hide();
    m_top->addRightHandWidget(m_graphInfo);
    m_graphFiles = new GraphFileHandlers(
        m_session.data(), m_plan, m_link, *m_airMonitorPage, *m_graphInfo, *m_measurementHandlers,
        {m_top->ComboBox5, m_top->AbColBitBtn11, m_paths.ExeDir}, this);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_top);
    layout->addWidget(m_pageControl, 1);
    layout->addStretch(0);
    m_statusBar = new StatusPanels;
    m_statusBar->setText(StatusPanel::Maker, QStringLiteral("Varodyne , INC.   "));
    layout->addWidget(m_statusBar);
    setCentralWidget(central);
    // Makes Qt emit customContextMenuRequested, which connectHandlers() answers with the popup
    // menu of the current page.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QString TMainForm::statusText(StatusPanel panel) const
{
    return m_statusBar->text(panel);
}

void TMainForm::setStatusText(StatusPanel panel, const QString &text)
{
    m_statusBar->setText(panel, text);
}

// Everything after readSettings() depends on what it read: the warning, the colours, the CPU
// power, the menu marks, the icon and the model list. The charts are initialised before setColor()
// applies the graph colours to them.
void TMainForm::FormCreate()
{
    applyLayout(ConsoleWidth);
    assignCursors();
    PortGroup &ports = *m_top->Panel4;
    ports.loadPortSettings(m_paths.SettingsPath);
    ports.AbLED1->setStatus(false);
    ports.VrPowerButton5->setActive(false);
    ports.VrPowerButton6->setActive(false);
    ports.VrPowerButton7->setActive(false);
    m_airMonitorPage->initialiseCharts();
    readSettings();
    warnOfRefusedSettings();
    setColor();
    m_link.setCpuPower(m_settings.CPUpower);
    m_menu->Reconnect1->setChecked(m_session.linkSettings().Reconnect);
    (m_language == UiLanguage::English ? m_menu->English1 : m_menu->Japanese1)->setChecked(true);
    ports.setReconnect(m_session.linkSettings().Reconnect);
    loadIcon();
    fillModelSelector();
    m_graphInfo->setDateNow();
    m_top->AbOpHourCounter1->reset();
    // Sets the hint time for the widgets that exist now; a widget with a tooltip added later keeps
    // Qt's own duration.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!w->toolTip().isEmpty())
            w->setToolTipDuration(hintDisplayMs);
    }
    // With the console as the page left, the first change to the Air monitor does not count as
    // leaving it, so no module settings are queued on that side.
    m_pageLeft = PageControl::ConsoleIndex;
}

void TMainForm::assignCursors()
{
    // Must run before the first slot() call: until then the table holds only default cursors.
    Cursors::load();
    m_top->Panel4->AbLED1StatusChanged(m_top->Panel4->AbLED1->status());
    m_pageControl->setCursor(Cursors::slot(5));
    m_airMonitorPage->PageControl2()->setCursor(Cursors::slot(5));
    // Controls that later parts of the window add get theirs as soon as they exist.
    const std::pair<const char *, int> namedCursors[] = {
        {"SpeedButton1", 2}, {"AbColBitBtn15", 3}, {"AbColBitBtn1", 3}};
    for (const auto &[name, slot] : namedCursors) {
        if (QWidget *control = findChild<QWidget *>(QLatin1String(name)))
            control->setCursor(Cursors::slot(slot));
    }
}

// Reads the main window's settings and writes the file straight back, which is what turns a
// hand-edited file into the program's own layout at every start.
void TMainForm::readSettings()
{
    Ui::guarded([this] {
        IniFile ini(m_paths.SettingsPath);
        // The three groups are read through the same IniFile before the single write-back below.
        // If reading fails before this assignment, m_settings keeps the defaults of its struct.
        m_settings = MainSettings::read(ini);
        m_session.applyLinkSettings(LinkSettings::read(ini));
        m_language = LanguageSetting::read(ini);
        // The name, not the display name: Qt's platforms append a display name to every window
        // title, and the captions must stand alone. The display name and the X class name follow
        // the name.
        QGuiApplication::setApplicationName(DeliveredTexts::shown(m_settings.AppTitle));
        ini.updateFile();
    });
}

// An empty refusedReplyTimeout means the file's value was accepted. Otherwise the message gives
// the refused text, the smallest value allowed and the time-out now in force, so it has to follow
// readSettings().
void TMainForm::warnOfRefusedSettings()
{
    if (!m_session.linkSettings().refusedReplyTimeout.isEmpty())
        Ui::warn(tr("設定ﾌｧｲﾙの [Link] ReplyTimeout=%1 は使えません。0 (無制限) か %2 以上の"
                    "値にして下さい。応答は %3 ms 待ちます。")
                     .arg(m_session.linkSettings().refusedReplyTimeout)
                     .arg(ReplyWatch::MinimumTimeoutMs)
                     .arg(m_session.linkSettings().ReplyTimeout));
}

void TMainForm::setColor()
{
    m_consolePage->setColours(m_settings.consoleColours.Font, m_settings.consoleColours.Back);
    m_airMonitorPage->setColor(m_settings.graphColours);
}

void TMainForm::loadIcon()
{
    // AppIcon is taken relative to the program's directory, and ExeDir already ends with the
    // delimiter. When the picture cannot be loaded, the error names the full path and the icon
    // stays as it was.
    const QString iconPath = m_paths.ExeDir + m_settings.AppIcon;
    const QPixmap picture(iconPath);
    if (picture.isNull()) {
        Ui::showError(tr("アイコンファイル \"%1\" を読み込めません。").arg(iconPath));
        return;
    }
    const QIcon icon(picture);
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TMainForm::fillModelSelector()
{
    QComboBox *selector = m_top->ComboBox5;
    selector->clear();
    selector->setPlaceholderText(ModelPrompt());
    m_plan.CurrentModel.GWidth = 100;
    selector->addItems(m_plan.SetModelList(m_settings.Destination));
    // Index -1 selects nothing, so the placeholder prompt is seen until the user picks a model.
    selector->setCurrentIndex(-1);
}

// Wires the window's parts together once they are filled. Some signals have several receivers:
// controlGroupEnabled goes to this window, the console page and the measurement handlers, and each
// is told which group is meant.
void TMainForm::connectHandlers()
{
    PortGroup *ports = m_top->Panel4;
    connect(ports, &PortGroup::portStatusChanged, this,
            [this](const QString &text, const QString &whole) {
                m_statusBar->setText(StatusPanel::Port, text, whole);
            });
    connect(ports, &PortGroup::controlGroupEnabled, this, &TMainForm::EnableControlGroup);
    connect(ports, &PortGroup::controlGroupEnabled, m_consolePage,
            &ConsolePage::EnableControlGroup);
    connect(ports, &PortGroup::linkOpenChanged, m_consolePage, &ConsolePage::refreshInputLength);
    connect(ports, &PortGroup::controlGroupEnabled, m_measurementHandlers,
            &MeasurementHandlers::EnableControlGroup);
    // Opening or closing the port stops the sweep.
    connect(ports, &PortGroup::portButtonPressed, &m_session.freq(), &FreqScan::stop);
    connect(ports, &PortGroup::linkOpenChanged, &m_session.freq(), &FreqScan::stop);
    connect(ports, &PortGroup::lineDropped, m_measurementHandlers,
            &MeasurementHandlers::switchBothOff);
    connect(m_menu->Reconnect1, &QAction::toggled, this, &TMainForm::Reconnect1Toggled);
    // Both language items report every change of state. Acting only on the one switched on keeps
    // the item being switched off from saving a language too.
    connect(m_menu->Japanese1, &QAction::toggled, this, [this](bool on) {
        if (on)
            languageChosen(UiLanguage::Japanese);
    });
    connect(m_menu->English1, &QAction::toggled, this, [this](bool on) {
        if (on)
            languageChosen(UiLanguage::English);
    });
    connect(m_menu->SetCom, &QAction::triggered, this,
            [ports] { Ui::guarded([ports] { ports->VrDemoButton2Click(); }); });
    connectLink();
    // `activated` is sent for a choice by the user, not for setCurrentIndex(). Code that moves the
    // selector must therefore load the model itself, as AbColBitBtn11Click() does.
    connect(m_top->ComboBox5, &QComboBox::activated, this, &TMainForm::ComboBox5Change);
    // A loaded graph file lights the reload switch without a signal; any change of its state
    // after that, by mouse, key or assistive technology, is the user's reload.
    connect(m_top->AbColBitBtn11, &SwitchButton::statusChanged, this,
            &TMainForm::AbColBitBtn11Click);
    connect(m_top->AbOpHourCounter1, &RunningTimeCounter::clicked, this,
            &TMainForm::AbOpHourCounter1Click);
    // A tab page has no "changing" event: the step before the change runs first in the change.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this](int index) {
        PageControl1Changing();
        PageControl1Change(index);
    });
    connect(m_measurementHandlers, &MeasurementHandlers::sampleNumberText, this,
            [this](const QString &text) { setStatusText(StatusPanel::SampleNumber, text); });
    connect(m_measurementHandlers, &MeasurementHandlers::consoleEnabled, m_consolePage,
            &QWidget::setEnabled);
    connect(m_menu->Closet1, &QAction::triggered, this, &TMainForm::Closet1Click);
    connect(m_menu->HelpFolder1, &QAction::triggered, this, &TMainForm::HelpFolder1Click);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QMenu *menu = currentPopupMenu())
            menu->popup(mapToGlobal(pos));
    });
}

void TMainForm::connectLink()
{
    connect(&m_link, &ModuleLink::beepRequested, this, [] { Ui::beep(); });
    // A fatal link error goes to the port group, which holds the controls of the port.
    connect(&m_link, &ModuleLink::fatalError, m_top->Panel4, &PortGroup::linkFailed);
    connect(&m_link, &ModuleLink::responseShown, this,
            [this](const QString &text) { setStatusText(StatusPanel::Response, text); });
    connect(&m_link, &ModuleLink::valueShown, this,
            [this](const QString &text) { setStatusText(StatusPanel::Value, text); });
}

// Only the group of the port buttons concerns this window, and of that group only the menu item;
// calls for other groups are ignored.
void TMainForm::EnableControlGroup(ControlGroup group, bool enabled)
{
    if (group == ControlGroup::PortButtonsAndMenu)
        m_menu->SetCom->setEnabled(enabled);
}

// Fixes the size, so the user cannot change it: 510 by 728 for the console, 1024 by 728 for the
// Air monitor.
void TMainForm::applyLayout(int width)
{
    setFixedSize(width, ConsoleHeight);
}

// Nothing changes when the plan refuses the position: charts, buttons and caption stay with the
// previous model. On success the charts are set up from the newly loaded plan, running
// measurements are switched off and the two port buttons are enabled.
void TMainForm::ComboBox5Change(int position)
{
    if (!m_plan.LoadModel(position))
        return;
    m_airMonitorPage->SetupFreqChart(m_plan);
    m_airMonitorPage->SetupTimeChart(m_plan);
    m_measurementHandlers->switchBothOff();
    m_top->Panel4->VrDemoButton3->setEnabled(true);
    m_top->Panel4->VrDemoButton2->setEnabled(true);
    const QString name = m_top->ComboBox5->itemText(position);
    // The kind of link is derived from the item's text, after LoadModel() has accepted the
    // position. It also decides the caption: with the form caption "Eval" and a model "M1" on TCP
    // the title reads "Eval for M1 ( Uses TCP/IP )", and without TCP just "Eval for M1".
    m_plan.LinkKind = CHPlan::linkKindOf(name);
    QString caption =
        DeliveredTexts::shown(m_settings.FormCaption) + QStringLiteral(" for ") + name;
    if (m_plan.LinkKind == LinkKindTcp)
        caption += QStringLiteral(" ( Uses TCP/IP )");
    setWindowTitle(caption);
}

// Returns to the model at FirstModelPos. The switch is used as a push button: it is put back to
// off at once and then disabled.
void TMainForm::AbColBitBtn11Click()
{
    {
        // statusChanged is connected to this very method, so without the blocker clearing the
        // switch would call it again.
        const QSignalBlocker blocker(m_top->AbColBitBtn11);
        m_top->AbColBitBtn11->setStatus(false);
    }
    m_top->ComboBox5->setCurrentIndex(m_plan.FirstModelPos);
    // Moving the selector does not load anything, so the plan is loaded here. The charts are
    // redrawn only on success, while the two controls below are enabled either way.
    if (m_plan.LoadModel(m_plan.FirstModelPos)) {
        m_airMonitorPage->SetupFreqChart(m_plan);
        m_airMonitorPage->SetupTimeChart(m_plan);
    }
    m_airMonitorPage->freqControls().AbColBitBtn15->setEnabled(true);
    m_airMonitorPage->timeControls().AbColBitBtn1->setEnabled(true);
    m_top->AbColBitBtn11->setEnabled(false);
}

void TMainForm::PageControl1Changing()
{
    m_measurementHandlers->switchBothOff();
}

// Locks the port group, the command-mode group and the menu items first and then unlocks what the
// new page may use. On the Air monitor the port controls therefore stay locked; on the console the
// graph items do.
void TMainForm::PageControl1Change(int index)
{
    const bool airMonitor = index == PageControl::AirMonitorIndex;
    // Pending data belongs to the page being left, so it is dropped before the new page sends
    // anything.
    m_link.setPendingData(PendingData::PendingNone);
    m_menu->SetCom->setEnabled(false);
    setGraphMenuItemsEnabled(false);
    m_top->Panel4->setEnabled(false);
    m_top->Panel7->setEnabled(false);
    m_measurementHandlers->resetSource();
    m_graphInfo->setVisible(airMonitor);
    if (airMonitor) {
        enterAirMonitor();
    } else {
        applyLayout(ConsoleWidth);
        m_top->Panel4->setEnabled(true);
        m_top->Panel7->setEnabled(true);
        m_menu->SetCom->setEnabled(true);
        m_link.setMonitorMode(MonitorMode::MonitorOff);
    }
    // Relies on m_pageLeft still holding the previous page, so it must run before the assignment
    // below. The module settings are queued only on leaving the Air monitor, after the monitor
    // mode has been set to off.
    if (m_pageLeft == PageControl::AirMonitorIndex && !airMonitor)
        m_link.queueInWireOrder(moduleSettingsLines(m_link.capture()));
    m_pageLeft = index;
}

void TMainForm::enterAirMonitor()
{
    applyLayout(AirMonitorWidth);
    setGraphMenuItemsEnabled(true);
    // The entry commands are queued before the shown sub-page is entered, so whatever that step
    // sends comes behind them.
    queueAirMonitorEntry(m_link);
    m_measurementHandlers->enterShownSubPage();
}

void TMainForm::setGraphMenuItemsEnabled(bool enabled)
{
    const GraphPopupMenu &menu = m_airMonitorPage->menu();
    for (QAction *item :
         {menu.Savegraphdata2, menu.Loadgraphdata2, menu.Printgraph2, menu.Saveimagefile2})
        item->setEnabled(enabled);
}

// Decides by the page shown at the moment of the click; the caller checks for null before opening
// the menu.
QMenu *TMainForm::currentPopupMenu() const
{
    return m_pageControl->airMonitorShown() ? m_airMonitorPage->PopupMenu1()
                                            : m_consolePage->PopupMenu2();
}

void TMainForm::AbOpHourCounter1Click()
{
    m_top->AbOpHourCounter1->reset();
}

void TMainForm::Closet1Click()
{
    Ui::endApplication(0);
}

// The Japanese help is the Help folder in the file manager; the English help is its start page,
// which links the other English pages, in the browser. When nothing opens it, the user is told
// where it is.
void TMainForm::HelpFolder1Click()
{
    const QString folder = m_paths.ExeDir + QStringLiteral("Help");
    const bool english = m_language == UiLanguage::English;
    // With ExeDir "C:/Eval/" the English choice opens "C:/Eval/Help/en/how-to-use.html" and the
    // Japanese one the folder "C:/Eval/Help". m_language is the language read at start-up, so a
    // choice made since then does not change which help opens.
    const QString help = english ? folder + QStringLiteral("/en/how-to-use.html") : folder;
    if (!(english ? Shell::openFile(help) : Shell::openFolder(help)))
        Ui::message(tr("ﾍﾙﾌﾟを開けませんでした。ﾍﾙﾌﾟは次の場所にあります。\n%1")
                        .arg(QDir::toNativeSeparators(help)));
}

// The choice is kept in the settings file at once, as the menu shows it.
void TMainForm::Reconnect1Toggled(bool on)
{
    // The session and the port group take the new choice before the file is written, so it holds
    // for the running program even when it cannot be stored.
    m_session.setReconnect(on);
    m_top->Panel4->setReconnect(on);
    Ui::guarded([this, on] { LinkSettings::storeReconnect(m_paths.SettingsPath, on); });
}

// The notice is given in the language chosen: the user who chose it can read that one.
void TMainForm::languageChosen(UiLanguage language)
{
    // The language is only stored: m_language and the texts on screen stay as they are until the
    // next start.
    Ui::guarded([this, language] { LanguageSetting::store(m_paths.SettingsPath, language); });
    // QT_TR_NOOP marks the text for translation without translating it. textIn() needs the source
    // text together with the class name, the context under which Qt files the translations.
    static const char *const saved =
        QT_TR_NOOP("言語の設定を保存しました。次にﾌﾟﾛｸﾞﾗﾑを起動した時から有効になります。");
    Ui::message(LanguageSetting::textIn(language, staticMetaObject.className(), saved));
}

// A watch still looking for a dropped line's device would open it under the restore's waits.
void TMainForm::closeEvent(QCloseEvent *event)
{
    m_top->Panel4->stopWatching();
    // The event is accepted only after this call returns, so the window is still there while the
    // module's settings are being restored.
    m_link.restoreModuleSettings();
    event->accept();
}
