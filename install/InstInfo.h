#pragma once

#include <QString>

class IniFile;

// The installer's settings: section "InstInfo" of its own settings file, read once at start.
struct InstInfo
{
    QString place;
    QString destinationFolder;
    QString sourceFolder;
    QString iniFile;
    QString image;
    QString title1;
    QString title4;
    QString title5;
    QString title6;

    static InstInfo read(const IniFile &settings);
};

// The installer's settings file: its own file name with ".ini" in place of any extension.
QString instInfoPath(const QString &programFilePath);
