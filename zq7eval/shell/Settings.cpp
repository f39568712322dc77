/*
 * Turns the settings file into plain structs and derives where that file lies. Each read() starts
 * from a default-constructed struct and passes every field's present value as the fallback, so the
 * defaults live in the header alone. Only the network settings are written back from here, and the
 * caller must still call updateFile() on the file.
 */
#include "shell/Settings.h"

#include "platform/IniFile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString information = QStringLiteral("Information");
const QString application = QStringLiteral("Application");
const QString helpResource = QStringLiteral("HelpResource");
const QString module = QStringLiteral("Module");

// Accepts exactly four hexadecimal digits after trimming and returns them in upper case: " 1a2f "
// gives "1A2F", while "12G4" or "123" gives an empty string.
QString checkCode(const QString &text)
{
    static const QRegularExpression fourHexDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    const QString code = text.trimmed();
    return fourHexDigits.match(code).hasMatch() ? code.toUpper() : QString();
}

} // namespace

ProgramPaths ProgramPaths::forProgram(const QString &programFilePath)
{
    const QFileInfo info(programFilePath);
    QString dir = info.absolutePath();
    // A root directory already ends with the delimiter, so adding one blindly would double it.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    const QString name = info.fileName();
    // Only the last dot counts, and a leading one does not start an extension: "eval.v2.exe" gives
    // "eval.v2.ini", "eval" gives "eval.ini" and ".eval" gives ".eval.ini".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return {dir, dir + base + QStringLiteral(".ini")};
}

MainSettings MainSettings::read(const IniFile &ini)
{
    MainSettings s;
    s.consoleColours = readConsoleColours(ini);
    s.graphColours = readGraphColours(ini);
    s.Destination = ini.readString(information, "destination", s.Destination);
    s.FormCaption = ini.readString(application, "FormCaption", s.FormCaption);
    s.AppTitle = ini.readString(application, "AppTitle", s.AppTitle);
    s.AppIcon = ini.readString(application, "AppIcon", s.AppIcon);
    s.CPUpower = ini.readInteger(application, "CPUpower", s.CPUpower);
    // Keys count from 1 and the list from 0, so HelpFile1 fills element 0 and HelpFile4 element 3.
    for (int i = 0; i < s.HelpFiles.size(); ++i)
        s.HelpFiles[i] =
            ini.readString(application, QStringLiteral("HelpFile%1").arg(i + 1), s.HelpFiles[i]);
    // A missing key yields an empty string, which fails the pattern, so missing and malformed
    // codes both end up empty.
    s.UserIDCheckCode = checkCode(ini.readString(module, "UserIDCheckCode", QString()));
    return s;
}

NetworkSettings NetworkSettings::read(const IniFile &ini)
{
    NetworkSettings s;
    s.RemoteAddress = ini.readString(information, "RemoteAddress", s.RemoteAddress);
    s.PortNumber = ini.readString(information, "PortNumber", s.PortNumber);
    return s;
}

void NetworkSettings::write(IniFile &ini) const
{
    ini.writeString(information, "RemoteAddress", RemoteAddress);
    ini.writeString(information, "PortNumber", PortNumber);
}

VersionBoxSettings VersionBoxSettings::read(const IniFile &ini)
{
    VersionBoxSettings s;
    s.URL = ini.readString(helpResource, "URL", s.URL);
    s.HelpImage1 = ini.readString(helpResource, "HelpImage1", s.HelpImage1);
    // The numbering skips 7, so element 6 is read from HelpLabel8. This table needs one number for
    // each element of HelpLabels; lengthening the list alone would read past its end.
    const int labelNumbers[] = {1, 2, 3, 4, 5, 6, 8};
    for (int i = 0; i < s.HelpLabels.size(); ++i)
        s.HelpLabels[i] = ini.readString(
            helpResource, QStringLiteral("HelpLabel%1").arg(labelNumbers[i]), s.HelpLabels[i]);
    return s;
}
