#include "shell/forms/PortGroup.h"

#include "link/DeviceName.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "link/forms/ServerConnection.h"
#include "module/CHPlan.h"
#include "platform/ui/Ui.h"
#include "shell/forms/Cursors.h"
#include "shell/forms/PageControl.h"
#include "widgets/Lamp.h"
#include "widgets/LampButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

// The line-signal lamps show state and their hint only; a click on them does nothing.
LampButton *signalLamp(const char *name, const QString &caption)
{
    auto *lamp = new LampButton(caption);
    lamp->setObjectName(QLatin1String(name));
    lamp->setIndicatorOnly(true);
    lamp->setToolTip(PortGroup::tr("%1信号線の状態").arg(caption));
    lamp->setMinimumWidth(58);
    return lamp;
}

} // namespace

PortGroup::PortGroup(ModuleLink &link, CHPlan &plan, QComboBox &modelSelector, PageControl &pages,
                     QWidget *parent)
    : QFrame(parent), m_link(link), m_plan(plan), m_modelSelector(modelSelector), m_pages(pages),
      m_opening(link), m_deviceWatch(link)
{
    buildControls();
    SerialPort &port = m_link.port();
    connect(&port, &SerialPort::ctsChanged, this, &PortGroup::ComPort1CTSChange);
    connect(&port, &SerialPort::dsrChanged, this, &PortGroup::ComPort1DSRChange);
    connect(&port, &SerialPort::lineErrors, this, &PortGroup::ComPort1Error);
    connect(&m_link, &ModuleLink::linkModeChanged, this, &PortGroup::onLinkModeChanged);
    connect(AbLED1, &Lamp::statusChanged, this, &PortGroup::AbLED1StatusChanged);
    connect(&m_deviceWatch, &DeviceWatch::deviceBack, this, &PortGroup::deviceBack);
    connect(VrDemoButton3, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { VrDemoButton3Click(); }); });
    connect(VrDemoButton2, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { VrDemoButton2Click(); }); });
}

void PortGroup::buildControls()
{
    setObjectName(QStringLiteral("Panel4"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);

    AbLED1 = new Lamp(nullptr, QColor(40, 220, 60));
    AbLED1->setObjectName(QStringLiteral("AbLED1"));
    AbLED1->setToolTip(tr("COMﾎﾟｰﾄの状態"));
    VrDemoButton3 = new QPushButton(portCaption(QStringLiteral("COM1")));
    VrDemoButton3->setObjectName(QStringLiteral("VrDemoButton3"));
    VrDemoButton3->setMinimumWidth(120);
    VrDemoButton3->setEnabled(false);
    VrDemoButton2 = new QPushButton(tr("ｾｯﾄ"));
    VrDemoButton2->setObjectName(QStringLiteral("VrDemoButton2"));
    VrDemoButton2->setEnabled(false);
    VrPowerButton5 = signalLamp("VrPowerButton5", QStringLiteral("DSR"));
    VrPowerButton6 = signalLamp("VrPowerButton6", QStringLiteral("CTS"));
    VrPowerButton7 = signalLamp("VrPowerButton7", QStringLiteral("DTR"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(AbLED1);
    layout->addWidget(VrDemoButton3, 1);
    layout->addWidget(VrDemoButton2);
    layout->addSpacing(6);
    layout->addWidget(VrPowerButton5);
    layout->addWidget(VrPowerButton6);
    layout->addWidget(VrPowerButton7);
}

void PortGroup::loadPortSettings(const QString &settingsPath)
{
    Ui::guarded([&] { m_link.port().settings().load(settingsPath); });
    showPortName();
}

// A port given as a full device path shows its device name; the path stays in the hint.
void PortGroup::showPortName()
{
    const QString &port = m_link.port().settings().port;
    VrDemoButton3->setText(portCaption(port.section(QLatin1Char('/'), -1)));
    VrDemoButton3->setToolTip(port);
}

// Opening and closing hand the window's events on while they wait (the settle, a LAN kit's
// server passes), and so does the link in its own waits: a click that arrives meanwhile is not
// run inside them, or the link would be opened or closed in the middle of opening it.
bool PortGroup::busy() const
{
    return m_busy || m_link.isWaiting();
}

void PortGroup::VrDemoButton3Click()
{
    if (busy())
        return;
    const QScopedValueRollback handling(m_busy, true);
    if (m_modelSelector.currentIndex() < 0) {
        emit cautionWanted();
        return;
    }
    emit portButtonPressed();
    stopWatching(); // the user takes over from the watch
    if (m_link.port().isOpen())
        closePort();
    else
        openPort();
}

void PortGroup::openPort()
{
    if (showOpenResult(m_opening.open(serverStep())))
        linkUp();
}

// A LAN kit's control line goes through the serial server, which is connected first.
LinkOpening::ServerStep PortGroup::serverStep()
{
    if (m_plan.LinkKind != LinkKindTcp)
        return {};
    return [this] {
        if (!(m_server && m_server->open()))
            return false;
        m_server->closeNotice();
        return true;
    };
}

bool PortGroup::showOpenResult(const OpenResult &result)
{
    switch (result.outcome) {
    case OpenOutcome::Opened:
        return true;
    case OpenOutcome::ServerNotConnected:
        break;
    case OpenOutcome::PortFailed:
        Ui::warn(result.cause.isEmpty() ? OpenFailed() : OpenFailed() + '\n' + result.cause);
        break;
    case OpenOutcome::DsrOff:
        Ui::warn(DsrOff());
        break;
    }
    return false;
}

// The port is open and DSR is on: the opening steps after the checks.
void PortGroup::linkUp()
{
    m_plan.FirstModelPos = m_modelSelector.currentIndex();
    showLinkLamps();
    m_pages.showConsole();
    m_link.linkOpened(m_plan.CurrentModel.flgSGcommand);
    showLinkOpen();
}

void PortGroup::showLinkLamps()
{
    VrPowerButton7->setActive(false);
    AbLED1->setStatus(true);
}

// The window's part of an opened link after its opening lines are queued, the first time and
// after a reconnect alike.
void PortGroup::showLinkOpen()
{
    const CurrentModelValues &model = m_plan.CurrentModel;
    EnableControlGroup(ControlGroup::PortButtons, true);
    m_pages.setAirMonitorReachable(model.hasAirMonitor());
    const PortSettings &settings = m_link.port().settings();
    const QString status = QStringLiteral("Port: %1 / Rate: %2 bps");
    emit portStatusChanged(status.arg(deviceShortName(settings.port), settings.baudRate),
                           status.arg(settings.port, settings.baudRate));
    m_modelSelector.setEnabled(false);
    EnableControlGroup(ControlGroup::LinkControls, true);
    emit linkOpenChanged(true);
}

void PortGroup::closePort()
{
    m_modelSelector.setCurrentIndex(m_plan.FirstModelPos);
    closeLink();
    m_modelSelector.setEnabled(true);
    m_pages.hide();
    emit linkOpenChanged(false);
}

// The port button's closing steps that a dropped line shares.
void PortGroup::closeLink()
{
    VrPowerButton7->setActive(false);
    m_link.linkClosed();
    emit portStatusChanged(QString(), QString());
    AbLED1->setStatus(false);
    EnableControlGroup(ControlGroup::LinkControls, false);
}

void PortGroup::setReconnect(bool on)
{
    m_reconnect = on;
    if (!on)
        stopWatching();
}

// The model stays while the device is looked for, so the reopened link is the one that dropped;
// once the watch ends without it, the closed port's model may be chosen again.
void PortGroup::stopWatching()
{
    if (!m_deviceWatch.isWatching())
        return;
    m_deviceWatch.stop();
    m_modelSelector.setEnabled(true);
}

// A LAN kit's line runs through the serial server, whose loss ends the program as before.
bool PortGroup::keepsSession() const
{
    return m_reconnect && m_plan.LinkKind != LinkKindTcp;
}

// The session outlives the line: measurements stop, the port closes as the port button closes
// it without a byte to the module, and the pages stay with everything measured while the device
// is looked for.
void PortGroup::dropLink()
{
    m_drop = {m_pages.airMonitorShown(), m_link.queue().unsentLines()};
    emit lineDropped();
    closeLink();
    m_link.showLine(LineDroppedNotice());
    emit linkOpenChanged(false);
    m_deviceWatch.start();
}

// The session goes on where the drop left it: the page stays, the module's captured values stay
// the ones given back at the end, and the module is brought back to where the page expects it.
void PortGroup::deviceBack()
{
    if (!keepsSession()) {
        m_link.port().close();
        m_modelSelector.setEnabled(true);
        return;
    }
    m_link.showLine(ReconnectedNotice());
    showLinkLamps();
    m_link.linkReopened(m_plan.CurrentModel.flgSGcommand,
                        linesAfterReopen(m_pages.airMonitorShown(), m_drop, m_link.capture()));
    showLinkOpen();
}

// Closes the port for reconfiguration without the full reset of the port button.
void PortGroup::VrDemoButton2Click()
{
    if (busy())
        return;
    stopWatching();
    m_link.closeForSettings();
    emit linkOpenChanged(false);
    emit portStatusChanged(QString(), QString());
    AbLED1->setStatus(false);
    VrPowerButton7->setActive(false);
    m_link.port().settings().customBaudRate = SettingsCustomRate;
    m_pages.hide();
    emit portSetupWanted();
}

void PortGroup::portSetupEnded(bool accepted)
{
    if (!accepted)
        return;
    m_modelSelector.setEnabled(true);
    showPortName();
}

void PortGroup::AbLED1StatusChanged(bool on)
{
    VrDemoButton3->setCursor(Cursors::slot(on ? 1 : 4));
}

void PortGroup::onLinkModeChanged(LinkMode mode)
{
    const bool commandMode = mode == LinkMode::CD;
    VrPowerButton7->setActive(!commandMode);
    m_pages.setAirMonitorReachable(commandMode && m_plan.CurrentModel.hasAirMonitor());
    EnableControlGroup(ControlGroup::PortButtons, commandMode);
}

void PortGroup::ComPort1CTSChange(bool on)
{
    VrPowerButton6->setActive(on);
}

// A line drop while the link is open ends the program (the close-time commands are not sent),
// unless the session is kept.
void PortGroup::ComPort1DSRChange(bool on)
{
    if (on) {
        VrPowerButton5->setActive(true);
        return;
    }
    if (!m_link.PortOpenOk())
        return;
    VrPowerButton5->setActive(false);
    if (keepsSession())
        dropLink();
    else
        Ui::fatal(LineDropped());
}

void PortGroup::linkFailed(const QString &message)
{
    if (keepsSession() && m_link.PortOpenOk())
        dropLink();
    else
        Ui::fatal(message);
}

void PortGroup::ComPort1Error(LineErrors errors)
{
    Ui::beep();
    for (const QString &text : lineErrorTexts(errors))
        m_link.showNotice(text);
}

void PortGroup::EnableControlGroup(ControlGroup group, bool enabled)
{
    if (group == ControlGroup::PortButtons || group == ControlGroup::PortButtonsAndMenu) {
        VrDemoButton3->setEnabled(enabled);
        VrDemoButton2->setEnabled(enabled);
    }
    emit controlGroupEnabled(group, enabled);
}
