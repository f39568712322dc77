#pragma once

#include "sim/Simulator.h"

#include <QString>

namespace zq7sim {

struct CommandLine
{
    Options options;
    QString scriptPath;
    QString error; // empty when the arguments were good
};

CommandLine parseCommandLine(int argc, char **argv);
const char *usage();

// The user-ID check code from the program's settings file ([Module] UserIDCheckCode).
QByteArray checkCodeFromIni(const QString &path, QString *error);

} // namespace zq7sim
