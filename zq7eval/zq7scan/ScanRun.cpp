#include "ScanRun.h"

#include "ScanOptions.h"

#include "module/CommandSet.h"

#include <cstdio>

ScanRun::ScanRun(const ScanOptions &options, SignalWatch &signalWatch)
    : options(options), link(options, signalWatch),
      session([this](SerialPort &port, ModuleLink &moduleLink) { link.watch(port, moduleLink); }),
      progress(options.quiet)
{
    LinkSettings settings = session.linkSettings();
    settings.ReplyTimeout = options.timeoutMs;
    session.applyLinkSettings(settings);
    plan.SetModelList(QStringLiteral("All"));
    plan.LoadModel(options.model);
    // The link's own failures reach this before the measurements hear of the lost line, so a
    // sweep is never completed with a gap once the run has failed.
    QObject::connect(&link, &ScanLink::failed, [this] { endMeasuring(); });
    QObject::connect(&freq, &FreqScan::channelRefused, [this](int c) { channelRefused(c); });
    QObject::connect(&time, &TimeScan::channelRefused, [this](int c) { channelRefused(c); });
}

ScanRun::~ScanRun()
{
    link.close();
}

void ScanRun::endMeasuring()
{
    link.link().CommandOut(0);
    freq.stop();
    time.stop();
}

// A channel beyond the module's band: most likely --model names another band than the module's.
void ScanRun::channelRefused(int channel)
{
    link.fail(QStringLiteral("the module refused channel %1 (%2); check --model: %3 is %4, "
                             "channels %5 to %6")
                  .arg(channel)
                  .arg(CommandSet::setChannel(channel))
                  .arg(options.model)
                  .arg(plan.CurrentModel.Name.simplified())
                  .arg(plan.CurrentModel.MinCh)
                  .arg(plan.CurrentModel.MaxCh));
}

bool ScanRun::enterAirMonitor(MonitorMode mode)
{
    return link.open(plan.CurrentModel.flgSGcommand) && link.enterAirMonitor(mode);
}

void ScanRun::stopAndRestore()
{
    freq.stop();
    time.stop();
    progress.clear();
    link.restoreAndClose();
}

int ScanRun::exitCode(WaitEnd end)
{
    progress.clear();
    switch (end) {
    case WaitEnd::Done:
        return ExitCode::Success;
    case WaitEnd::Interrupted:
        std::fprintf(stderr, "zq7scan: interrupted; the module's channel and EI were given back\n");
        return ExitCode::Interrupted;
    case WaitEnd::LinkFailed:
        break;
    }
    std::fprintf(stderr, "zq7scan: %s; the rows measured so far are written\n",
                 qPrintable(link.failure()));
    return ExitCode::LinkFailure;
}

int ScanRun::setupFailed()
{
    const bool interrupted = link.interrupted() && link.failure().isEmpty();
    stopAndRestore();
    if (const auto refused = link.openRefused())
        return openingRefused(*refused);
    return exitCode(interrupted ? WaitEnd::Interrupted : WaitEnd::LinkFailed);
}

int ScanRun::openingRefused(OpenOutcome refused)
{
    std::fprintf(stderr, "zq7scan: %s\n", qPrintable(link.failure()));
    switch (refused) {
    case OpenOutcome::ServerNotConnected:
        return ExitCode::ServerUnreachable;
    case OpenOutcome::DsrOff:
        return ExitCode::DsrOff;
    case OpenOutcome::PortFailed:
    case OpenOutcome::Opened:
        break;
    }
    return ExitCode::PortUnavailable;
}
