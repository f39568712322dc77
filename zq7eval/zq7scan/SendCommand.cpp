#include "Commands.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include <cstdio>

namespace {

// What came back for one line: the raw reply and the parser's reading of it.
struct Reply
{
    QString raw;
    QStringList decoded;
};

QString shown(const QString &text)
{
    return text.simplified();
}

} // namespace

// Sends each line through the transmit queue, one after the other's reply, and prints the line,
// the reply as received and as the status bar reads it. The module keeps what the lines set.
int runSend(const ScanOptions &options, SignalWatch &signalWatch)
{
    ScanRun run(options, signalWatch);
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
    WaitEnd end = WaitEnd::Done;
    for (const QString &line : options.lines) {
        reply = {};
        link.markTxReady();
        link.queueInWireOrder({line});
        end = run.link.waitForQueue();
        std::printf("%s\t%s\t%s\n", qPrintable(line), qPrintable(shown(reply.raw)),
                    qPrintable(reply.decoded.join(QStringLiteral("  "))));
        std::fflush(stdout);
        if (end != WaitEnd::Done)
            break;
    }
    run.link.close();
    return run.exitCode(end);
}
