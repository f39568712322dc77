#pragma once

#include "airmonitor/OptionSettings.h"

#include <QString>
#include <QStringList>

class IniFile;

// Every key of the program's settings file with its default, grouped by the window that reads it.
// The options dialog's keys are the Air monitor's (airmonitor/OptionSettings).

// Where the program and its settings file are: ExeDir ends with a path delimiter; SettingsPath is
// the program file with its extension replaced by ".ini" (or ".ini" appended when it has none).
struct ProgramPaths
{
    QString ExeDir;
    QString SettingsPath;
    static ProgramPaths forProgram(const QString &programFilePath);
};

// What the main window's creation step reads, in the order it reads it.
struct MainSettings
{
    ConsoleColours consoleColours;
    GraphColours graphColours;
    QString Destination = QStringLiteral("All");
    QString FormCaption = QStringLiteral("Error !!");
    QString AppTitle = QStringLiteral("Error!!");
    QString AppIcon = QStringLiteral("Error !!");
    int CPUpower = 1;
    QStringList HelpFiles{4, QStringLiteral("File not found.")};
    // The check code the module requires with user ID F000: four hexadecimal digits, empty when
    // the settings file does not hold a valid one.
    QString UserIDCheckCode;

    static MainSettings read(const IniFile &ini);
};

struct NetworkSettings
{
    QString RemoteAddress;
    QString PortNumber = QStringLiteral("30704");

    static NetworkSettings read(const IniFile &ini);
    void write(IniFile &ini) const;
};

struct VersionBoxSettings
{
    QString URL = QStringLiteral("ini file error");
    QString HelpImage1 = QStringLiteral("Error !!");
    // HelpLabel1 to HelpLabel6, then HelpLabel8.
    QStringList HelpLabels{7, QStringLiteral("Error !!")};

    static VersionBoxSettings read(const IniFile &ini);
};
