#pragma once

#include "ProgressLine.h"
#include "ScanLink.h"

#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/TimeScan.h"
#include "module/CHPlan.h"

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

// What every command that talks to the module shares: the model, the measurements of the Air
// monitor core on the link, the progress line, and the way a run ends.
class ScanRun
{
public:
    ScanRun(const ScanOptions &options, SignalWatch &signalWatch);

    const ScanOptions &options;
    CHPlan plan;
    MeasurementData data;
    // Before the measurements, so that its handlers of a lost line run before theirs.
    ScanLink link;
    TimeScan time;
    FreqScan freq;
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
