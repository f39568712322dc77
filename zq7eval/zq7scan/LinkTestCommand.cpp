/*
 * Reads the linktest options and runs the test over the module link. Option reading fills the
 * shared and the linktest fields of ScanOptions and throws UsageError on a bad value. The run
 * opens the link, lets LinkTest poll inside the link's event loop, stops it and has the module
 * restored; after that come the CSV, the summary on standard error and the exit code.
 */
#include "LinkTestCommand.h"

#include "CommandTable.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include "linktest/LinkTest.h"
#include "linktest/LinkTestCsv.h"

#include <QFile>

namespace {

constexpr int MaxId = 99999999;

double percent(const QString &option, const QString &value)
{
    bool ok = false;
    const double p = value.toDouble(&ok);
    if (!ok || p < 0.0 || p > 100.0)
        throw UsageError(QStringLiteral("%1: \"%2\" is not allowed (a percentage from 0 to 100)")
                             .arg(option, value));
    return p;
}

LinkTestSettings settingsOf(const ScanOptions &options)
{
    LinkTestSettings settings;
    settings.id = CommunicationId::fromFieldValue(options.linkTest.id);
    settings.intervalMs = options.intervalMs;
    settings.answerWindowMs = options.linkTest.windowMs;
    settings.count = options.count;
    return settings;
}

// The rows are written once the run is over: a late report may still change an earlier row.
bool writeCsv(const QString &path, const std::vector<PollRecord> &polls)
{
    // Without --csv there is nothing to write; that counts as written, so the exit code is not
    // affected.
    if (path.isEmpty())
        return true;
    QFile file;
    // Standard output is opened from the existing stream with DontCloseHandle, so it stays open
    // for the process when the QFile goes out of scope.
    const bool opened =
        path == QLatin1String("-")
            ? file.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
            : (file.setFileName(path), file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray text = LinkTestCsv::document(polls);
    // QFile buffers its data, so a full disk may show up at the flush and not at the write; both
    // have to succeed.
    if (opened && file.write(text) == text.size() && file.flush())
        return true;
    printText(stderr,
              QStringLiteral("zq7scan: cannot write %1: %2\n").arg(path, file.errorString()));
    return false;
}

// Below the asked success rate (or without a single settled poll) the line fails the check.
int checkedSuccess(const ScanOptions &options, const LinkTestFigures &figures)
{
    const std::optional<double> wanted = options.linkTest.minSuccessPercent;
    if (!wanted)
        return ExitCode::Success;
    // A missing rate counts as 0, which passes only for --min-success 0. The unrounded rate is
    // compared: 95 asked and 95 reached passes, 94.9 gives LinkFailure.
    const double success = figures.successPercent.value_or(0.0);
    if (success >= *wanted)
        return ExitCode::Success;
    printText(stderr, QStringLiteral("zq7scan: success %1 % is below --min-success %2 %\n")
                          .arg(QString::number(success, 'f', 1), QString::number(*wanted)));
    return ExitCode::LinkFailure;
}

} // namespace

void readLinkTestOptions(const ScanArguments &raw, ScanOptions &options)
{
    const auto value = [&raw](const char *option) { return raw.values.value(option); };
    // Presence is tested and not the value, since 0 is itself an allowed ID.
    if (!raw.values.contains(QStringLiteral("--id")))
        throw UsageError(QStringLiteral("--id: missing; linktest needs the board's "
                                        "communication ID (0 to %1)")
                             .arg(MaxId));
    options.linkTest.id = readNumber(QStringLiteral("--id"), value("--id"), 0, MaxId);
    // The interval is a field shared with other commands, so linktest sets its own default of one
    // second before looking for --interval.
    options.intervalMs = 1000;
    if (raw.values.contains(QStringLiteral("--interval")))
        options.intervalMs =
            readNumber(QStringLiteral("--interval"), value("--interval"),
                       LinkTestSettings::MinIntervalMs, LinkTestSettings::MaxIntervalMs);
    if (raw.values.contains(QStringLiteral("--window")))
        options.linkTest.windowMs =
            readNumber(QStringLiteral("--window"), value("--window"), LinkTestSettings::MinWindowMs,
                       LinkTestSettings::MaxWindowMs);
    // 0 stands for no count. It cannot be typed, as readNumber accepts 1 or more here.
    options.count = 0;
    if (raw.values.contains(QStringLiteral("--count")))
        options.count =
            readNumber(QStringLiteral("--count"), value("--count"), 1, LinkTestSettings::MaxCount);
    if (raw.values.contains(QStringLiteral("--min-success")))
        options.linkTest.minSuccessPercent =
            percent(QStringLiteral("--min-success"), value("--min-success"));
    options.csv = raw.value(QStringLiteral("--csv"));
}

// Polls until the count is done, or until interrupted without a count; the module's channel and
// EI are given back at the end as by every command.
int runLinkTest(ScanRun &run)
{
    const ScanOptions &options = run.options;
    if (!run.link.open(run.plan.CurrentModel.flgSGcommand))
        return run.setupFailed();
    LinkTest test(run.link.link());
    QObject::connect(&test, &LinkTest::pollChanged, [&] {
        const LinkTestFigures f = test.figures();
        run.progress.show(QStringLiteral("poll %1, answered %2, lost %3, late %4")
                              .arg(f.sent)
                              .arg(f.answered)
                              .arg(f.lost)
                              .arg(f.late));
    });
    test.start(settingsOf(options));
    // The wait also ends on an interrupt or a link failure, so the test may still be running when
    // it returns; the stop below covers that case.
    const WaitEnd end = run.link.waitUntil([&] { return !test.isRunning(); });
    test.stop();
    run.stopAndRestore();
    const bool written = writeCsv(options.csv, test.polls());
    const LinkTestFigures figures = test.figures();
    printText(stderr, QStringLiteral("zq7scan: link test: %1\n").arg(summaryLine(figures)));
    // The run's own result comes first, then a CSV that could not be written, and the success rate
    // is judged only when both went well.
    const int code = run.exitCode(end);
    if (code != ExitCode::Success)
        return code;
    if (!written)
        return ExitCode::LinkFailure;
    return checkedSuccess(options, figures);
}
