/*
 * Checks how the program's settings are derived from its ini file: the file's path, the defaults
 * for missing keys, the conversion of values, and the language choice. Most tests build a small
 * file with iniWith(), read a settings group from it and compare the fields. Option settings are
 * written back through an IniFile object, while the language is stored straight into the file by
 * its path.
 */
#include "shell/Settings.h"
#include "platform/IniFile.h"
#include "shell/Language.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file stays in dir after the return, so dir must outlive later use of the returned object's
// path.
IniFile iniWith(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath("zq7eval.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    // Closed first so that the content is on disk when IniFile reads it.
    f.close();
    return IniFile(path);
}

TEST(SettingsTest, ProgramPathsReplaceOrAddTheExtension)
{
    // With no extension .ini is added, while .EXE is replaced by it; ExeDir keeps its trailing
    // slash.
    EXPECT_EQ(ProgramPaths::forProgram("/opt/zq/zq7eval").SettingsPath, "/opt/zq/zq7eval.ini");
    EXPECT_EQ(ProgramPaths::forProgram("/opt/zq/zq7eval").ExeDir, "/opt/zq/");
    EXPECT_EQ(ProgramPaths::forProgram("/opt/zq/ZQ7EVAL.EXE").SettingsPath, "/opt/zq/ZQ7EVAL.ini");
}

TEST(SettingsTest, MissingKeysTakeTheirDefaults)
{
    QTemporaryDir dir;
    const IniFile ini = iniWith(dir, "[Information]\r\ndestination=Japan\r\n");
    const MainSettings s = MainSettings::read(ini);
    EXPECT_EQ(s.Destination, "Japan");
    EXPECT_EQ(s.consoleColours.Font, 16777215);
    EXPECT_EQ(s.consoleColours.Back, 0x800000);
    EXPECT_EQ(s.graphColours.c1Main, 0xF0CAA6);
    EXPECT_EQ(s.graphColours.c2AreaLine, 0);
    EXPECT_EQ(s.FormCaption, "Error !!");
    EXPECT_EQ(s.AppTitle, "Error!!");
    EXPECT_EQ(s.AppIcon, "Error !!");
    EXPECT_EQ(s.CPUpower, 1);
    // Four help files, each with the same default text.
    EXPECT_EQ(s.HelpFiles, QStringList(4, "File not found."));
    EXPECT_TRUE(s.UserIDCheckCode.isEmpty());

    const NetworkSettings net = NetworkSettings::read(ini);
    EXPECT_EQ(net.RemoteAddress, "");
    EXPECT_EQ(net.PortNumber, "30704");
    const VersionBoxSettings box = VersionBoxSettings::read(ini);
    EXPECT_EQ(box.URL, "ini file error");
    EXPECT_EQ(box.HelpLabels, QStringList(7, "Error !!"));
    EXPECT_EQ(OptionSettings::read(ini).ClipBoardImageType, 0);
}

TEST(SettingsTest, ValuesAreReadWithTheFileRules)
{
    QTemporaryDir dir;
    const IniFile ini = iniWith(dir, "[graph COLOR]\r\n c1Main = 255 \r\nc1Over=red\r\n"
                                     "[Application]\r\nCPUpower=0x10\r\nHelpFile3=manual.pdf\r\n"
                                     "[Module]\r\nUserIDCheckCode= a5c3 \r\n"
                                     "[HelpResource]\r\nHelpLabel8=eight\r\nHelpLabel7=seven\r\n");
    const MainSettings s = MainSettings::read(ini);
    EXPECT_EQ(s.graphColours.c1Main, 255);
    EXPECT_EQ(s.graphColours.c1Over, 16711680);
    EXPECT_EQ(s.CPUpower, 16);
    // The keys count from 1 and the list from 0, so HelpFile3 is entry 2.
    EXPECT_EQ(s.HelpFiles[2], "manual.pdf");
    // The code is trimmed and turned into capitals.
    EXPECT_EQ(s.UserIDCheckCode, "A5C3");
    // The last of the seven labels comes from HelpLabel8, not HelpLabel7, whatever their order in
    // the file.
    EXPECT_EQ(VersionBoxSettings::read(ini).HelpLabels.last(), "eight");
}

TEST(SettingsTest, CheckCodeMustBeFourHexDigits)
{
    QTemporaryDir dir;
    // One digit short, one too many, a letter that is no hex digit, and a blank inside: each gives
    // an empty code instead of a corrected one.
    for (const char *bad : {"A5C", "A5C3D", "G5C3", "A5 C3"}) {
        const IniFile ini = iniWith(dir, QByteArray("[Module]\r\nUserIDCheckCode=") + bad);
        EXPECT_TRUE(MainSettings::read(ini).UserIDCheckCode.isEmpty()) << bad;
    }
}

TEST(SettingsTest, OptionSettingsRoundTrip)
{
    QTemporaryDir dir;
    IniFile ini = iniWith(dir, "");
    OptionSettings s;
    s.graphColours.c2Point = 0xFFFF00;
    // Zero differs from the default 0x800000, so a value that was not written, or was taken for
    // missing, would be noticed.
    s.consoleColours.Back = 0;
    s.ClipBoardImageType = 2;
    s.write(ini);
    // Read from the same object, so the round trip goes through its memory and needs no
    // updateFile().
    const OptionSettings back = OptionSettings::read(ini);
    EXPECT_EQ(back.graphColours.c2Point, 0xFFFF00);
    EXPECT_EQ(back.consoleColours.Back, 0);
    EXPECT_EQ(back.ClipBoardImageType, 2);
    // c1Main was left alone, so its default is written out, in decimal: 0xF0CAA6 is 15780518.
    EXPECT_TRUE(ini.text().contains("[Graph color]\r\nc1Main=15780518\r\n"));
}

// Only "en" in any case switches the texts; anything else, or no key, keeps them as written.
TEST(SettingsTest, LanguageKeyChoosesEnglishOnlyForEn)
{
    const std::pair<QByteArray, UiLanguage> cases[] = {
        {"", UiLanguage::Japanese},
        {"[Application]\r\nLanguage=en\r\n", UiLanguage::English},
        {"[Application]\r\nLanguage= EN \r\n", UiLanguage::English},
        {"[Application]\r\nLanguage=ja\r\n", UiLanguage::Japanese},
        {"[Application]\r\nLanguage=english\r\n", UiLanguage::Japanese},
        {"[Application]\r\nLanguage=\r\n", UiLanguage::Japanese},
    };
    for (const auto &[content, language] : cases) {
        // A new folder for each case, so no content is left over from the one before.
        QTemporaryDir dir;
        EXPECT_EQ(LanguageSetting::read(iniWith(dir, content)), language) << content.constData();
    }
}

TEST(SettingsTest, StoringTheLanguageKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QByteArray before = "; hand-written\r\n[Application]\r\nAppTitle=ZQ\r\n\r\n"
                              "[Link]\r\nReconnect=1\r\n";
    // The IniFile is a temporary and is gone after this line; the file it read stays for store()
    // to change.
    const QString path = iniWith(dir, before).path();
    LanguageSetting::store(path, UiLanguage::English);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    EXPECT_TRUE(after.startsWith("; hand-written\r\n[Application]\r\n")) << after.constData();
    EXPECT_TRUE(after.contains("Language=en\r\n")) << after.constData();
    EXPECT_TRUE(after.contains("AppTitle=ZQ\r\n"));
    EXPECT_TRUE(after.contains("[Link]\r\nReconnect=1\r\n"));
    EXPECT_EQ(LanguageSetting::readFile(path), UiLanguage::English);
    // Storing Japanese must undo the earlier English, as the file already holds a Language key.
    LanguageSetting::store(path, UiLanguage::Japanese);
    EXPECT_EQ(LanguageSetting::readFile(path), UiLanguage::Japanese);
    // A missing file is no error and gives Japanese, the same as a missing key.
    EXPECT_EQ(LanguageSetting::readFile(dir.filePath("missing.ini")), UiLanguage::Japanese);
}

} // namespace
