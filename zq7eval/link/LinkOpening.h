#pragma once

#include "link/OpenProblem.h"

#include <QString>

#include <functional>

class ModuleLink;

// How an attempt to open the link ended; the caller says it in its own words.
enum class OpenOutcome
{
    Opened,
    // The LAN kit's serial server is not connected (the address dialog cancelled, or the
    // connection refused); nothing was opened.
    ServerNotConnected,
    // The port cannot be opened with its settings.
    PortFailed,
    // The port opened, but DSR stayed off after the settle: no hardware answers on the line.
    DsrOff
};

struct OpenResult
{
    OpenOutcome outcome = OpenOutcome::Opened;
    // For PortFailed: the port's own error text, and why a device that exists could not be had
    // (empty when nothing more is known).
    QString error;
    QString cause;
    OpenProblem problem = OpenProblem::None;

    bool opened() const { return outcome == OpenOutcome::Opened; }
};

// The one way the link is opened, by the port button, by the watch that reconnects a dropped
// line and by the command line: a LAN kit's serial server first, then the port, SettleMs for the
// line to settle, and DSR. A failed attempt leaves the port closed. The opening steps that follow
// (ModuleLink::linkOpened) are the caller's.
class LinkOpening
{
public:
    static constexpr int SettleMs = 200;
    // Connects the LAN kit's serial server; true when it is connected.
    using ServerStep = std::function<bool()>;

    explicit LinkOpening(ModuleLink &link);

    // The whole sequence, waiting the settle with the window's events handled. Without a server
    // step the control line is DTR; with one, it goes through the server.
    OpenResult open(const ServerStep &connectServer = {});

    // The same in two steps for a caller that may not wait: the port opened, and once SettleMs
    // have passed, DSR asked. Such a caller closes the port itself when it gives up.
    OpenResult openPort();
    OpenResult checkSettled();

private:
    ModuleLink &m_link;
};
