#include "install/InstallPaths.h"

#include <QDir>

namespace {

// Names from the settings file are appended, never taken as absolute paths: a name that starts
// with a separator still lands inside the folder it is joined to.
QString join(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace

InstallPaths InstallPaths::build(const QString &desktop, const QString &programFolder,
                                 const InstInfo &info)
{
    InstallPaths paths;
    paths.desktop = QDir::cleanPath(desktop);
    paths.destination = join(paths.desktop, info.destinationFolder);
    paths.source = join(programFolder, info.sourceFolder);
    paths.installedFolder = join(paths.destination, info.sourceFolder);
    paths.installedSettingsFile = join(paths.installedFolder, info.iniFile);
    return paths;
}
