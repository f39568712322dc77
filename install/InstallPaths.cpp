#include "install/InstallPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Names from the settings file are appended, never taken as absolute paths: a name that starts
// with a separator still lands inside the folder it is joined to.
QString join(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// Strictly below: a name that resolves to the folder itself names no folder of its own.
bool below(const QString &path, const QString &folder)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.size() > prefix.size() && path.startsWith(prefix);
}

// The desktop by its real path: every folder below it is made a real folder, so that a path
// built here is the path that is written.
QString realPath(const QString &folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(folder) : real;
}

} // namespace

InstallPaths InstallPaths::build(const QString &desktop, const QString &programFolder,
                                 const InstInfo &info)
{
    InstallPaths paths;
    paths.desktop = realPath(desktop);
    paths.packageFolder = QDir::cleanPath(programFolder);
    paths.destination = join(paths.desktop, info.destinationFolder);
    paths.source = join(paths.packageFolder, info.sourceFolder);
    // The copy is named after the source folder itself, whatever folders lead to it.
    paths.installedFolder = join(paths.destination, QFileInfo(paths.source).fileName());
    paths.installedSettingsFile = join(paths.installedFolder, info.iniFile);
    return paths;
}

std::optional<InstallPaths::Outside> InstallPaths::outside() const
{
    const Outside checks[] = {{destination, desktop},
                              {source, packageFolder},
                              {installedFolder, destination},
                              {installedSettingsFile, installedFolder}};
    for (const Outside &check : checks) {
        if (!below(check.path, check.folder))
            return check;
    }
    return std::nullopt;
}
