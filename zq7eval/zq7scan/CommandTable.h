#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <span>

struct ScanArguments;
struct ScanOptions;

// One zq7scan command. Its row in the table is all the program knows of it, so the parsing, the
// dispatch and --help cannot disagree about which commands there are.
struct ScanCommand
{
    QString name;            // as typed on the command line
    QStringList options;     // what it takes besides the link options
    bool takesLines = false; // the words after its name are its lines ("send LINE...")
    bool needsModule = true; // it talks to the module, so a LAN kit needs its serial server
    bool measures = false;   // it labels levels with the model's frequencies: --model is needed
    // Reads and checks its own options; throws UsageError.
    void (*read)(const ScanArguments &arguments, ScanOptions &options);
    // Runs to its end and answers the program's exit code.
    int (*run)(const ScanOptions &options);
    QString summary;       // its lines under "Commands:" in --help
    QString optionsHelp{}; // its block of options in --help; empty when it has none
    // Its examples under "Examples:" in --help: each a line saying what it does, an empty line,
    // the command line indented by four and an empty line, so the manual page shows each apart.
    QString examples{};
};

// The commands in the order --help lists them.
std::span<const ScanCommand> scanCommands();
// The command of that name, or nullptr.
const ScanCommand *findScanCommand(const QString &name);
// The names as a usage message offers them: "models, sweep, sample, survey or send".
QString scanCommandNames();

// Writes the text as UTF-8 and flushes, so that it is out before anything that follows. False,
// with a message on standard error, when the text could not be written.
bool printText(FILE *stream, const QString &text);
