/*
 * Turns the program's arguments into a CommandLine. parseCommandLine() walks them as pairs of name
 * and value, and applyOption() checks a value and stores it. The first error ends the walk and
 * stays in `error`, which the caller must look at before using the options. Pairs are applied in
 * the order given, so a later one overrides an earlier one that sets the same field, as with
 * --check-code and --ini.
 */
#include "sim/CommandLine.h"

#include "sim/FaultText.h"

#include <QFile>

namespace zq7sim {

namespace {

bool isCheckCode(const QByteArray &text)
{
    // Digits of either case pass; both users of this check turn the code they keep into upper
    // case.
    if (text.size() != 4)
        return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool takeNumber(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Both limits are allowed values. `out` is written only on success.
    if (!ok || value < min || value > max)
        return false;
    out = value;
    return true;
}

// A comma-separated list of channel numbers 0 to 255.
bool takeChannels(const QString &text, std::set<int> &channels)
{
    // split() keeps empty parts, so "1,,2" and an empty list are refused, while repeated channels
    // merge in the set.
    for (const QString &part : text.split(QLatin1Char(','))) {
        int channel = 0;
        if (!takeNumber(part.trimmed(), 0, 255, channel))
            return false;
        channels.insert(channel);
    }
    return true;
}

// Applies one option with its value; returns an error text or nothing.
QString applyOption(const QString &name, const QString &value, CommandLine &line)
{
    // The value is tested together with the name, so a known option with a bad value ends in the
    // same error as an unknown one: --band 500 is a number but not a band, and gives "bad option
    // --band 500".
    Options &o = line.options;
    int number = 0;
    // --radio replaces the whole radio path, delay included, while --board-delay changes the delay
    // alone. If both are given, --board-delay takes effect only when it comes second.
    std::set<int> channels;
    if (name == "--link")
        o.linkPath = value;
    else if (name == "--band" && takeNumber(value, 0, 9999, number) && bandForMhz(number))
        o.bandMhz = number;
    else if (name == "--baud" && takeNumber(value, 1, 4000000, number))
        o.baud = number;
    else if (name == "--seed" && takeNumber(value, 0, 0x7FFFFFFF, number))
        o.seed = static_cast<std::uint32_t>(number);
    else if (name == "--tcp-port" && takeNumber(value, 0, 65535, number))
        o.tcpPort = number;
    else if (name == "--board-delay" && takeNumber(value, 0, 60000, number))
        o.radio.delay = std::chrono::milliseconds(number);
    else if (name == "--radio" && radioPathFromText(value.toLatin1()))
        o.radio = *radioPathFromText(value.toLatin1());
    else if (name == "--check-code" && isCheckCode(value.toLatin1()))
        o.checkCode = value.toLatin1().toUpper();
    else if (name == "--bursts" && takeChannels(value, channels))
        o.burstChannels = channels;
    else if (name == "--faults" && lineFaultsFromText(value.toLatin1()))
        o.faults = *lineFaultsFromText(value.toLatin1());
    else if (name == "--late" && heldAnswerFromText(value.toLatin1()))
        o.heldAnswer = heldAnswerFromText(value.toLatin1());
    else if (name == "--script")
        line.scriptPath = value;
    else if (name == "--ini") {
        QString error;
        const QByteArray code = checkCodeFromIni(value, &error);
        if (code.isEmpty())
            return error;
        o.checkCode = code;
    } else
        return QStringLiteral("bad option %1 %2").arg(name, value);
    return {};
}

} // namespace

const char *usage()
{
    return "usage: zq7sim --link PATH [--band 429|434|1216|1252] [--baud N] [--seed N]\n"
           "              [--check-code HHHH | --ini SETTINGS_FILE] [--tcp-port N]\n"
           "              [--board-delay MS] [--bursts CH,CH,...] [--faults G,P,L,S[,T,MS]]\n"
           "              [--late CODE,MS[,NN]] [--radio P,MS[,JITTER]] [--script FILE]\n";
}

CommandLine parseCommandLine(int argc, char **argv)
{
    CommandLine line;
    // Whatever follows a name is its value, even if it looks like an option: "--link --baud 9600"
    // takes "--baud" as the path and then reports "9600 needs a value".
    for (int i = 1; i < argc && line.error.isEmpty(); i += 2) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (i + 1 >= argc) {
            line.error = QStringLiteral("%1 needs a value").arg(name);
            break;
        }
        line.error = applyOption(name, QString::fromLocal8Bit(argv[i + 1]), line);
    }
    // Checked only when there is no error yet, so that an earlier message is not replaced.
    if (line.error.isEmpty() && line.options.linkPath.isEmpty())
        line.error = QStringLiteral("--link is required");
    return line;
}

QByteArray checkCodeFromIni(const QString &path, QString *error)
{
    // An empty result means failure, with the reason in `error`, which must not be null; on
    // success `error` is left alone.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    // Keys ahead of the first section header are ignored.
    bool inModule = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // A header of another section switches this off again, so the key counts only inside
            // [Module].
            inModule = line.compare("[Module]", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inModule || equals < 0 ||
            line.left(equals).trimmed().compare("UserIDCheckCode", Qt::CaseInsensitive) != 0)
            continue;
        // The first matching key decides: if its value is bad, the search ends with an error
        // instead of trying later lines.
        const QByteArray code = line.mid(equals + 1).trimmed().toUpper();
        if (isCheckCode(code))
            return code;
        *error = QStringLiteral("%1: UserIDCheckCode is not four hexadecimal digits").arg(path);
        return {};
    }
    *error = QStringLiteral("%1 has no [Module] UserIDCheckCode").arg(path);
    return {};
}

} // namespace zq7sim
