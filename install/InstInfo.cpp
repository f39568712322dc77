/*
 * Fills an InstInfo from one section of the settings file and derives where that file lies. The
 * folder, file and picture entries go through relativePath(), which turns backslashes into
 * slashes; Place and the titles are kept as read. An absent key is no error: Place falls back to
 * "Japan" and the other fields to one marker text, so the caller gets a filled struct even from an
 * empty IniFile.
 */
#include "install/InstInfo.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString section = QStringLiteral("InstInfo");
const QString missing = QStringLiteral("Error !!");

// Folder and file names written with backslashes in settings made for Windows still name the
// same folders here.
QString relativePath(const IniFile &settings, const QString &key)
{
    QString value = settings.readString(section, key, missing);
    return value.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

InstInfo InstInfo::read(const IniFile &settings)
{
    InstInfo info;
    info.place = settings.readString(section, QStringLiteral("Place"), QStringLiteral("Japan"));
    info.destinationFolder = relativePath(settings, QStringLiteral("DestinationFolder"));
    info.sourceFolder = relativePath(settings, QStringLiteral("SourceFolder"));
    info.iniFile = relativePath(settings, QStringLiteral("IniFile"));
    info.image = relativePath(settings, QStringLiteral("Image"));
    info.title1 = settings.readString(section, QStringLiteral("Title1"), missing);
    info.title4 = settings.readString(section, QStringLiteral("Title4"), missing);
    info.title5 = settings.readString(section, QStringLiteral("Title5"), missing);
    info.title6 = settings.readString(section, QStringLiteral("Title6"), missing);
    return info;
}

QString instInfoPath(const QString &programFilePath)
{
    // completeBaseName() cuts at the last dot only: "Setup.v2.exe" leads to "Setup.v2.ini".
    const QFileInfo program(programFilePath);
    return program.dir().filePath(program.completeBaseName() + QStringLiteral(".ini"));
}
