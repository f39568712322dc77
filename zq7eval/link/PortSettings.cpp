/*
 * Holds the serial port's settings as names and translates them into what opening the port needs.
 * load() reads each key over the current value and forces list settings to a spelling from their
 * list, so that isCustomRate() and the name comparisons in SerialPort.cpp can compare exactly.
 * baudRateValue() and devicePath() then derive the numeric rate and the device file. The device
 * folder is one value shared by all PortSettings objects.
 */
#include "link/PortSettings.h"

#include "platform/IniFile.h"

namespace {

const QString Section = QStringLiteral("ComPort1");

// Returned by reference so that setDeviceFolder() can assign to it; the folder is set up on first
// use and ends in a slash, because devicePath() appends the name directly.
QString &deviceFolder()
{
    static QString folder = QStringLiteral("/dev/");
    return folder;
}

// As the serial port library reads a name: a path from the root or from the working folder.
bool isPath(const QString &name)
{
    return name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./")) ||
           name.startsWith(QLatin1String("../"));
}

// The list's own spelling of `text`, or `fallback` when the list does not hold it.
QString canonical(const QStringList &names, const QString &text, const QString &fallback)
{
    // Case and outer blanks are ignored: " even " yields "Even", while a rate of "12345" is in no
    // list and yields the fallback.
    for (const QString &name : names) {
        if (name.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return name;
    }
    return fallback;
}

} // namespace

const QStringList PortSettings::BaudRates = {
    "Custom", "110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",
    "14400",  "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
const QStringList PortSettings::StopBitNames = {"1", "1.5", "2"};
const QStringList PortSettings::DataBitNames = {"5", "6", "7", "8"};
const QStringList PortSettings::ParityNames = {"None", "Odd", "Even", "Mark", "Space"};
const QStringList PortSettings::FlowControlNames = {"Hardware", "Software", "None", "Custom"};

void PortSettings::load(const QString &iniPath)
{
    port = IniFile::readKey(iniPath, Section, "Port", port).trimmed();
    baudRate =
        canonical(BaudRates, IniFile::readKey(iniPath, Section, "BaudRate", baudRate), "9600");
    // Parsing works on a copy, so text that is no number, zero or a negative rate leaves
    // customBaudRate as it was.
    int rate = customBaudRate;
    if (IniFile::parseInteger(
            IniFile::readKey(iniPath, Section, "CustomBaudRate", QString::number(rate)).trimmed(),
            rate) &&
        rate > 0)
        customBaudRate = rate;
    stopBits =
        canonical(StopBitNames, IniFile::readKey(iniPath, Section, "StopBits", stopBits), "1");
    dataBits =
        canonical(DataBitNames, IniFile::readKey(iniPath, Section, "DataBits", dataBits), "8");
    parity = canonical(ParityNames, IniFile::readKey(iniPath, Section, "Parity", parity), "None");
    flowControl = canonical(
        FlowControlNames, IniFile::readKey(iniPath, Section, "FlowControl", flowControl), "Custom");
}

void PortSettings::store(const QString &iniPath) const
{
    IniFile::writeKey(iniPath, Section, "Port", port);
    IniFile::writeKey(iniPath, Section, "BaudRate", baudRate);
    if (isCustomRate())
        IniFile::writeKey(iniPath, Section, "CustomBaudRate", QString::number(customBaudRate));
    IniFile::writeKey(iniPath, Section, "StopBits", stopBits);
    IniFile::writeKey(iniPath, Section, "DataBits", dataBits);
    IniFile::writeKey(iniPath, Section, "Parity", parity);
    IniFile::writeKey(iniPath, Section, "FlowControl", flowControl);
}

int PortSettings::baudRateValue() const
{
    // Every entry of BaudRates except "Custom" must be a plain decimal number, or toInt() gives 0.
    return isCustomRate() ? customBaudRate : baudRate.toInt();
}

QString PortSettings::devicePath() const
{
    // COM numbers start at 1 and ttyS numbers at 0, so "COM3" becomes ttyS2 in the device folder.
    // "COM0" or "COMX" is not a port number and is treated as an ordinary device name below.
    if (port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int number = port.mid(3).toInt(&ok);
        if (ok && number > 0)
            return deviceFolder() + QStringLiteral("ttyS%1").arg(number - 1);
    }
    return isPath(port) ? port : deviceFolder() + port;
}

void PortSettings::setDeviceFolder(const QString &folder)
{
    deviceFolder() = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
