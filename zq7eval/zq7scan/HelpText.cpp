#include "HelpText.h"

#include "CommandTable.h"

namespace {

const char *const Introduction =
    R"(Usage: zq7scan [--port DEVICE] [--lan ADDRESS:PORT] [--baud N] [--model M] [--quiet] COMMAND [OPTIONS]
Measure a ZQ-7 radio data module from the command line: the Air monitor's frequency sweep and
time-domain sampling, the channel survey and plain command lines, with the same conversation
with the module as the zq7eval window. Data goes to standard output or files, progress and
messages to standard error.

)";

const char *const LinkOptions =
    R"(Link options:
  --port DEVICE          serial port of the module (/dev/ttyUSB0, ttyUSB0, or COMn for the
                         n-th serial port); default COM1, the program's default port
  --lan ADDRESS:PORT     serial-to-Ethernet server of a LAN kit, which carries the module's
                         control line (the module's lines still use --port); needed for LAN
                         models
  --baud N               baud rate; default 19200, the program's default port settings
  --model M              position in the model table (as "models" prints it) or the model's
                         name, case and runs of spaces ignored; default 0
  --timeout MS           a reply that has not come after MS milliseconds ends the run as a
                         link failure; default 2000
  -q, --quiet            no progress line on standard error

)";

const char *const Ending = R"(Other options:
  -h, --help             show this help and exit
  --version              show the version and exit

Times in the CSV rows are UTC, ISO 8601 with milliseconds; frequencies come from the model's
channel plan. Rows are flushed as they come. At the end, and after Ctrl+C or SIGTERM, the
module gets its own channel and EI back ("@CH", 250 ms, "@EI"); a second Ctrl+C ends at once.

Exit status:
  0    success
  1    link failure: the line drops or a reply is lost; the rows measured so far stay written
  2    bad usage; nothing is sent to the module
  3    the port cannot be opened; nothing is sent to the module
  4    the port opened, but its DSR line stayed off (no module on the line); nothing is sent
  5    the LAN kit's serial server cannot be reached; nothing is sent to the module
  130  interrupted, after the files are complete and the module restored

Examples:
  zq7scan --port /dev/ttyUSB0 --model "ZQ7-USB 434MHz" sweep --count 3 --csv -
  zq7scan --port /dev/ttyUSB0 --model 5 sample --channel 10 --count 100 --amt ch10.AMT
  zq7scan --port /dev/ttyUSB0 send @CH @EI
)";

} // namespace

QString helpText()
{
    QString text = QString::fromUtf8(Introduction) + QStringLiteral("Commands:\n");
    for (const ScanCommand &command : scanCommands())
        text += command.summary;
    text += QLatin1Char('\n') + QString::fromUtf8(LinkOptions);
    for (const ScanCommand &command : scanCommands()) {
        if (!command.optionsHelp.isEmpty())
            text += command.optionsHelp + QLatin1Char('\n');
    }
    return text + QString::fromUtf8(Ending);
}

QString versionText()
{
    return QStringLiteral("zq7scan " ZQ7_VERSION "\n");
}
