#pragma once

#include "LinkTestOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A command line that cannot run; the message names the option and what it allows.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

struct ScanCommand;

// Everything the command line asks for, checked against the model's channel range.
struct ScanOptions
{
    static constexpr int DefaultTimeoutMs = 2000;
    static constexpr int DefaultIntervalMs = 100;
    static constexpr int DefaultSamples = 30;

    bool help = false;                    // --help, which outranks everything else
    bool version = false;                 // --version
    const ScanCommand *command = nullptr; // its row in the command table; none with the two above
    QString port;                         // empty: the program's default port
    QString lanAddress; // the LAN kit's serial server, empty for a plain serial link
    QString lanPort;
    int baud = 0;  // 0: the program's default rate
    int model = 0; // position in the model table; the measuring commands need it given
    bool quiet = false;
    bool trace = false; // the conversation with the module on standard error
    int timeoutMs = DefaultTimeoutMs;

    bool destination = false; // sweep --source destination
    int startChannel = 0;
    int endChannel = 0;
    int count = 1;
    std::optional<int> durationSeconds;
    QString csv;         // "-" for standard output
    QString graph;       // --amf or --amt
    QString summary;     // survey --summary
    bool append = false; // --append: the CSV rows are added to the file
    bool json = false;   // --format json: the rows as JSON lines
    int average = 1;     // sweep --average: level replies per channel
    int channel = 0;
    int intervalMs = 0; // sample: the sampling interval; sweep: the pause between sweeps
    QStringList lines;  // send
    LinkTestOptions linkTest;
};

// Reads the arguments after the program name; throws UsageError before anything is opened.
ScanOptions parseScanOptions(const QStringList &arguments);

// The arguments as typed: options with their values (a flag has an empty value), the command's
// name and the words after it.
struct ScanArguments
{
    QHash<QString, QString> values;
    QStringList order;
    QString command;
    QStringList words;

    bool has(const QString &option) const { return values.contains(option); }
    QString value(const QString &option) const { return values.value(option); }
};

// Each command's own options, read into options once the link options are; they throw
// UsageError.
void readSweepOptions(const ScanArguments &arguments, ScanOptions &options);
void readSampleOptions(const ScanArguments &arguments, ScanOptions &options);
void readSurveyOptions(const ScanArguments &arguments, ScanOptions &options);
void readSendLines(const ScanArguments &arguments, ScanOptions &options);

// The value of an option as a whole number from min to max; throws UsageError naming it.
int readNumber(const QString &option, const QString &value, int min, int max);
