#pragma once

#include "link/LinkOpening.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class SignalWatch;
struct ScanOptions;

// How a wait on the module ended.
enum class WaitEnd
{
    Done,
    Interrupted,
    LinkFailed
};

// The session's module link as the command line runs it: the port (and a LAN kit's serial
// server) opened the way the port button opens them (LinkOpening: server, port, settle, DSR), and
// every way the link can fail turned into one message: the opening refused, the line drops, or a
// line the module should answer stays unanswered beyond the reply timeout.
class ScanLink : public QObject
{
    Q_OBJECT

public:
    ScanLink(const ScanOptions &options, SignalWatch &signalWatch, QObject *parent = nullptr);

    // Takes the session's port and link as the session builds them, before its measurements
    // listen to the link: a failure is known before a sweep could move on past it.
    void watch(SerialPort &port, ModuleLink &link);
    ModuleLink &link() { return *m_link; }
    const QString &failure() const { return m_failure; }
    // Which check refused the opening, when open() failed there.
    std::optional<OpenOutcome> openRefused() const { return m_openRefused; }
    bool interrupted() const;
    SignalWatch &signalWatch() { return m_signals; }
    // Whether the restore found the module changed and gave it back its channel and EI.
    bool gaveBack() const { return m_gaveBack; }

    // Opens the link and waits until the module has answered the opening lines; false with
    // failure() set, or when interrupted meanwhile.
    bool open(bool sgCommand);
    // The Air monitor's entry: the module's channel and EI read, then all EIs heard.
    bool enterAirMonitor(MonitorMode mode);
    // Runs the event loop until `done` holds, the run is interrupted or the link fails.
    WaitEnd waitUntil(const std::function<bool()> &done);
    // Waits until every queued line is sent and answered.
    WaitEnd waitForQueue();
    // Gives the module back its channel and EI when the port still works, then closes.
    void restoreAndClose();
    // Closes without touching the module's settings.
    void close();
    // Ends the run with this message; only the first failure is kept.
    void fail(const QString &message);
    void refuseOpening(const OpenResult &result);

signals:
    // The first failure, as it happens: nothing more is to be measured.
    void failed();

private:
    const ScanOptions &m_options;
    SignalWatch &m_signals;
    SerialPort *m_port = nullptr;
    ModuleLink *m_link = nullptr;
    QString m_failure;
    QString m_portName;
    std::optional<OpenOutcome> m_openRefused;
    bool m_gaveBack = false;
};
