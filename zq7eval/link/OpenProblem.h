#pragma once

#include <QSerialPort>
#include <QString>

// Why a serial device that exists could not be opened, told in a line of its own under the
// port's open-failure message: the first thing a user with a real adapter meets is a device
// that only the "dialout" group may open, or one another program holds.
enum class OpenProblem
{
    None,
    NoPermission,
    Busy
};

// The kind of problem behind a failed open of the device at path; the port reports both a
// missing right and a held device as a permission error, so the device's rights tell them apart.
OpenProblem openProblemOf(QSerialPort::SerialPortError error, const QString &devicePath);
// The group that may read and write the device, when its rights give one; empty otherwise.
QString deviceGroup(const QString &devicePath);
// The cause and the remedy in one line; empty for None.
QString openProblemText(OpenProblem problem, const QString &devicePath);
