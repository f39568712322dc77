#pragma once

#include "ProgressLine.h"
#include "ScanLink.h"

#include "session/Session.h"

struct ScanOptions;

namespace ExitCode {
constexpr int Success = 0;
constexpr int LinkFailure = 1;
constexpr int Usage = 2;
// The opening refused, by the check that refused it; nothing was sent to the module.
constexpr int PortUnavailable = 3;
constexpr int DsrOff = 4;
constexpr int ServerUnreachable = 5;
constexpr int Interrupted = 130;
} // namespace ExitCode

// What every command that talks to the module shares: the measuring session (the model, the
// measurements of the Air monitor core on the link), the progress line, and the way a run ends.
class ScanRun
{
public:
    ScanRun(const ScanOptions &options, SignalWatch &signalWatch);
    // Closes the link while the session still holds it.
    ~ScanRun();
    ScanRun(const ScanRun &) = delete;
    ScanRun &operator=(const ScanRun &) = delete;

    const ScanOptions &options;
    // Before the session, which hands it the link before the measurements listen to it.
    ScanLink link;
    Session session;
    CHPlan &plan = session.plan();
    MeasurementData &data = session.data();
    TimeScan &time = session.time();
    FreqScan &freq = session.freq();
    ProgressLine progress;

    QString frequency(int channel) const { return plan.ChannelFreqText(channel); }
    // Opens the link and enters the Air monitor as the window does; false when that failed.
    bool enterAirMonitor(MonitorMode mode);
    // Stops the measurements, gives the module back its settings and closes the link.
    void stopAndRestore();
    // The exit code for how the wait ended, with the message of a failure or an interrupt.
    int exitCode(WaitEnd end);
    // The exit code when the link could not be set up.
    int setupFailed();

private:
    int openingRefused(OpenOutcome refused);
    void endMeasuring();
    void channelRefused(int channel);
};
