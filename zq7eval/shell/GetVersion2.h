#pragma once

#include <QString>

#include <stdexcept>

class VersionDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The strings of a program file's version information. A field the file does not provide stays
// empty.
struct TEXEVersionData
{
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
};

// Finds the VS_VERSIONINFO block embedded in the file and reads the strings of its first
// translation. Throws VersionDataError when the file cannot be read, holds no such block, or the
// block names no translation.
TEXEVersionData ReadVersionData(const QString &fileName);
