#pragma once

#include "platform/TextEncoding.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A program folder of its own for a test: the program file's path, its settings file (written
// in the program's code page, as a user's editor would) and its icon.
class ProgramFolder : public QTemporaryDir
{
public:
    QString programPath() const { return filePath(QStringLiteral("zq7eval")); }
    QString settingsPath() const { return filePath(QStringLiteral("zq7eval.ini")); }

    bool writeSettings(const QString &text) const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::WriteOnly) && file.write(TextEncoding::toCp932(text)) >= 0 &&
               file.flush();
    }
    QString settingsText() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? TextEncoding::fromCp932(file.readAll()) : QString();
    }
    bool writeIcon(const QString &name = QStringLiteral("icon.png")) const
    {
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::blue);
        return icon.save(filePath(name), "PNG");
    }
    // Tests are run with the source folder named; benchmarks have it built in. Without a
    // program file that carries version information the version box would stop the start-up
    // with an error box.
    bool writeVersionedProgramFile() const
    {
#ifdef ZQ7_BENCH_SOURCE_DIR
        const QString sourceDir = QStringLiteral(ZQ7_BENCH_SOURCE_DIR);
#else
        const QString sourceDir = qEnvironmentVariable("ZQ7_SOURCE_DIR");
#endif
        return sourceDir.isEmpty() ||
               QFile::copy(sourceDir + QStringLiteral("/tests/fixtures/version/full.bin"),
                           programPath());
    }
    // Settings that name the port (followed by `extraSettings`), the icon they name (also the
    // version box's picture), and a program file that carries version information.
    bool prepareForPort(const QString &portPath, const QString &extraSettings = {}) const
    {
        return writeIcon() && writeVersionedProgramFile() &&
               writeSettings(QStringLiteral("[ComPort1]\r\nPort=") + portPath +
                             QStringLiteral("\r\n[Application]\r\nAppIcon=icon.png\r\n"
                                            "[HelpResource]\r\nHelpImage1=icon.png\r\n") +
                             extraSettings);
    }
};
