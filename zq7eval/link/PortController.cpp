/*
 * Joins the serial port, the module link and the main window's controls: the port button opens or
 * closes the link, and the lamps, tabs and buttons follow it. Opening runs in a fixed order, each
 * step able to stop it: the server connection for a LAN kit, the port itself, then the module's
 * DSR line; only after that is the link started and the window switched over. Later changes arrive
 * as signals from the port and the link. attach must hand over the controls before a handler that
 * uses them can run.
 */
#include "link/PortController.h"

#include "link/ServerConnection.h"
#include "module/CHPlan.h"
#include "platform/Ui.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int ConsolePageIndex = 0;
constexpr int AirMonitorPageIndex = 1;
constexpr int SettingsCustomRate = 9600;

// Controls of control group 1, some of them on pages built elsewhere.
const char *const GroupOneControls[] = {"AbColBitBtn15", "AbColBitBtn1", "VrPowerButton1",
                                        "SpeedButton1",  "AbVSlider1",   "AbVSlider3"};

} // namespace

PortController::PortController(QObject *parent) : QObject(parent)
{
    connect(&m_port, &SerialPort::ctsChanged, this, &PortController::ComPort1CTSChange);
    connect(&m_port, &SerialPort::dsrChanged, this, &PortController::ComPort1DSRChange);
    connect(&m_port, &SerialPort::lineErrors, this, &PortController::ComPort1Error);
    connect(&m_link, &ModuleLink::linkModeChanged, this, &PortController::onLinkModeChanged);
    connect(&m_link, &ModuleLink::beepRequested, this, [] { Ui::beep(); });
    connect(&m_link, &ModuleLink::fatalError, this, [](const QString &text) { Ui::fatal(text); });
    // The link fills status panels 1 and 2; panel 0 holds the port and rate, written by this
    // class.
    connect(&m_link, &ModuleLink::responseShown, this,
            [this](const QString &text) { setStatus(1, text); });
    connect(&m_link, &ModuleLink::valueShown, this,
            [this](const QString &text) { setStatus(2, text); });
}

void PortController::loadPortSettings(const QString &settingsPath)
{
    Ui::guarded([&] { m_port.settings().load(settingsPath); });
}

void PortController::attach(const PortView &view)
{
    // Taken out before the assignment overwrites m_view, so a caution handler set earlier survives
    // when the new view brings none.
    auto showCaution = std::move(m_view.showCaution);
    m_view = view;
    if (!m_view.showCaution)
        m_view.showCaution = std::move(showCaution);
    connect(m_view.VrDemoButton3, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { VrDemoButton3Click(); }); });
    connect(m_view.VrDemoButton2, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { VrDemoButton2Click(); }); });
    connect(m_view.VrPowerButton1, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { VrPowerButton1Click(); }); });
    if (m_view.SetCom)
        connect(m_view.SetCom, &QAction::triggered, this,
                [this] { Ui::guarded([this] { VrDemoButton2Click(); }); });
    showPortButtonCaption();
    // The command-mode button belongs to control group 1, so openPort enables it again once the
    // link is up.
    m_view.VrPowerButton1->setEnabled(false);
}

// A port given as a full device path shows its device name; the path stays in the hint.
QString PortController::portButtonCaption() const
{
    const QString &port = m_port.settings().port;
    // "/dev/ttyUSB0" gives "ttyUSB0"; a name without a slash is kept whole.
    return port.section(QLatin1Char('/'), -1) + QStringLiteral(" ﾎﾟｰﾄ");
}

void PortController::showPortButtonCaption()
{
    m_view.VrDemoButton3->setText(portButtonCaption());
    m_view.VrDemoButton3->setToolTip(m_port.settings().port);
}

void PortController::setStatus(int panel, const QString &text)
{
    if (m_view.setStatusText)
        m_view.setStatusText(panel, text);
}

void PortController::VrDemoButton3Click()
{
    // Without a chosen model there is no position to remember and no link kind to go by, so the
    // click ends here.
    if (m_view.ComboBox5->currentIndex() < 0) {
        if (m_view.showCaution)
            m_view.showCaution();
        return;
    }
    // The start switch is turned off before the link changes either way; a window without it is
    // passed over.
    if (auto *start = m_view.window->findChild<SwitchButton *>(QStringLiteral("AbColBitBtn15")))
        start->setStatus(false);
    if (m_port.isOpen())
        closePort();
    else
        openPort();
}

bool PortController::tryOpen()
{
    try {
        m_port.open();
        // The wait gives the module's lines time to settle before DSR is read below; events are
        // handled meanwhile, but the idle pump does not run.
        m_link.WaitTime(OpenSettleMs);
    } catch (const std::exception &) {
        Ui::warn(OpenFailed);
        return false;
    }
    // The port did open, so unlike the failure above this path has to close it again before giving
    // up.
    if (!m_port.dsr()) {
        Ui::warn(DsrOff);
        m_port.close();
        return false;
    }
    return true;
}

// A LAN kit's control line goes through the serial server, which must be connected first.
bool PortController::connectServer()
{
    const bool lanKit = m_view.plan->LinkKind == LinkKindTcp;
    // A LAN kit without a server object is refused just like one whose server does not open; other
    // kits go on without any connection.
    if (lanKit && !(m_server && m_server->open()))
        return false;
    if (m_server)
        m_server->closeNotice();
    m_link.useTcpControlLine(lanKit);
    return true;
}

void PortController::openPort()
{
    if (!connectServer() || !tryOpen())
        return;
    const CurrentModelValues &model = m_view.plan->CurrentModel;
    // Remembered so that closePort can put the selection back; the box is locked below while the
    // link is open.
    m_view.plan->FirstModelPos = m_view.ComboBox5->currentIndex();
    m_view.VrPowerButton7->setActive(false);
    m_view.AbLED1->setStatus(true);
    m_view.PageControl1->show();
    m_view.PageControl1->setCurrentIndex(ConsolePageIndex);
    // Called only after the port has opened and DSR was found on, since it arms the capture and
    // queues the opening lines to the module.
    m_link.linkOpened(model.flgSGcommand);
    m_view.VrPowerButton1->setActive(true);
    EnableControlGroup(3, true);
    showAirMonitorTab(model.hasAirMonitor());
    setStatus(0, QStringLiteral("Port: %1 / Rate: %2 bps")
                     .arg(m_port.settings().port, m_port.settings().baudRate));
    m_view.ComboBox5->setEnabled(false);
    EnableControlGroup(1, true);
    emit linkOpenChanged(true);
}

void PortController::closePort()
{
    m_view.ComboBox5->setCurrentIndex(m_view.plan->FirstModelPos);
    m_view.VrPowerButton7->setActive(false);
    m_link.linkClosed();
    setStatus(0, QString());
    m_view.AbLED1->setStatus(false);
    // Group 3 is left alone, so the port button stays usable for the next opening.
    EnableControlGroup(1, false);
    m_view.ComboBox5->setEnabled(true);
    m_view.PageControl1->hide();
    emit linkOpenChanged(false);
}

// Closes the port for reconfiguration without the full reset of the port button.
void PortController::VrDemoButton2Click()
{
    m_link.closeForSettings();
    m_view.VrPowerButton1->setEnabled(false);
    setStatus(0, QString());
    m_view.AbLED1->setStatus(false);
    m_view.VrPowerButton7->setActive(false);
    // Set before the setup dialog is shown, so the dialog starts from this rate whatever was there
    // before.
    m_port.settings().customBaudRate = SettingsCustomRate;
    m_view.PageControl1->hide();
    // Only a dialog that answers true frees the model box and renews the caption, as the port may
    // now be another one.
    if (m_view.showPortSetup && m_view.showPortSetup()) {
        m_view.ComboBox5->setEnabled(true);
        showPortButtonCaption();
    }
}

void PortController::VrPowerButton1Click()
{
    m_link.returnToCommandMode();
    // Group 4 is group 3 plus the SetCom action, so this also enables the menu entry, which
    // onLinkModeChanged does not touch.
    EnableControlGroup(4, true);
}

void PortController::onLinkModeChanged(LinkMode mode)
{
    // TX and BI are treated alike: the port buttons are disabled and the air monitor tab is hidden
    // until the mode is CD again.
    const bool commandMode = mode == LinkMode::CD;
    m_view.VrPowerButton1->setActive(commandMode);
    m_view.VrPowerButton7->setActive(!commandMode);
    showAirMonitorTab(commandMode && m_view.plan->CurrentModel.hasAirMonitor());
    EnableControlGroup(3, commandMode);
}

void PortController::showAirMonitorTab(bool show)
{
    m_view.PageControl1->setTabVisible(AirMonitorPageIndex, show);
}

void PortController::ComPort1CTSChange(bool on)
{
    m_view.VrPowerButton6->setActive(on);
}

// A line drop while the link is open ends the program; the close-time commands are not sent.
void PortController::ComPort1DSRChange(bool on)
{
    if (on) {
        m_view.VrPowerButton5->setActive(true);
        return;
    }
    // Before the link counts as open, as during the settling wait in tryOpen, a drop is ignored
    // and even the lamp keeps its state.
    if (!m_link.PortOpenOk())
        return;
    m_view.VrPowerButton5->setActive(false);
    Ui::fatal(LineDropped);
}

void PortController::ComPort1Error(LineErrors errors)
{
    // One beep for the whole event, however many error lines follow.
    Ui::beep();
    for (const QString &text : lineErrorTexts(errors))
        m_link.showNotice(text);
}

// Groups 3 and 4 share their buttons and differ only in SetCom; an unknown number does nothing.
void PortController::EnableControlGroup(int group, bool enabled)
{
    switch (group) {
    case 1:
        for (const char *name : GroupOneControls) {
            // Looked up by name on each call, since some of these sit on pages built elsewhere; a
            // name not found is skipped.
            if (auto *control = m_view.window->findChild<QWidget *>(QLatin1String(name)))
                control->setEnabled(enabled);
        }
        break;
    case 2:
        m_view.TabSheet4->setEnabled(enabled);
        break;
    case 3:
    case 4:
        m_view.VrDemoButton3->setEnabled(enabled);
        m_view.VrDemoButton2->setEnabled(enabled);
        if (group == 4 && m_view.SetCom)
            m_view.SetCom->setEnabled(enabled);
        break;
    default:
        break;
    }
}

void PortController::FormClose()
{
    // Needs the port still open to give the settings back, so it has to run before FormDestroy.
    m_link.restoreModuleSettings();
}

void PortController::FormDestroy()
{
    // Plain closing of both connections; nothing is sent to the module here.
    m_port.close();
    m_link.tcp().close();
}
