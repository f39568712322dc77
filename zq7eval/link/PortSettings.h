#pragma once

#include <QString>
#include <QStringList>

// The serial port's own settings, kept in the settings file's `ComPort1` section one key at a
// time. Names are those of the port component; a name outside its list falls back as stored.
struct PortSettings
{
    static const QStringList BaudRates;
    static const QStringList StopBitNames;
    static const QStringList DataBitNames;
    static const QStringList ParityNames;
    static const QStringList FlowControlNames;

    QString port = QStringLiteral("COM1");
    QString baudRate = QStringLiteral("19200");
    int customBaudRate = 9600;
    QString stopBits = QStringLiteral("1");
    QString dataBits = QStringLiteral("8");
    QString parity = QStringLiteral("None");
    QString flowControl = QStringLiteral("Hardware");

    // Reads the keys present; a missing key keeps the current value.
    void load(const QString &iniPath);
    // Writes the keys; `CustomBaudRate` only when the rate is "Custom".
    void store(const QString &iniPath) const;

    bool isCustomRate() const { return baudRate == QLatin1String("Custom"); }
    int baudRateValue() const;
    // The device the port opens: "COMn" is the system's n-th serial port, a name without a
    // folder ("ttyUSB0") lies in the device folder, and a path is taken as it is. Whatever looks
    // for the device goes by this path too, so it finds what opening would open.
    QString devicePath() const;

    // The folder of devices named without one: /dev/, unless a test lays out its own.
    static void setDeviceFolder(const QString &folder);
};
