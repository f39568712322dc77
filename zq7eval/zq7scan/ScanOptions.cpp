/*
 * Turns the command line into a ScanOptions or throws UsageError with a message that starts with
 * the option at fault. The words are first split into a ScanArguments, with long option names,
 * their values and the order typed. Then the command is looked up, the options are checked against
 * it, the link and model are read, and the command's own read function does the rest. Channel
 * limits come from the model, so the model has to be read before the command's options.
 */
#include "ScanOptions.h"

#include "CommandTable.h"
#include "ModelChoice.h"

#include "module/CHPlan.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace {

// These are accepted with every command, as are the program flags below; any other option must be
// in the command's own list.
const QSet<QString> LinkOptions = {"--port", "--lan", "--baud", "--model", "--timeout"};
// Options that stand alone; every other option takes a value.
const QSet<QString> Flags = {"--help",  "--version", "--quiet",
                             "--trace", "--append",  "--no-output"};
// --append and --no-output take no value either, but are missing here because only commands that
// list them accept them.
const QSet<QString> ProgramFlags = {"--help", "--version", "--quiet", "--trace"};
const QHash<QString, QString> ShortForms = {
    {"-p", "--port"},  {"-m", "--model"}, {"-c", "--count"},   {"-o", "--csv"},
    {"-q", "--quiet"}, {"-h", "--help"},  {"-V", "--version"},
};

UsageError invalid(const QString &option, const QString &value, const QString &allowed)
{
    return UsageError(QStringLiteral("%1: \"%2\" is not allowed (%3)").arg(option, value, allowed));
}

// Both limits are allowed values. Text that is no whole number, or one too large for an int, fails
// like a number out of range.
int number(const QString &option, const QString &value, int min, int max)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < min || n > max)
        throw invalid(option, value,
                      QStringLiteral("a whole number from %1 to %2").arg(min).arg(max));
    return n;
}

// Knows an option if any command takes it. That lets the splitting go on before the command is
// known; checkKnown later decides whether it fits this command.
bool isKnown(const QString &option)
{
    if (LinkOptions.contains(option) || ProgramFlags.contains(option))
        return true;
    for (const ScanCommand &command : scanCommands()) {
        if (command.options.contains(option))
            return true;
    }
    return false;
}

// One option word: its long name and, when the word carries it ("--count=3", "-c3"), its value.
struct OptionWord
{
    QString name;
    std::optional<QString> value;
};

OptionWord optionWord(const QString &arg)
{
    if (arg.startsWith(QLatin1String("--"))) {
        // Only the first equals sign separates, so a value may contain more of them: "--csv=a=b"
        // gives "a=b".
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        if (equals < 0)
            return {arg, std::nullopt};
        return {arg.left(equals), arg.mid(equals + 1)};
    }
    // An unknown short form falls back to the whole word, so the error message shows what was
    // typed. "-c3" becomes "--count" with "3", while "-x3" stays "-x3" and is refused as unknown.
    const QString name = ShortForms.value(arg.left(2), arg);
    if (arg.size() > 2 && name != arg)
        return {name, arg.mid(2)};
    return {name, std::nullopt};
}

// Takes the option at position i and moves i on when the value is the next word, so that split
// does not read that word again.
void addOption(ScanArguments &raw, const QString &arg, const QStringList &arguments, qsizetype &i)
{
    const OptionWord word = optionWord(arg);
    if (!isKnown(word.name))
        throw UsageError(QStringLiteral("%1: unknown option (see zq7scan --help)").arg(word.name));
    // Names are in their long form here, so "-c 3 --count=4" is caught as well.
    if (raw.has(word.name))
        throw UsageError(QStringLiteral("%1: given twice").arg(word.name));
    QString value;
    if (Flags.contains(word.name)) {
        if (word.value)
            throw UsageError(QStringLiteral("%1: takes no value").arg(word.name));
    } else if (word.value) {
        value = *word.value;
    } else if (i + 1 < arguments.size()) {
        // The next word is taken whatever it looks like, which makes "--csv -" work. In "--start
        // --end" the value is "--end", which the number check then refuses.
        value = arguments[++i];
    } else {
        throw UsageError(QStringLiteral("%1: a value is missing").arg(word.name));
    }
    raw.values.insert(word.name, value);
    raw.order << word.name;
}

bool isOption(const QString &arg)
{
    // A lone "-" is an ordinary word, not an option.
    return arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
}

ScanArguments split(const QStringList &arguments)
{
    ScanArguments raw;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Only the first "--" ends the options; a later one is a word like others. This lets a
        // line that begins with a dash be passed on.
        if (!optionsEnded && arg == QLatin1String("--"))
            optionsEnded = true;
        else if (!optionsEnded && isOption(arg))
            addOption(raw, arg, arguments, i);
        else if (raw.command.isEmpty())
            raw.command = arg;
        else
            raw.words << arg;
    }
    return raw;
}

void checkKnown(const ScanArguments &raw, const ScanCommand &command)
{
    // Going through the order typed makes the message name the first option that does not fit.
    for (const QString &option : raw.order) {
        if (!LinkOptions.contains(option) && !ProgramFlags.contains(option) &&
            !command.options.contains(option))
            throw UsageError(QStringLiteral("%1: not an option of \"%2\" (see zq7scan --help)")
                                 .arg(option, raw.command));
    }
    // Only a command that takes lines may have words after its name.
    if (!command.takesLines && !raw.words.isEmpty())
        throw UsageError(
            QStringLiteral("%1: unexpected word after \"%2\"").arg(raw.words.first(), raw.command));
}

// A path is taken from the working folder like any path; a bare name ("ttyUSB0", "COM1") names
// a device of the system.
QString portPath(const QString &port)
{
    // An empty port has no slash and passes through unchanged, which later keeps the default port.
    if (!port.contains(QLatin1Char('/')) || QDir::isAbsolutePath(port))
        return port;
    return QDir::cleanPath(QDir::current().absoluteFilePath(port));
}

void readModel(const ScanArguments &raw, ScanOptions &options)
{
    if (raw.has(QStringLiteral("--model"))) {
        options.model = ModelChoice::resolve(raw.value(QStringLiteral("--model")));
        return;
    }
    // The model gives every channel its frequency: a measurement never guesses it.
    if (options.command->measures)
        throw UsageError(QStringLiteral("--model: missing; %1 needs the module's model, by "
                                        "position or name (see \"zq7scan models\")")
                             .arg(options.command->name));
}

void readLink(const ScanArguments &raw, ScanOptions &options)
{
    options.port = portPath(raw.value(QStringLiteral("--port")));
    if (raw.has(QStringLiteral("--lan"))) {
        const QString lan = raw.value(QStringLiteral("--lan"));
        // The last colon separates the port, so an address may itself contain colons. "host:5000"
        // gives "host" and 5000.
        const qsizetype colon = lan.lastIndexOf(QLatin1Char(':'));
        // This covers both a missing colon (-1) and an empty address (0).
        if (colon <= 0)
            throw invalid(QStringLiteral("--lan"), lan, QStringLiteral("ADDRESS:PORT"));
        options.lanAddress = lan.left(colon);
        // The port is checked as a number and turned back into text, so "0080" is stored as "80".
        options.lanPort =
            QString::number(number(QStringLiteral("--lan"), lan.mid(colon + 1), 1, 65535));
    }
    if (raw.has(QStringLiteral("--baud")))
        options.baud =
            number(QStringLiteral("--baud"), raw.value(QStringLiteral("--baud")), 50, 4000000);
    if (raw.has(QStringLiteral("--timeout")))
        options.timeoutMs = number(QStringLiteral("--timeout"),
                                   raw.value(QStringLiteral("--timeout")), 100, 600000);
    readModel(raw, options);
    const bool lanKit = CHPlan::linkKindOf(ModelTable()[options.model].Name) == LinkKindTcp;
    // A command that needs no module may name a LAN kit without giving its server.
    if (lanKit && options.lanAddress.isEmpty() && options.command->needsModule)
        throw UsageError(QStringLiteral("--lan: the model \"%1\" is a LAN kit; give its serial "
                                        "server as --lan ADDRESS:PORT")
                             .arg(ModelTable()[options.model].Name));
}

// Needs options.model to be set. Without --start and --end the range is all of the model's
// channels.
void readChannelRange(const ScanArguments &raw, ScanOptions &options)
{
    const TModel &model = ModelTable()[options.model];
    const QString range =
        QStringLiteral("%1 to %2 for %3").arg(model.MinCh).arg(model.MaxCh).arg(model.Name);
    options.startChannel = model.MinCh;
    options.endChannel = model.MaxCh;
    if (raw.has(QStringLiteral("--start")))
        options.startChannel =
            number(QStringLiteral("--start"), raw.value(QStringLiteral("--start")), model.MinCh,
                   model.MaxCh);
    if (raw.has(QStringLiteral("--end")))
        options.endChannel = number(QStringLiteral("--end"), raw.value(QStringLiteral("--end")),
                                    model.MinCh, model.MaxCh);
    // Equal values are allowed and give a range of a single channel.
    if (options.endChannel < options.startChannel)
        throw UsageError(QStringLiteral("--end: %1 is below --start %2 (channels %3)")
                             .arg(options.endChannel)
                             .arg(options.startChannel)
                             .arg(range));
}

// A measurement nobody would see is refused, unless asked for as a dry run of the conversation.
void readFormat(const ScanArguments &raw, ScanOptions &options)
{
    // The default stands in only for an option not given; "--format=" is an empty value and is
    // refused.
    const QString format = raw.values.value(QStringLiteral("--format"), QStringLiteral("csv"));
    if (format != QLatin1String("csv") && format != QLatin1String("json"))
        throw invalid(QStringLiteral("--format"), format, QStringLiteral("csv or json"));
    options.json = format == QLatin1String("json");
}

// Requires a CSV or graph output, or --no-output in their place, never both. The graph option's
// name is a parameter because sweep and sample use different ones, and the messages show it.
void readOutputs(const ScanArguments &raw, ScanOptions &options, const QString &graphOption)
{
    readFormat(raw, options);
    options.csv = raw.value(QStringLiteral("--csv"));
    options.graph = raw.value(graphOption);
    options.append = raw.has(QStringLiteral("--append"));
    const bool anyOutput = !options.csv.isEmpty() || !options.graph.isEmpty();
    const bool dryRun = raw.has(QStringLiteral("--no-output"));
    if (dryRun && anyOutput)
        throw UsageError(QStringLiteral("--no-output: not with --csv or %1").arg(graphOption));
    if (!dryRun && !anyOutput)
        throw UsageError(QStringLiteral("--csv: no output given; %1 writes to --csv FILE (- for "
                                        "standard output) or %2 FILE, or give --no-output for a "
                                        "run that writes nothing")
                             .arg(options.command->name, graphOption));
    // Appending applies to the CSV file alone: a graph on its own or standard output is refused.
    if (options.append && (options.csv.isEmpty() || options.csv == QLatin1String("-")))
        throw UsageError(QStringLiteral("--append: needs --csv FILE"));
}

} // namespace

void readSweepOptions(const ScanArguments &raw, ScanOptions &options)
{
    const QString source = raw.values.value(QStringLiteral("--source"), QStringLiteral("this"));
    if (source != QLatin1String("this") && source != QLatin1String("destination"))
        throw invalid(QStringLiteral("--source"), source, QStringLiteral("this or destination"));
    options.destination = source == QLatin1String("destination");
    readChannelRange(raw, options);
    // Both would set the end of the sweep, so only one may be given. The duration's value has
    // already been read by parseScanOptions.
    if (raw.has(QStringLiteral("--count")) && raw.has(QStringLiteral("--duration")))
        throw UsageError(QStringLiteral("--count and --duration: give one of them"));
    if (raw.has(QStringLiteral("--count")))
        options.count =
            number(QStringLiteral("--count"), raw.value(QStringLiteral("--count")), 1, 100000000);
    if (raw.has(QStringLiteral("--interval")))
        options.intervalMs = number(QStringLiteral("--interval"),
                                    raw.value(QStringLiteral("--interval")), 0, 86400000);
    if (raw.has(QStringLiteral("--average")))
        options.average =
            number(QStringLiteral("--average"), raw.value(QStringLiteral("--average")), 1, 100);
    // An average of 1 is a single reading and goes with either source.
    if (options.average > 1 && options.destination)
        throw UsageError(QStringLiteral("--average: only this station's sweep reads each channel "
                                        "itself (--source this)"));
    readOutputs(raw, options, QStringLiteral("--amf"));
}

// The channel has no default. Interval and count get the sample command's defaults first, and the
// options then replace them within narrower limits than a sweep has.
void readSampleOptions(const ScanArguments &raw, ScanOptions &options)
{
    const TModel &model = ModelTable()[options.model];
    if (!raw.has(QStringLiteral("--channel")))
        throw UsageError(QStringLiteral("--channel: missing; sample needs the channel to measure "
                                        "(%1 to %2 for %3)")
                             .arg(model.MinCh)
                             .arg(model.MaxCh)
                             .arg(model.Name));
    options.channel = number(QStringLiteral("--channel"), raw.value(QStringLiteral("--channel")),
                             model.MinCh, model.MaxCh);
    options.intervalMs = ScanOptions::DefaultIntervalMs;
    if (raw.has(QStringLiteral("--interval")))
        options.intervalMs = number(QStringLiteral("--interval"),
                                    raw.value(QStringLiteral("--interval")), 100, 86400000);
    options.count = ScanOptions::DefaultSamples;
    if (raw.has(QStringLiteral("--count")))
        options.count =
            number(QStringLiteral("--count"), raw.value(QStringLiteral("--count")), 10, 5000);
    readOutputs(raw, options, QStringLiteral("--amt"));
}

void readSurveyOptions(const ScanArguments &raw, ScanOptions &options)
{
    // parseScanOptions has read --duration by now and accepts 1 or more, so no value here means
    // that it was not given.
    if (!options.durationSeconds)
        throw UsageError(QStringLiteral("--duration: missing; survey needs SECONDS (1 or more)"));
    // Unlike sweep and sample, survey does not go through readOutputs, so it may run with neither
    // --csv nor --summary.
    readChannelRange(raw, options);
    readFormat(raw, options);
    options.csv = raw.value(QStringLiteral("--csv"));
    options.summary = raw.value(QStringLiteral("--summary"));
}

void readSendLines(const ScanArguments &raw, ScanOptions &options)
{
    if (raw.words.isEmpty())
        throw UsageError(QStringLiteral("LINE: missing; send needs at least one line such as @CH"));
    // The words are passed on in the order typed, one line each.
    options.lines = raw.words;
}

ScanOptions parseScanOptions(const QStringList &arguments)
{
    const ScanArguments raw = split(arguments);
    ScanOptions options;
    options.quiet = raw.has(QStringLiteral("--quiet"));
    options.trace = raw.has(QStringLiteral("--trace"));
    options.help = raw.has(QStringLiteral("--help"));
    options.version = raw.has(QStringLiteral("--version"));
    // Help and version need no command or model, so this returns before either is checked, and
    // options.command has not been looked up. Unknown or repeated options have been refused by
    // split even so.
    if (options.help || options.version)
        return options;
    if (raw.command.isEmpty())
        throw UsageError(QStringLiteral("COMMAND: missing (%1)").arg(scanCommandNames()));
    options.command = findScanCommand(raw.command);
    if (!options.command)
        throw invalid(QStringLiteral("COMMAND"), raw.command, scanCommandNames());
    // An option that does not belong to the command is reported before any link or model value is
    // looked at.
    checkKnown(raw, *options.command);
    readLink(raw, options);
    // Read here for all commands that list it, before their own read function, because survey and
    // sweep both rely on it.
    if (raw.has(QStringLiteral("--duration")))
        options.durationSeconds = number(QStringLiteral("--duration"),
                                         raw.value(QStringLiteral("--duration")), 1, 31536000);
    options.command->read(raw, options);
    return options;
}

int readNumber(const QString &option, const QString &value, int min, int max)
{
    // Gives command files such as linktest's the same check and message as the file-local
    // number().
    return number(option, value, min, max);
}
