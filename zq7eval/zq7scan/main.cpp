#include "Commands.h"
#include "HelpText.h"
#include "ModelChoice.h"
#include "ScanOptions.h"
#include "ScanRun.h"
#include "SignalWatch.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

// An output that cannot be created is refused before the module hears anything.
void checkOutput(const QString &option, const QString &path)
{
    if (path.isEmpty() || path == QLatin1String("-"))
        return;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir() || !folder.isDir() || !folder.isWritable() ||
        (file.exists() && !file.isWritable()))
        throw UsageError(QStringLiteral("%1: cannot write \"%2\" (a writable file, or - for "
                                        "standard output where the option allows it)")
                             .arg(option, path));
}

void checkOutputs(const ScanOptions &options)
{
    checkOutput(QStringLiteral("--csv"), options.csv);
    checkOutput(options.command == ScanCommand::Sample ? QStringLiteral("--amt")
                                                       : QStringLiteral("--amf"),
                options.graph);
    checkOutput(QStringLiteral("--summary"), options.summary);
    if (options.graph == QLatin1String("-") || options.summary == QLatin1String("-"))
        throw UsageError(QStringLiteral("--amf, --amt, --summary: a file name is needed"));
}

int runMeasurement(const ScanOptions &options, SignalWatch &signalWatch)
{
    ScanRun run(options, signalWatch);
    switch (options.command) {
    case ScanCommand::Sweep:
        return runSweep(run);
    case ScanCommand::Sample:
        return runSample(run);
    default:
        return runSurvey(run);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    ScanOptions options;
    try {
        options = parseScanOptions(arguments);
        checkOutputs(options);
    } catch (const UsageError &error) {
        print(stderr, QStringLiteral("zq7scan: %1\nTry \"zq7scan --help\".\n").arg(error.text()));
        return ExitCode::Usage;
    }
    switch (options.command) {
    case ScanCommand::Help:
        print(stdout, helpText());
        return ExitCode::Success;
    case ScanCommand::Version:
        print(stdout, versionText());
        return ExitCode::Success;
    case ScanCommand::Models:
        print(stdout, ModelChoice::listing());
        return ExitCode::Success;
    default:
        break;
    }
    SignalWatch signalWatch;
    if (options.command == ScanCommand::Send)
        return runSend(options, signalWatch);
    return runMeasurement(options, signalWatch);
}
