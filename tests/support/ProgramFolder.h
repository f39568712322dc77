#pragma once

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A program folder for the main window: a settings file naming the port (followed by
// `extraSettings`), and the icon.
inline bool prepareProgramFolder(const QTemporaryDir &dir, const QString &portPath,
                                 const QByteArray &extraSettings = {})
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    QFile settings(dir.filePath("zq7eval.ini"));
    if (!icon.save(dir.filePath("icon.png"), "PNG") || !settings.open(QIODevice::WriteOnly))
        return false;
    settings.write("[ComPort1]\r\nPort=" + portPath.toLocal8Bit() +
                   "\r\n[Application]\r\nAppIcon=icon.png\r\n" + extraSettings);
    return true;
}
