#include "ScanOptions.h"

#include "CommandTable.h"
#include "ModelChoice.h"

#include "module/CHPlan.h"

#include <QHash>
#include <QSet>

namespace {

const QSet<QString> LinkOptions = {"--port", "--lan", "--baud", "--model", "--timeout"};

UsageError invalid(const QString &option, const QString &value, const QString &allowed)
{
    return UsageError(QStringLiteral("%1: \"%2\" is not allowed (%3)").arg(option, value, allowed));
}

int number(const QString &option, const QString &value, int min, int max)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < min || n > max)
        throw invalid(option, value,
                      QStringLiteral("a whole number from %1 to %2").arg(min).arg(max));
    return n;
}

ScanArguments split(const QStringList &arguments)
{
    ScanArguments raw;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            raw.help = true;
        } else if (arg == QLatin1String("--version")) {
            raw.version = true;
        } else if (arg == QLatin1String("--quiet") || arg == QLatin1String("-q")) {
            raw.quiet = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1: a value is missing").arg(arg));
            if (raw.values.contains(arg))
                throw UsageError(QStringLiteral("%1: given twice").arg(arg));
            raw.values.insert(arg, arguments[++i]);
            raw.order << arg;
        } else if (raw.command.isEmpty()) {
            raw.command = arg;
        } else {
            raw.words << arg;
        }
    }
    return raw;
}

void checkKnown(const ScanArguments &raw, const ScanCommand &command)
{
    for (const QString &option : raw.order) {
        if (!LinkOptions.contains(option) && !command.options.contains(option))
            throw UsageError(QStringLiteral("%1: not an option of \"%2\" (see zq7scan --help)")
                                 .arg(option, raw.command));
    }
    if (!command.takesLines && !raw.words.isEmpty())
        throw UsageError(
            QStringLiteral("%1: unexpected word after \"%2\"").arg(raw.words.first(), raw.command));
}

void readLink(const ScanArguments &raw, ScanOptions &options)
{
    options.port = raw.values.value(QStringLiteral("--port"));
    if (raw.values.contains(QStringLiteral("--lan"))) {
        const QString lan = raw.values.value(QStringLiteral("--lan"));
        const qsizetype colon = lan.lastIndexOf(QLatin1Char(':'));
        if (colon <= 0)
            throw invalid(QStringLiteral("--lan"), lan, QStringLiteral("ADDRESS:PORT"));
        options.lanAddress = lan.left(colon);
        options.lanPort =
            QString::number(number(QStringLiteral("--lan"), lan.mid(colon + 1), 1, 65535));
    }
    if (raw.values.contains(QStringLiteral("--baud")))
        options.baud = number(QStringLiteral("--baud"), raw.values.value(QStringLiteral("--baud")),
                              50, 4000000);
    if (raw.values.contains(QStringLiteral("--timeout")))
        options.timeoutMs = number(QStringLiteral("--timeout"),
                                   raw.values.value(QStringLiteral("--timeout")), 100, 600000);
    if (raw.values.contains(QStringLiteral("--model")))
        options.model = ModelChoice::resolve(raw.values.value(QStringLiteral("--model")));
    const bool lanKit = CHPlan::linkKindOf(ModelTable()[options.model].Name) == LinkKindTcp;
    if (lanKit && options.lanAddress.isEmpty() && options.command->needsModule)
        throw UsageError(QStringLiteral("--lan: the model \"%1\" is a LAN kit; give its serial "
                                        "server as --lan ADDRESS:PORT")
                             .arg(ModelTable()[options.model].Name));
}

void readChannelRange(const ScanArguments &raw, ScanOptions &options)
{
    const TModel &model = ModelTable()[options.model];
    const QString range =
        QStringLiteral("%1 to %2 for %3").arg(model.MinCh).arg(model.MaxCh).arg(model.Name);
    options.startChannel = model.MinCh;
    options.endChannel = model.MaxCh;
    if (raw.values.contains(QStringLiteral("--start")))
        options.startChannel =
            number(QStringLiteral("--start"), raw.values.value(QStringLiteral("--start")),
                   model.MinCh, model.MaxCh);
    if (raw.values.contains(QStringLiteral("--end")))
        options.endChannel =
            number(QStringLiteral("--end"), raw.values.value(QStringLiteral("--end")), model.MinCh,
                   model.MaxCh);
    if (options.endChannel < options.startChannel)
        throw UsageError(QStringLiteral("--end: %1 is below --start %2 (channels %3)")
                             .arg(options.endChannel)
                             .arg(options.startChannel)
                             .arg(range));
}

} // namespace

void readSweepOptions(const ScanArguments &raw, ScanOptions &options)
{
    const QString source = raw.values.value(QStringLiteral("--source"), QStringLiteral("this"));
    if (source != QLatin1String("this") && source != QLatin1String("destination"))
        throw invalid(QStringLiteral("--source"), source, QStringLiteral("this or destination"));
    options.destination = source == QLatin1String("destination");
    readChannelRange(raw, options);
    if (raw.values.contains(QStringLiteral("--count")) &&
        raw.values.contains(QStringLiteral("--duration")))
        throw UsageError(QStringLiteral("--count and --duration: give one of them"));
    if (raw.values.contains(QStringLiteral("--count")))
        options.count = number(QStringLiteral("--count"),
                               raw.values.value(QStringLiteral("--count")), 1, 100000000);
    options.graph = raw.values.value(QStringLiteral("--amf"));
}

void readSampleOptions(const ScanArguments &raw, ScanOptions &options)
{
    const TModel &model = ModelTable()[options.model];
    if (!raw.values.contains(QStringLiteral("--channel")))
        throw UsageError(QStringLiteral("--channel: missing; sample needs the channel to measure "
                                        "(%1 to %2 for %3)")
                             .arg(model.MinCh)
                             .arg(model.MaxCh)
                             .arg(model.Name));
    options.channel =
        number(QStringLiteral("--channel"), raw.values.value(QStringLiteral("--channel")),
               model.MinCh, model.MaxCh);
    if (raw.values.contains(QStringLiteral("--interval")))
        options.intervalMs = number(QStringLiteral("--interval"),
                                    raw.values.value(QStringLiteral("--interval")), 100, 86400000);
    options.count = ScanOptions::DefaultSamples;
    if (raw.values.contains(QStringLiteral("--count")))
        options.count = number(QStringLiteral("--count"),
                               raw.values.value(QStringLiteral("--count")), 10, 5000);
    options.graph = raw.values.value(QStringLiteral("--amt"));
}

void readSurveyOptions(const ScanArguments &raw, ScanOptions &options)
{
    if (!options.durationSeconds)
        throw UsageError(QStringLiteral("--duration: missing; survey needs SECONDS (1 or more)"));
    readChannelRange(raw, options);
}

void readSendLines(const ScanArguments &raw, ScanOptions &options)
{
    if (raw.words.isEmpty())
        throw UsageError(QStringLiteral("LINE: missing; send needs at least one line such as @CH"));
    options.lines = raw.words;
}

ScanOptions parseScanOptions(const QStringList &arguments)
{
    const ScanArguments raw = split(arguments);
    ScanOptions options;
    options.quiet = raw.quiet;
    options.help = raw.help;
    options.version = raw.version;
    if (raw.help || raw.version)
        return options;
    if (raw.command.isEmpty())
        throw UsageError(QStringLiteral("COMMAND: missing (%1)").arg(scanCommandNames()));
    options.command = findScanCommand(raw.command);
    if (!options.command)
        throw invalid(QStringLiteral("COMMAND"), raw.command, scanCommandNames());
    checkKnown(raw, *options.command);
    readLink(raw, options);
    if (raw.values.contains(QStringLiteral("--duration")))
        options.durationSeconds =
            number(QStringLiteral("--duration"), raw.values.value(QStringLiteral("--duration")), 1,
                   31536000);
    options.csv = raw.values.value(QStringLiteral("--csv"));
    options.summary = raw.values.value(QStringLiteral("--summary"));
    options.command->read(raw, options);
    return options;
}

int readNumber(const QString &option, const QString &value, int min, int max)
{
    return number(option, value, min, max);
}
