#pragma once

#include "install/InstInfo.h"

#include <QString>

#include <optional>

// The folders the installer works with, fixed when its window is created.
struct InstallPaths
{
    // A path built from a name of the settings file that leaves the folder it is joined to.
    struct Outside
    {
        QString path;
        QString folder;
    };

    QString desktop;               // its real path
    QString packageFolder;         // the installer's folder
    QString destination;           // desktop + DestinationFolder
    QString source;                // the installer's folder + SourceFolder
    QString installedFolder;       // where the copy lands: destination + the source's own name
    QString installedSettingsFile; // the copied settings file whose write protection goes

    static InstallPaths build(const QString &desktop, const QString &programFolder,
                              const InstInfo &info);

    // The first name of the settings file that climbs out of its folder ("..", "../../x"):
    // the destination must lie in the desktop, the source in the package folder, the installed
    // settings file in the installed folder. Nothing when every name stays inside.
    std::optional<Outside> outside() const;
};
