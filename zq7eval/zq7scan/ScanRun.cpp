#include "ScanRun.h"

#include "ScanOptions.h"

#include <cstdio>

ScanRun::ScanRun(const ScanOptions &options, SignalWatch &signalWatch)
    : options(options), link(options, signalWatch, session), progress(options.quiet)
{
    plan.SetModelList(QStringLiteral("All"));
    plan.LoadModel(options.model);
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
