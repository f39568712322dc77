#pragma once

#include <QString>

// The program that holds a serial device, as its lock file says ("zq7eval (process 4711)"):
// serial programs lock a device with a file in the system's lock folder that names their
// process. Empty when no lock names a running process.
QString portHolder(const QString &devicePath);
