#pragma once

#include <QString>

// The short name of a configured serial port, for places too narrow for a path: a link such as
// /dev/serial/by-id/usb-FTDI_…-port0 gives the name of the device it stands for ("ttyUSB0"), any
// other path its last part, and a bare name ("COM1", "ttyS0") itself.
QString deviceShortName(const QString &port);
