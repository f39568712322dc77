#pragma once

#include "ProgramFolder.h"
#include "platform/IniFile.h"
#include "shell/Language.h"

#include <QFile>

// The program folder as delivered (settings file, icon, version box picture, a program file with
// version information), its port the given one, in the given language: the settings file gains
// `Language=en` for English and no key for Japanese, as a user's file has none until one is
// chosen. False when a delivered file cannot be copied.
inline bool writeDeliveredFolder(const ProgramFolder &dir, const QString &port, UiLanguage language)
{
    const QString delivered = QStringLiteral(ZQ7_SOURCE_TREE "/zq7eval/resources/delivered/");
    QFile::remove(dir.settingsPath());
    if (!QFile::copy(delivered + QStringLiteral("zq7eval.ini"), dir.settingsPath()))
        return false;
    QFile::setPermissions(dir.settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const char *picture : {"zq7eval.png", "about.png"})
        QFile::copy(delivered + QLatin1String(picture), dir.filePath(QLatin1String(picture)));
    QFile::copy(QStringLiteral(ZQ7_SOURCE_TREE "/tests/fixtures/version/full.bin"),
                dir.programPath());
    IniFile::writeKey(dir.settingsPath(), QStringLiteral("ComPort1"), QStringLiteral("Port"), port);
    if (language == UiLanguage::English)
        IniFile::writeKey(dir.settingsPath(), QStringLiteral("Application"),
                          QStringLiteral("Language"), QStringLiteral("en"));
    return true;
}
