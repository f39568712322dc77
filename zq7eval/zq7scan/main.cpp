/*
 * Turns the command line into options, checks the output paths, then hands control to the chosen
 * command and returns its result as the exit code. Errors in usage end the run before the command
 * starts; an OutputError thrown while it runs becomes the write failure code.
 */
#include "CommandTable.h"
#include "HelpText.h"
#include "OutputFile.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>

namespace {

// An output that cannot be created is refused before the module hears anything.
void checkOutput(const QString &option, const QString &path)
{
    // No path means no output to check, and "-" passes here because --csv accepts it;
    // checkOutputs() refuses it for the other files.
    if (path.isEmpty() || path == QLatin1String("-"))
        return;
    const QFileInfo file(path);
    // For a bare name such as "a.csv" this is the current directory, so a file that does not exist
    // yet is judged by its folder.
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
    for (const QString &graphOption : {QStringLiteral("--amf"), QStringLiteral("--amt")}) {
        // Both options share the one graph path, so it is checked under the option this command
        // has, and the error names that one.
        if (options.command->options.contains(graphOption))
            checkOutput(graphOption, options.graph);
    }
    checkOutput(QStringLiteral("--summary"), options.summary);
    if (options.graph == QLatin1String("-") || options.summary == QLatin1String("-"))
        throw UsageError(QStringLiteral("--amf, --amt, --summary: a file name is needed"));
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader of standard output that went away shows as EPIPE on the write, so the run can end
    // with the module's settings given back instead of being killed.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    ScanOptions options;
    try {
        options = parseScanOptions(arguments);
        if (options.command)
            checkOutputs(options);
    } catch (const UsageError &error) {
        printText(stderr,
                  QStringLiteral("zq7scan: %1\nTry \"zq7scan --help\".\n").arg(error.text()));
        return ExitCode::Usage;
    }
    // Handled before the command is used, as help or version may be asked for without one.
    if (options.help || options.version)
        return printText(stdout, options.help ? helpText() : versionText())
                   ? ExitCode::Success
                   : ExitCode::WriteFailure;
    try {
        return options.command->run(options);
    } catch (const OutputError &error) {
        std::fprintf(stderr, "zq7scan: %s\n", error.what());
        return ExitCode::WriteFailure;
    }
}
