#pragma once

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A program folder for the main window: a settings file naming the port (followed by
// `extraSettings`), the icon (also the version box's picture), and a program file that carries
// version information.
inline bool prepareProgramFolder(const QTemporaryDir &dir, const QString &portPath,
                                 const QByteArray &extraSettings = {})
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    QFile settings(dir.filePath("zq7eval.ini"));
    // Tests run with the source folder named; benchmarks may go without version information.
    const QString sourceDir = qEnvironmentVariable("ZQ7_SOURCE_DIR");
    const QString versionFixture = sourceDir + "/tests/fixtures/version/full.bin";
    if (!icon.save(dir.filePath("icon.png"), "PNG") || !settings.open(QIODevice::WriteOnly) ||
        (!sourceDir.isEmpty() && !QFile::copy(versionFixture, dir.filePath("zq7eval"))))
        return false;
    settings.write("[ComPort1]\r\nPort=" + portPath.toLocal8Bit() +
                   "\r\n[Application]\r\nAppIcon=icon.png\r\n"
                   "[HelpResource]\r\nHelpImage1=icon.png\r\n" +
                   extraSettings);
    return true;
}
