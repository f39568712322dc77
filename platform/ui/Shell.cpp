/*
 * Checks a folder, file or address first and hands it to the desktop only if it passes. A true
 * result means that the request was accepted, not that the other program has finished opening the
 * target.
 */
#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace Shell {

bool openFolder(const QString &path)
{
    if (!QDir(path).exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // QUrl keeps the scheme in lower case, so "HTTP" passes this comparison too.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") ||
        url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace Shell
