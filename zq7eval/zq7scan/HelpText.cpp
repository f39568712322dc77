/*
 * Puts together the --help text from fixed blocks and the texts in the command table, and gives
 * the version line. helpText() goes through the table three times, for summaries, option blocks
 * and examples, so all three follow the order of the rows. The blocks bring their own line feeds,
 * and the function adds only those needed to keep one empty line between sections.
 */
#include "HelpText.h"

#include "CommandTable.h"

namespace {

// Ends in an empty line, since helpText() puts "Commands:" directly after it.
const char *const Introduction =
    R"(Usage: zq7scan [LINK OPTIONS] COMMAND [OPTIONS]
Measure a ZQ-7 radio data module from the command line: the Air monitor's frequency sweep and
time-domain sampling, the channel survey and plain command lines, with the same conversation
with the module as the zq7eval window. Data goes to standard output or files, progress and
messages to standard error.

)";

// The defaults here (COM1, 19200 baud, 2000 ms) are plain text, not read from the code that
// applies them, so a changed default must be changed here too. The same goes for the commands said
// to need --model: they should match the rows of the table with measures set.
const char *const LinkOptions =
    R"(Link options:
  -p, --port DEVICE      serial port of the module: a path (/dev/ttyUSB0, or one relative to the
                         working folder such as ./ttyZQ7), a device name (ttyUSB0) or COMn for the
                         n-th serial port; default COM1, the program's default port
  --lan ADDRESS:PORT     serial-to-Ethernet server of a LAN kit, which carries the module's
                         control line (the module's lines still use --port); needed for LAN
                         models
  --baud N               baud rate; default 19200, the program's default port settings
  -m, --model M          position in the model table (as "models" prints it) or the model's
                         name, case and runs of spaces ignored. Needed by sweep, sample and
                         survey, which check it against the module before measuring; send
                         takes position 0 when it is not given
  --timeout MS           a reply that has not come after MS milliseconds ends the run as a
                         link failure; default 2000
  -q, --quiet            no progress line on standard error
  --trace                the conversation with the module on standard error: each line sent
                         (TX) and each batch of bytes received (RX), with the local time to the
                         millisecond

An option's value may follow it as the next word or after "=" (--count=3, and -c3 for a short
form); "--" ends the options.

)";

// Must end with the "Examples:" line, because the commands' examples are added straight after it.
// The exit statuses are written out by hand and have to follow the program's exit codes. Those for
// signals are 128 plus the signal number: 129 for SIGHUP (1), 130 for SIGINT (2), 141 for SIGPIPE
// (13) and 143 for SIGTERM (15).
const char *const Ending = R"(Other options:
  -h, --help             show this help and exit
  -V, --version          show the version and exit

CSV files:
  UTF-8, a header line, one row per line ending in LF, fields separated by commas. Rows are
  written as each sweep or sample completes. A file is replaced when the first rows are ready
  (a run that fails before them leaves an earlier file as it was); --append adds to it instead.
  sweep, sample and the survey's --csv:
    sweep|sample         the sweep's or sample's number, from 1 (--append starts again at 1)
    time                 when the channel's level reply was read: UTC, ISO 8601 with
                         milliseconds (2026-05-01T12:00:00.250Z); a destination sweep's
                         channels all carry the time of its one answer
    channel              channel number
    frequency_mhz        the channel's frequency from the model's channel plan
    level_dbm            the level in whole dBm (with --average, the mean of the channel's
                         readings); empty when the module gave none
  With --format json the same rows are JSON lines, one object a row with the names above as
  keys, numbers as numbers and null for a missing level; there is no header line.
  the survey's --summary:
    channel, frequency_mhz
    occupancy_percent    the share of readings at or above -100 dBm
    mean_dbm, max_dbm, p90_dbm
                         mean, highest and 90th percentile of the readings
    readings             how many sweeps measured the channel
    rank                 1 for the quietest channel; empty without readings

Endings:
  At the end, and on Ctrl+C, SIGTERM, SIGHUP or a closed standard output, the module gets its
  own channel and EI back ("@CH", 250 ms, "@EI") and the port is closed. A second Ctrl+C sends
  the last line at once; a third ends at once and leaves the module as it is.

Exit status:
  0    success
  1    link failure (the line drops or a reply is lost; the rows measured so far stay written),
       an output that cannot be written (the message names it and the cause), or a line that
       send gave and the module refused ("*ER=")
  2    bad usage, or a --model of another band than the module's; nothing is measured
  3    the port cannot be opened (in use, no permission, missing); nothing is sent to the module
  4    the port opened, but its DSR line stayed off (no module on the line); nothing is sent
  5    the LAN kit's serial server cannot be reached; nothing is sent to the module
  129  ended by SIGHUP (the terminal closed), after the restore
  130  ended by Ctrl+C (SIGINT), after the restore
  141  standard output was closed by its reader, after the restore
  143  ended by SIGTERM, after the restore

Examples:
)";

} // namespace

QString helpText()
{
    QString text = QString::fromUtf8(Introduction) + QStringLiteral("Commands:\n");
    for (const ScanCommand &command : scanCommands())
        text += command.summary;
    // The last summary ends in a single line feed; this one makes the empty line before the link
    // options.
    text += QLatin1Char('\n') + QString::fromUtf8(LinkOptions);
    for (const ScanCommand &command : scanCommands()) {
        // Commands without options of their own, such as ports and send, are skipped; adding the
        // line feed for them too would leave stray empty lines.
        if (!command.optionsHelp.isEmpty())
            text += command.optionsHelp + QLatin1Char('\n');
    }
    text += QString::fromUtf8(Ending);
    for (const ScanCommand &command : scanCommands())
        text += command.examples;
    // Each example ends in an empty line to part it from the next, so the last one leaves two line
    // feeds. One is removed, and the help ends with a single line feed.
    if (text.endsWith(QStringLiteral("\n\n")))
        text.chop(1);
    return text;
}

QString versionText()
{
    // ZQ7_VERSION has to be a macro that expands to a string literal: the three pieces are joined
    // by the compiler, and a variable would not build here.
    return QStringLiteral("zq7scan " ZQ7_VERSION "\n");
}
