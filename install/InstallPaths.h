#pragma once

#include "install/InstInfo.h"

#include <QString>

// The folders the installer works with, fixed when its window is created.
struct InstallPaths
{
    QString desktop;
    QString destination;           // desktop + DestinationFolder
    QString source;                // the installer's folder + SourceFolder
    QString installedFolder;       // where the copy lands: destination + SourceFolder
    QString installedSettingsFile; // the copied settings file whose write protection goes

    static InstallPaths build(const QString &desktop, const QString &programFolder,
                              const InstInfo &info);
};
