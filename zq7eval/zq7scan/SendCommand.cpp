#include "Commands.h"
#include "OutputFile.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include <cstdio>

namespace {

// What came back for one line: the raw reply and the parser's reading of it.
struct Reply
{
    QString raw;
    QStringList decoded;
    bool refused = false;
};

QString shown(const QString &text)
{
    return text.simplified();
}

} // namespace

// Sends each line through the transmit queue, one after the other's reply, and prints the line,
// the reply as received and as the status bar reads it. The module keeps what the lines set. A
// line the module refuses ("*ER=") ends the run as a failure, its reply printed.
int runSend(const ScanOptions &options, SignalWatch &signalWatch)
{
    ScanRun run(options, signalWatch);
    OutputFile out(QStringLiteral("-"));
    ModuleLink &link = run.link.link();
    if (!run.link.open(run.plan.CurrentModel.flgSGcommand))
        return run.setupFailed();
    Reply reply;
    QObject::connect(&link, &ModuleLink::screenOutput,
                     [&](ScreenSource source, const QString &text) {
                         if (source == ScreenSource::Received)
                             reply.raw += text;
                     });
    QObject::connect(&link, &ModuleLink::responseShown,
                     [&](const QString &text) { reply.decoded << text; });
    QObject::connect(&link, &ModuleLink::valueShown,
                     [&](const QString &text) { reply.decoded << text; });
    QObject::connect(&link, &ModuleLink::lineRefused, [&] { reply.refused = true; });
    WaitEnd end = WaitEnd::Done;
    QString refused;
    for (const QString &line : options.lines) {
        reply = {};
        link.markTxReady();
        link.queueInWireOrder({line});
        end = run.link.waitForQueue();
        const QString printed =
            QStringLiteral("%1\t%2\t%3\n")
                .arg(line, shown(reply.raw), reply.decoded.join(QStringLiteral("  ")));
        if (!run.checkWritten(out, out.write(printed.toUtf8())) || end != WaitEnd::Done)
            break;
        if (reply.refused) {
            refused = QStringLiteral("%1 (%2)").arg(line, shown(reply.raw));
            break;
        }
    }
    run.link.close();
    const int code = run.exitCode(end);
    if (code != ExitCode::Success || refused.isEmpty())
        return code;
    std::fprintf(stderr, "zq7scan: the module refused %s; the lines after it were not sent\n",
                 qPrintable(refused));
    return ExitCode::LineRefused;
}
