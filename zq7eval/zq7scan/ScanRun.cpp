/*
 * Holds what the module commands share: it sets up session and link, then brings success, a
 * signal, a lost link or a failed write to one orderly end. The constructor wires the signals,
 * enterAirMonitor() opens the link and checks the band, and the command then measures and waits.
 * Failures on the way are only recorded and the measurements stopped. stopAndRestore() has to come
 * before exitCode(), whose messages say what the module was given back.
 */
#include "ScanRun.h"

#include "BandCheck.h"
#include "OutputFile.h"
#include "ScanOptions.h"
#include "SignalWatch.h"

#include "link/WireLog.h"
#include "module/CommandSet.h"

#include <QDateTime>

#include <cstdio>

ScanRun::ScanRun(const ScanOptions &options, SignalWatch &signalWatch)
    : options(options), link(options, signalWatch),
      session([this](SerialPort &port, ModuleLink &moduleLink) { link.watch(port, moduleLink); }),
      progress(options.quiet)
{
    LinkSettings settings = session.linkSettings();
    settings.ReplyTimeout = options.timeoutMs;
    session.applyLinkSettings(settings);
    // options.model is a position in the whole model table, so the full list is chosen before the
    // load; enterAirMonitor() indexes ModelTable() with the same number.
    plan.SetModelList(QStringLiteral("All"));
    plan.LoadModel(options.model);
    // The link's own failures reach this before the measurements hear of the lost line, so a
    // sweep is never completed with a gap once the run has failed.
    QObject::connect(&link, &ScanLink::failed, [this] { endMeasuring(); });
    QObject::connect(&freq, &FreqScan::channelRefused, [this](int c) { channelRefused(c); });
    QObject::connect(&time, &TimeScan::channelRefused, [this](int c) { channelRefused(c); });
    QObject::connect(&signalWatch, &SignalWatch::hurryRequested,
                     [this] { link.link().hurryRestore(); });
    if (options.trace)
        traceConversation();
}

// Each line sent and each batch of bytes received, with its time to the millisecond, as the
// console's wire log writes them.
void ScanRun::traceConversation()
{
    const auto trace = [this](bool sent, const QByteArray &bytes) {
        // Takes the progress line away first, so that the entry does not run into it on the
        // terminal.
        progress.clear();
        const QByteArray entry = WireLog::entry(QDateTime::currentDateTime(), sent, bytes);
        // The entry's last two bytes are dropped because the format string ends the line itself.
        std::fprintf(stderr, "%s\n", entry.chopped(2).constData());
    };
    QObject::connect(&session.port(), &SerialPort::bytesSent,
                     [trace](const QByteArray &bytes) { trace(true, bytes); });
    QObject::connect(&session.port(), &SerialPort::bytesRead,
                     [trace](const QByteArray &bytes) { trace(false, bytes); });
}

ScanRun::~ScanRun()
{
    // This runs before any member is destroyed. Left to the members, session would go first, being
    // declared after link.
    link.close();
}

// Shared by a failed link and a failed write. It neither restores nor closes: it lets the
// command's wait finish, and the command then calls stopAndRestore().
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

// The model is checked against the module before anything is measured.
bool ScanRun::enterAirMonitor(MonitorMode mode)
{
    if (!link.open(plan.CurrentModel.flgSGcommand) || !link.enterAirMonitor(mode))
        return false;
    // The mismatch text is kept because setupFailed() turns it into ExitCode::Usage, while a link
    // lost during the check ends as a link failure.
    const BandCheck::Outcome checked =
        BandCheck::run(link, ModelTable()[options.model], options.model);
    m_bandMismatch = checked.mismatch;
    return !checked.linkFailed && m_bandMismatch.isEmpty();
}

void ScanRun::stopAndRestore()
{
    freq.stop();
    time.stop();
    progress.clear();
    link.restoreAndClose();
}

bool ScanRun::checkWritten(const OutputFile &output, bool written)
{
    // Only the first failure is kept. If the survey's rows fail and its summary is then written
    // well, this returns true for the summary, yet exitCode() still reports the rows.
    if (written || !m_writeFailure.isEmpty())
        return written;
    m_writeFailure = output.failure();
    m_readerGone = output.readerGone();
    endMeasuring();
    return false;
}

int ScanRun::exitCode(WaitEnd end)
{
    progress.clear();
    // Comes before the wait's result: a failed write stops the measurement, so the wait can end as
    // Done and would otherwise count as success.
    if (!m_writeFailure.isEmpty()) {
        std::fprintf(stderr, "zq7scan: %s; the run ended there and %s\n",
                     qPrintable(m_writeFailure), qPrintable(givenBackText()));
        return m_readerGone ? ExitCode::OutputClosed : ExitCode::WriteFailure;
    }
    switch (end) {
    case WaitEnd::Done:
        return ExitCode::Success;
    case WaitEnd::Interrupted:
        return interruptedCode();
    case WaitEnd::LinkFailed:
        break;
    }
    std::fprintf(stderr, "zq7scan: %s; the rows measured so far are written\n",
                 qPrintable(link.failure()));
    return ExitCode::LinkFailure;
}

int ScanRun::interruptedCode()
{
    const SignalWatch &watch = link.signalWatch();
    std::fprintf(stderr, "zq7scan: interrupted by %s; %s\n", qPrintable(watch.signalName()),
                 qPrintable(givenBackText()));
    // For example SIGTERM, number 15, gives 128 + 15 = 143, which is ExitCode::Terminated.
    return watch.exitCode();
}

QString ScanRun::givenBackText()
{
    // Asked first, since a hurried restore means something only when there were settings to give
    // back.
    if (!link.gaveBack())
        return QStringLiteral("the module's settings had not been changed");
    if (link.signalWatch().hurried())
        return QStringLiteral("the module's channel and EI were given back at once, without the "
                              "pause between them");
    return QStringLiteral("the module's channel and EI were given back");
}

int ScanRun::setupFailed()
{
    // Read before stopAndRestore(), which works on the same link and could change both answers. A
    // recorded failure outranks the interrupt.
    const bool interrupted = link.interrupted() && link.failure().isEmpty();
    stopAndRestore();
    if (const auto refused = link.openRefused())
        return openingRefused(*refused);
    if (!m_bandMismatch.isEmpty()) {
        std::fprintf(stderr, "zq7scan: %s; nothing was measured\n", qPrintable(m_bandMismatch));
        return ExitCode::Usage;
    }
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
    // These have no code of their own and end as PortUnavailable.
    case OpenOutcome::PortFailed:
    case OpenOutcome::Opened:
        break;
    }
    return ExitCode::PortUnavailable;
}
