#include "HelpText.h"

QString helpText()
{
    return QStringLiteral(
        R"(Usage: zq7scan [--port DEVICE] [--lan ADDRESS:PORT] [--baud N] [--model M] [--quiet] COMMAND [OPTIONS]
Measure a ZQ-7 radio data module from the command line: the Air monitor's frequency sweep and
time-domain sampling, the channel survey and plain command lines, with the same conversation
with the module as the zq7eval window. Data goes to standard output or files, progress and
messages to standard error.

Commands:
  models                 list the model table: position, name, band, channels
  sweep                  sweep the channels: one CSV row per channel per sweep
  sample                 sample one channel at a fixed interval: one CSV row per sample
  survey                 sweep the band for a time, then write the survey and name the
                         quietest channels
  send LINE...           send each line in the transmit queue's pace and print each reply
                         as received and decoded

Link options:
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

Sweep options:
  --source this|destination
                         this station steps through the channels ("@CH", "@RA"), or the
                         destination station measures the band ("@CA" once a second);
                         default this
  --start CH, --end CH   first and last channel; default the model's channel range
  --count N              number of sweeps; default 1
  --duration SECONDS     sweep for this long instead (the last sweep is completed)
  --csv FILE|-           CSV rows: sweep,time,channel,frequency_mhz,level_dbm
  --amf FILE             graph data file (.AMF) of the last sweep, as zq7eval saves it

Sample options:
  --channel CH           channel to sample (required)
  --interval MS          sampling interval, at least 100; default 100
  --count N              number of samples, 10 to 5000; default 30
  --csv FILE|-           CSV rows: sample,time,channel,frequency_mhz,level_dbm
  --amt FILE             graph data file (.AMT) of the series, as zq7eval saves it

Survey options:
  --duration SECONDS     how long to survey (required)
  --csv FILE|-           the survey's sweep CSV
  --summary FILE         the survey's per-channel summary CSV

Other options:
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
)");
}

QString versionText()
{
    return QStringLiteral("zq7scan " ZQ7_VERSION "\n");
}
