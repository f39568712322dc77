/*
 * Opens, watches and closes the module link for a command, and blocks the command in a local event
 * loop while replies arrive. Signals from the port, the link and the network all end in fail(),
 * which keeps the first message. Each wait checks that message, then the interrupt, then its own
 * condition. watch() must come before the other calls that use the link, as it sets the port and
 * link pointers.
 */
#include "ScanLink.h"

#include "PortHolder.h"
#include "ScanOptions.h"
#include "SignalWatch.h"

#include "airmonitor/ModuleSettingsLines.h"
#include "link/LinkOpening.h"
#include "link/OpenProblem.h"
#include "link/PortSettings.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// How often a wait looks at its condition; the measurement itself runs on replies, not on this.
constexpr int PollMs = 5;

PortSettings portSettings(const ScanOptions &options)
{
    PortSettings settings;
    // An empty port or a rate of 0 means the option was not given, and the default of PortSettings
    // stays.
    if (!options.port.isEmpty())
        settings.port = options.port;
    if (options.baud > 0) {
        const QString rate = QString::number(options.baud);
        // The settings hold a listed rate as text; any other rate is stored as "Custom" with its
        // number beside it.
        if (PortSettings::BaudRates.contains(rate)) {
            settings.baudRate = rate;
        } else {
            settings.baudRate = QStringLiteral("Custom");
            settings.customBaudRate = options.baud;
        }
    }
    return settings;
}

// The cause in words and what to do about it, as the port button's message gives it.
QString portFailure(const OpenResult &result, const QString &device)
{
    switch (result.problem) {
    case OpenProblem::Busy: {
        // The lock files may name no running process; the message then speaks of "another
        // program".
        const QString holder = portHolder(device);
        return QStringLiteral("it is in use by %1; end that program and try again")
            .arg(holder.isEmpty() ? QStringLiteral("another program") : holder);
    }
    case OpenProblem::NoPermission: {
        const QString group = deviceGroup(device);
        if (group.isEmpty())
            return QStringLiteral("no permission to open it; check the device's read and write "
                                  "permissions");
        return QStringLiteral("no permission to open it; add the user to the \"%1\" group "
                              "(sudo usermod -aG %1 $USER), then log in again")
            .arg(group);
    }
    case OpenProblem::None:
        break;
    }
    // Problems without advice of their own are told in the words of the result.
    return result.error;
}

} // namespace

ScanLink::ScanLink(const ScanOptions &options, SignalWatch &signalWatch, QObject *parent)
    : QObject(parent), m_options(options), m_signals(signalWatch)
{
}

void ScanLink::watch(SerialPort &port, ModuleLink &link)
{
    m_port = &port;
    m_link = &link;
    m_port->settings() = portSettings(m_options);
    // The name is taken after the settings are in place, since it comes from them, and is used in
    // the messages below.
    m_portName = m_port->settings().devicePath();
    connect(m_link, &ModuleLink::replyGivenUp, this, [this] {
        fail(QStringLiteral("no reply from the module on %1 within %2 ms")
                 .arg(m_portName)
                 .arg(m_options.timeoutMs));
    });
    connect(m_port, &SerialPort::dsrChanged, this, [this](bool on) {
        // A DSR line that goes off counts as a drop only while the link reports its port open; an
        // opening refused for DSR has its own message in refuseOpening.
        if (!on && m_link->PortOpenOk())
            fail(QStringLiteral("the line to %1 dropped").arg(m_portName));
    });
    connect(m_link, &ModuleLink::fatalError, this, [this](const QString &message) {
        fail(QStringLiteral("the link to %1 failed: %2").arg(m_portName, message));
    });
    connect(&m_link->tcp(), &TcpLink::networkError, this, [this] {
        fail(QStringLiteral("the network link to the serial server %1:%2 failed")
                 .arg(m_options.lanAddress, m_options.lanPort));
    });
}

bool ScanLink::interrupted() const
{
    return m_signals.interrupted();
}

bool ScanLink::open(bool sgCommand)
{
    // Without a LAN address this step stays empty and no server is connected.
    LinkOpening::ServerStep connectServer;
    if (!m_options.lanAddress.isEmpty())
        connectServer = [this] {
            return m_link->tcp().connectToServer(m_options.lanAddress, m_options.lanPort);
        };
    const OpenResult result = LinkOpening(*m_link).open(connectServer);
    if (!result.opened()) {
        refuseOpening(result);
        return false;
    }
    m_link->linkOpened(sgCommand);
    // An interrupt also gives false, but leaves failure() empty.
    return waitForQueue() == WaitEnd::Done;
}

// A server that failed has usually said so through networkError already, which stays the message.
void ScanLink::refuseOpening(const OpenResult &result)
{
    m_openRefused = result.outcome;
    if (result.outcome == OpenOutcome::ServerNotConnected)
        fail(QStringLiteral("the serial server %1:%2 cannot be reached")
                 .arg(m_options.lanAddress, m_options.lanPort));
    else if (result.outcome == OpenOutcome::PortFailed)
        fail(QStringLiteral("cannot open the port %1: %2")
                 .arg(m_portName, portFailure(result, m_portName)));
    else if (result.outcome == OpenOutcome::DsrOff)
        fail(QStringLiteral("the port %1 opened, but its DSR line stayed off: no module answers "
                            "on it; check the cable and the module's power")
                 .arg(m_portName));
}

bool ScanLink::enterAirMonitor(MonitorMode mode)
{
    m_link->setMonitorMode(mode);
    queueAirMonitorEntry(*m_link);
    return waitForQueue() == WaitEnd::Done;
}

WaitEnd ScanLink::waitForQueue()
{
    // An empty queue is not enough: the last line sent may still be waiting for its reply, so the
    // link must be ready as well.
    return waitUntil([this] { return m_link->TxCount() == 0 && m_link->TxReady(); });
}

// The condition is looked at every PollMs and at once on an interrupt. Failure outranks interrupt,
// and both outrank a condition that holds at the same moment. Neither is reset here, so after a
// failure later waits return LinkFailed straight away.
WaitEnd ScanLink::waitUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollMs);
    WaitEnd end = WaitEnd::Done;
    const auto look = [&] {
        if (!m_failure.isEmpty())
            end = WaitEnd::LinkFailed;
        else if (interrupted())
            end = WaitEnd::Interrupted;
        else if (!done())
            return;
        loop.quit();
    };
    connect(&poll, &QTimer::timeout, &loop, look);
    connect(&m_signals, &SignalWatch::interruptRequested, &loop, look);
    // This look comes before the loop runs, where quit() has no effect; the test below therefore
    // returns by itself if there is nothing to wait for.
    look();
    if (end != WaitEnd::Done || done())
        return end;
    poll.start();
    loop.exec();
    return end;
}

void ScanLink::fail(const QString &message)
{
    // Later failures are often results of the first, such as a refused opening after a network
    // error, so they are dropped without a signal.
    if (!m_failure.isEmpty())
        return;
    // The message is stored before the signal goes out, so a receiver can already read failure().
    m_failure = message;
    emit failed();
}

void ScanLink::restoreAndClose()
{
    const SettingsCapture &saved = m_link->capture();
    // This is worked out before the restore and the close, while the port's state and the captured
    // settings still describe the run.
    m_gaveBack = m_port->isOpen() && (saved.channelCaptured() || saved.eiCaptured());
    m_link->restoreModuleSettings();
    close();
}

void ScanLink::close()
{
    if (m_port->isOpen())
        m_link->linkClosed();
    // The network link is closed even when the port is not open, since the server is connected
    // before the port and the port may then be refused.
    m_link->tcp().close();
}
