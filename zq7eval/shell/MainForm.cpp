/*
 * Builds the fixed-size main window and ties its top panel, two tab pages, menu and status bar to
 * the module link. The constructor creates the port controller, then the widgets, then applies the
 * settings, and connects the handlers last. After that a model choice passes through m_plan to the
 * Air monitor's charts, and a tab change resizes the window, switches the link's monitor mode and
 * queues commands. m_pageLeft remembers the page shown before, so that leaving the Air monitor can
 * give back the channel and EI read on entry.
 */
#include "shell/MainForm.h"

#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "boards/forms/BoardSetupGroup.h"
#include "console/ConsolePage.h"
#include "link/PortController.h"
#include "module/CommandSet.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "platform/Ui.h"
#include "shell/Cursors.h"
#include "shell/MainMenu.h"
#include "shell/StatusPanels.h"
#include "shell/TopPanel.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"
#include "widgets/RunningTimeCounter.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These indexes must match the order of the addTab calls in buildWindow.
constexpr int ConsolePageIndex = 0;
constexpr int AirMonitorPageIndex = 1;
constexpr int hintDisplayMs = 5000;

} // namespace

TMainForm::TMainForm(const QString &programFilePath, QWidget *parent)
    : QMainWindow(parent), m_paths(ProgramPaths::forProgram(programFilePath))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(InitialCaption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // These limits hold only until FormCreate calls applyLayout, whose setFixedSize replaces both.
    setMinimumSize(408, 650);
    setMaximumSize(1024, 736);
    move(0, 0);
    // No method of this class enables the window again; that is left to the caution window shown
    // over it.
    setEnabled(false);
    // Must exist before buildWindow, which hands its link to the console page and the board setup
    // group.
    m_ports = new PortController(this);
    buildWindow();
    FormCreate();
    // Connected last, so signals sent while the window is being built and filled do not reach the
    // handlers.
    connectHandlers();
}

TMainForm::~TMainForm()
{
    // Runs in the destructor body, while the child widgets handed to the controller by attach
    // still exist; Qt deletes the children afterwards.
    m_ports->FormDestroy();
}

void TMainForm::buildWindow()
{
    m_menu = new MainMenu(menuBar());
    m_top = new TopPanel;

    m_pageControl = new QTabWidget;
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_consolePage = new ConsolePage(m_ports->link());
    // Both callbacks look up their values when called. The settings are not read until FormCreate,
    // so passing UserIDCheckCode by value here would fix it too early.
    m_boardSetup = new BoardSetupGroup(
        m_ports->link(), [this] { return m_settings.UserIDCheckCode; },
        [this](const QString &line) { m_consolePage->inputLine().setEditText(line); });
    m_consolePage->placeBoardSetupGroup(m_boardSetup);
    m_airMonitorPage = new AirMonitorPage;
    m_graphInfo =
        new GraphInfoPanel(*m_airMonitorPage, [this] { return m_top->ComboBox5->currentText(); });
    m_graphInfo->hide();
    m_top->addRightHandWidget(m_graphInfo);
    // The doubled ampersand shows as a single one; a lone ampersand would mark a shortcut key.
    m_pageControl->addTab(m_consolePage, QStringLiteral("ｺﾝﾄﾛｰﾙ&&ﾃｽﾄ  "));
    m_pageControl->addTab(m_airMonitorPage, QStringLiteral(" ｴｱｰﾓﾆﾀ  "));
    // Stays hidden after construction; the port controller receives this pointer in
    // connectHandlers. While it is hidden, currentPopupMenu gives the console's menu.
    m_pageControl->hide();

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_top);
    layout->addWidget(m_pageControl, 1);
    layout->addStretch(0);
    m_statusBar = new StatusPanels;
    m_statusBar->setText(4, QStringLiteral("Varodyne , INC.   "));
    layout->addWidget(m_statusBar);
    setCentralWidget(central);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QString TMainForm::statusText(int panel) const
{
    return m_statusBar->text(panel);
}

void TMainForm::setStatusText(int panel, const QString &text)
{
    m_statusBar->setText(panel, text);
}

void TMainForm::FormCreate()
{
    applyLayout(ConsoleWidth);
    assignCursors();
    m_ports->loadPortSettings(m_paths.SettingsPath);
    m_top->AbLED1->setStatus(false);
    m_top->VrPowerButton5->setActive(false);
    m_top->VrPowerButton6->setActive(false);
    m_top->VrPowerButton7->setActive(false);
    m_airMonitorPage->initialiseCharts();
    // Fills m_settings, so it must come before the colours, CPU power, icon and model list that
    // are taken from it.
    readSettings();
    m_consolePage->setColours(m_settings.consoleColours.Font, m_settings.consoleColours.Back);
    m_airMonitorPage->setColor(m_settings.graphColours);
    m_ports->link().setCpuPower(m_settings.CPUpower);
    loadIcon();
    fillModelSelector();
    m_graphInfo->setDateNow();
    m_top->AbOpHourCounter1->reset();
    // Reaches only the widgets that exist by now; one created later keeps Qt's own tooltip
    // duration.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!w->toolTip().isEmpty())
            w->setToolTipDuration(hintDisplayMs);
    }
    // Set by hand because PageControl1Change is not connected yet and has recorded no page.
    m_pageLeft = ConsolePageIndex;
}

void TMainForm::assignCursors()
{
    Cursors::load();
    // Called directly to set the first cursor, since the lamp's signal is not connected yet. It
    // needs the cursors loaded just above.
    AbLED1StatusChanged(m_top->AbLED1->status());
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
        // Assigned before the file is written back, so the values read are already in place if
        // writing fails.
        m_settings = MainSettings::read(ini);
        QGuiApplication::setApplicationDisplayName(m_settings.AppTitle);
        ini.updateFile();
    });
}

void TMainForm::loadIcon()
{
    // The parts are joined without a separator, so ExeDir has to end with one: "C:/zq7/" and
    // "app.ico" give "C:/zq7/app.ico".
    const QString iconPath = m_paths.ExeDir + m_settings.AppIcon;
    const QPixmap picture(iconPath);
    if (picture.isNull()) {
        Ui::showError(QStringLiteral("アイコンファイル \"%1\" を読み込めません。").arg(iconPath));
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
    selector->setPlaceholderText(ModelPrompt);
    m_plan.CurrentModel.GWidth = 100;
    selector->addItems(m_plan.SetModelList(m_settings.Destination));
    // Index -1 means that no model is current, which lets the selector show its prompt until one
    // is chosen.
    selector->setCurrentIndex(-1);
}

void TMainForm::connectHandlers()
{
    m_ports->attach({this,
                     &m_plan,
                     m_top->ComboBox5,
                     m_top->AbLED1,
                     m_top->VrDemoButton3,
                     m_top->VrDemoButton2,
                     m_top->VrPowerButton5,
                     m_top->VrPowerButton6,
                     m_top->VrPowerButton7,
                     m_top->VrPowerButton1,
                     m_pageControl,
                     m_consolePage,
                     m_menu->SetCom,
                     [this](int panel, const QString &text) { setStatusText(panel, text); },
                     {},
                     {}});
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // sets the index must load the model itself, as AbColBitBtn11Click does.
    connect(m_top->ComboBox5, &QComboBox::activated, this, &TMainForm::ComboBox5Change);
    connect(m_top->AbColBitBtn11, &QPushButton::clicked, this, &TMainForm::AbColBitBtn11Click);
    connect(m_top->AbLED1, &Lamp::statusChanged, this, &TMainForm::AbLED1StatusChanged);
    connect(m_top->AbOpHourCounter1, &RunningTimeCounter::clicked, this,
            &TMainForm::AbOpHourCounter1Click);
    connect(m_pageControl, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
    connect(m_menu->Closet1, &QAction::triggered, this, &TMainForm::Closet1Click);
    connect(m_menu->HelpFolder1, &QAction::triggered, this, &TMainForm::HelpFolder1Click);
    // The position arrives in window coordinates, while popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QMenu *menu = currentPopupMenu())
            menu->popup(mapToGlobal(pos));
    });
}

void TMainForm::applyLayout(int width)
{
    // Sets the minimum and maximum size together, so the user cannot resize the window and only
    // the width changes between pages.
    setFixedSize(width, ConsoleHeight);
}

void TMainForm::ComboBox5Change(int position)
{
    // A position that cannot be loaded leaves the charts, buttons and caption as they were.
    if (!m_plan.LoadModel(position))
        return;
    m_airMonitorPage->SetupFreqChart(m_plan);
    m_airMonitorPage->SetupTimeChart(m_plan);
    m_top->VrDemoButton3->setEnabled(true);
    m_top->VrDemoButton2->setEnabled(true);
    const QString name = m_top->ComboBox5->itemText(position);
    m_plan.LinkKind = CHPlan::linkKindOf(name);
    // With FormCaption "Eval" and the item "M1" the caption becomes "Eval for M1", followed by the
    // TCP/IP note when the name maps to that kind of link.
    QString caption = m_settings.FormCaption + QStringLiteral(" for ") + name;
    if (m_plan.LinkKind == LinkKindTcp)
        caption += QStringLiteral(" ( Uses TCP/IP )");
    setWindowTitle(caption);
}

void TMainForm::AbColBitBtn11Click()
{
    m_top->AbColBitBtn11->setStatus(false);
    m_top->ComboBox5->setCurrentIndex(m_plan.FirstModelPos);
    // Setting the index above does not run ComboBox5Change, so the plan is loaded and the charts
    // are set up here.
    if (m_plan.LoadModel(m_plan.FirstModelPos)) {
        m_airMonitorPage->SetupFreqChart(m_plan);
        m_airMonitorPage->SetupTimeChart(m_plan);
    }
    m_top->AbColBitBtn11->setEnabled(false);
}

void TMainForm::PageControl1Change(int index)
{
    const bool airMonitor = index == AirMonitorPageIndex;
    ModuleLink &link = m_ports->link();
    // Data still pending for the page being left is dropped before the new page sets its own mode.
    link.setPendingData(PendingData::PendingNone);
    // These controls are switched off for either page first; the branches below then turn on those
    // that belong to the page entered.
    m_menu->SetCom->setEnabled(false);
    setGraphMenuItemsEnabled(false);
    m_top->Panel4->setEnabled(false);
    m_top->Panel7->setEnabled(false);
    m_graphInfo->setVisible(airMonitor);
    if (airMonitor) {
        enterAirMonitor();
    } else {
        applyLayout(ConsoleWidth);
        m_top->Panel4->setEnabled(true);
        m_top->Panel7->setEnabled(true);
        m_menu->SetCom->setEnabled(true);
        link.setMonitorMode(MonitorMode::MonitorOff);
    }
    // Comes after the branch above has turned monitoring off, so the saved settings are queued
    // once measuring has been told to stop.
    if (m_pageLeft == AirMonitorPageIndex && !airMonitor)
        giveBackModuleSettings();
    // Updated last, because the signal carries only the new index and the test above needs the old
    // one.
    m_pageLeft = index;
}

// The module's own channel and EI are read before the Air monitor retunes it, and all EIs are
// listened to while it measures.
void TMainForm::enterAirMonitor()
{
    ModuleLink &link = m_ports->link();
    applyLayout(AirMonitorWidth);
    setGraphMenuItemsEnabled(true);
    // Armed before the queries are queued, so that the capture is ready when their answers arrive.
    link.armCapture();
    link.queueInWireOrder({CommandSet::channelQuery(), CommandSet::eiQuery(), CommandSet::eiAll()});
    // The monitor mode follows the inner page that is showing, and only that page's threshold is
    // reset.
    if (m_airMonitorPage->freqPageShown()) {
        link.setMonitorMode(MonitorMode::MonitorFreq);
        m_airMonitorPage->setFreqThreshold(-100);
    } else {
        link.setMonitorMode(MonitorMode::MonitorTime);
        m_airMonitorPage->setTimeThreshold(-100);
    }
}

// Only values actually read from the module are given back: a module that never answered keeps
// its own settings instead of being set to channel 0 and EI 0.
void TMainForm::giveBackModuleSettings()
{
    ModuleLink &link = m_ports->link();
    const SettingsCapture &capture = link.capture();
    // Each value is tested on its own: if only the channel was answered, one command is queued and
    // the EI is left alone.
    QStringList lines;
    if (capture.channelCaptured())
        lines << CommandSet::setChannel(capture.SavedChannel());
    if (capture.eiCaptured())
        lines << CommandSet::setEi(capture.SavedEI());
    link.queueInWireOrder(lines);
}

void TMainForm::setGraphMenuItemsEnabled(bool enabled)
{
    const GraphPopupMenu &menu = m_airMonitorPage->menu();
    for (QAction *item :
         {menu.Savegraphdata2, menu.Loadgraphdata2, menu.Printgraph2, menu.Saveimagefile2})
        item->setEnabled(enabled);
}

QMenu *TMainForm::currentPopupMenu() const
{
    // The index alone is not enough, since a hidden page control still has a current page.
    return m_pageControl->isVisible() && m_pageControl->currentIndex() == AirMonitorPageIndex
               ? m_airMonitorPage->PopupMenu1()
               : m_consolePage->PopupMenu2();
}

void TMainForm::AbLED1StatusChanged(bool on)
{
    // A lit lamp selects cursor slot 1 and an unlit one slot 4, for VrDemoButton3 and not for the
    // lamp itself.
    m_top->VrDemoButton3->setCursor(Cursors::slot(on ? 1 : 4));
}

void TMainForm::AbOpHourCounter1Click()
{
    m_top->AbOpHourCounter1->reset();
}

void TMainForm::Closet1Click()
{
    Ui::endApplication(0);
}

// The shell's answer is not checked: a missing folder shows nothing of the program's own.
void TMainForm::HelpFolder1Click()
{
    Shell::openFolder(m_paths.ExeDir + QStringLiteral("Help"));
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The controller is told before the close is accepted, and the close is not refused here.
    // FormDestroy follows separately, when the window is destroyed.
    m_ports->FormClose();
    event->accept();
}
