/*
 * Opens the link and reports each failure as an OpenResult. The full sequence, open, is built from
 * openPort and checkSettled, which a caller unable to wait runs itself with its own timer between
 * them.
 */
#include "link/LinkOpening.h"

#include "link/ModuleLink.h"
#include "link/SerialPort.h"

namespace {

OpenResult refused(OpenOutcome outcome, const QString &error = {}, const QString &cause = {})
{
    OpenResult result;
    result.outcome = outcome;
    result.error = error;
    result.cause = cause;
    return result;
}

} // namespace

LinkOpening::LinkOpening(ModuleLink &link) : m_link(link) {}

OpenResult LinkOpening::open(const ServerStep &connectServer)
{
    // Set on every attempt, so opening without a server step also puts the control line back to
    // DTR.
    m_link.useTcpControlLine(bool(connectServer));
    if (connectServer && !connectServer())
        return refused(OpenOutcome::ServerNotConnected);
    const OpenResult opened = openPort();
    if (!opened.opened())
        return opened;
    m_link.WaitTime(SettleMs);
    const OpenResult settled = checkSettled();
    // checkSettled leaves the port open on failure, so that a stepwise caller may hold it; here it
    // is closed.
    if (!settled.opened())
        m_link.port().close();
    return settled;
}

OpenResult LinkOpening::openPort()
{
    try {
        m_link.port().open();
    } catch (const SerialPortError &error) {
        // Only this exception type brings a cause and a problem, so it is caught ahead of the
        // general handler.
        OpenResult result =
            refused(OpenOutcome::PortFailed, QString::fromStdString(error.what()), error.cause());
        result.problem = error.problem();
        return result;
    } catch (const std::exception &error) {
        return refused(OpenOutcome::PortFailed, QString::fromStdString(error.what()));
    }
    return {};
}

// A port that went away while it settled has reported DSR off as it closed.
OpenResult LinkOpening::checkSettled()
{
    const SerialPort &port = m_link.port();
    return port.isOpen() && port.dsr() ? OpenResult{} : refused(OpenOutcome::DsrOff);
}
