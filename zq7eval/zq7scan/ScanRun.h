#pragma once

#include "ProgressLine.h"
#include "ScanLink.h"

#include "session/Session.h"

class OutputFile;
struct ScanOptions;

namespace ExitCode {
constexpr int Success = 0;
constexpr int LinkFailure = 1;
// An output could not be written; the run ended there, after the restore.
constexpr int WriteFailure = 1;
// send: the module refused a line ("*ER=").
constexpr int LineRefused = 1;
constexpr int Usage = 2; // also: the module is not of the model's band; nothing is measured
// The opening refused, by the check that refused it; nothing was sent to the module.
constexpr int PortUnavailable = 3;
constexpr int DsrOff = 4;
constexpr int ServerUnreachable = 5;
// Ended by a signal, after the restore: 128 + the signal's number.
constexpr int Hangup = 129;
constexpr int Interrupted = 130;
constexpr int OutputClosed = 141; // the reader of standard output went away (EPIPE)
constexpr int Terminated = 143;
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
    // Opens the link, enters the Air monitor as the window does and checks that the module is of
    // the model's band; false when any of that failed.
    bool enterAirMonitor(MonitorMode mode);
    // Stops the measurements, gives the module back its settings and closes the link.
    void stopAndRestore();
    // A write to `output` failed: the measurement stops, and the run ends with its message once
    // the module has its settings back. True when the write went well.
    bool checkWritten(const OutputFile &output, bool written);
    // The exit code for how the wait ended, with the message of a failure or an interrupt.
    int exitCode(WaitEnd end);
    // The exit code when the link could not be set up.
    int setupFailed();

private:
    int openingRefused(OpenOutcome refused);
    int interruptedCode();
    QString givenBackText();
    void traceConversation();
    void endMeasuring();
    void channelRefused(int channel);

    QString m_bandMismatch;
    QString m_writeFailure;
    bool m_readerGone = false;
};
