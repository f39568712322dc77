#include "link/DeviceName.h"

#include <QFileInfo>

QString deviceShortName(const QString &port)
{
    const QFileInfo configured(port);
    const QFileInfo device(configured.canonicalFilePath());
    // The kernel's devices sit directly in /dev; a pseudo-terminal (/dev/pts/3) has no name of
    // its own worth showing, so its link keeps the link's name.
    if (configured.isSymLink() && device.absolutePath() == QStringLiteral("/dev"))
        return device.fileName();
    const QString last = configured.fileName();
    return last.isEmpty() ? port : last;
}
