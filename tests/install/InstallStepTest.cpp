/*
 * Runs the install wizard against a temporary home folder and package, then checks the copy in
 * Kit/Eval on the desktop, the messages, the exit code, the file modes and the folders opened. A
 * test prepares the picture, the settings and the source folder first, then calls install() or
 * clicks through the pages itself. Where a test installs more than once, a RecordingUi made just
 * before a run collects the results of that run alone. Most of the later tests place links or
 * climbing paths in the way and check that nothing outside the copy is written or changed.
 */
#include "InstallFixture.h"
#include "install/MainForm1Names.h"

#include <QCheckBox>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using InstallStepTest = InstallFixture;

// Returns the permission bits without the file type, or 0 if the path cannot be read, which
// matches none of the modes expected here. stat follows links, so for a link this is the mode of
// its target.
mode_t modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The text a symbolic link holds, as it was written.
std::string linkText(const QString &path)
{
    return std::filesystem::read_symlink(QFile::encodeName(path).toStdString()).string();
}

// The target is stored exactly as given, so a relative one counts from the link's own folder. The
// link's folder must exist and its name must still be free.
void makeLink(const QString &target, const QString &link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0)
        << link.toStdString();
}

// chmod sets the exact mode, untouched by the umask, and follows a link to its target.
void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

TEST_F(InstallStepTest, CopiesTheFolderReportsSuccessAndEnds)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    writeSource();
    install();

    EXPECT_EQ(readFile(installedFile("zq7eval.ini")), readFile(sourceFile("zq7eval.ini")));
    EXPECT_EQ(readFile(installedFile("Help/使い方.html")), "<p>help</p>");
    EXPECT_EQ(ui.messages, QStringList({" デスクトップにインストールされました "}));
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    EXPECT_TRUE(ui.ended);
    EXPECT_EQ(ui.exitCode, 0);
}

TEST_F(InstallStepTest, InstallingTwiceOverwritesAndReportsSuccess)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Europe"));
    writeSource("first");
    // A write-protected file from the first install is replaced all the same.
    setMode(sourceFile("Help/使い方.html"), 0444);
    install();
    writeFile(installedFile("zq7eval.ini"), "changed by the program");

    // The Help page in the source still has mode 0444; writeFile gives the owner write permission
    // first, so it can be rewritten.
    writeSource("second");
    // Takes over the recording from ui, so the checks below see the second run only.
    RecordingUi secondRun;
    install();

    EXPECT_EQ(readFile(installedFile("zq7eval.ini")), "second");
    EXPECT_EQ(readFile(installedFile("Help/使い方.html")), "<p>help</p>");
    EXPECT_EQ(secondRun.messages, QStringList({"  Installation Completed !! "}));
    EXPECT_TRUE(secondRun.errors.isEmpty()) << secondRun.errors.join('\n').toStdString();
    EXPECT_EQ(secondRun.exitCode, 0);
}

TEST_F(InstallStepTest, WriteProtectedSettingsFileBecomesWritableKeepingItsOtherBits)
{
    // Only the owner's write bit is added: 0444 becomes 0644 and 0555 becomes 0755, while 0664
    // already has it and stays the same.
    const struct
    {
        mode_t source;
        mode_t installed;
    } cases[] = {{0444, 0644}, {0440, 0640}, {0400, 0600}, {0555, 0755}, {0664, 0664}};
    writePicture(picturePath());
    writeSettings(QStringLiteral("Europe"));
    for (const auto &c : cases) {
        writeSource();
        // Comes after writeSource, which rewrites the file and may add the write permission that
        // this mode has to be without.
        setMode(sourceFile("zq7eval.ini"), c.source);
        RecordingUi run;
        install();
        EXPECT_EQ(modeOf(installedFile("zq7eval.ini")), c.installed) << std::oct << c.source;
        EXPECT_EQ(modeOf(sourceFile("zq7eval.ini")), c.source) << "the source stays as it is";
        EXPECT_EQ(run.messages, QStringList({"  Installation Completed !! "}));
    }
}

TEST_F(InstallStepTest, OnlyTheJapaneseVariantWithTheBoxCheckedOpensTheInstalledFolder)
{
    const struct
    {
        const char *place;
        bool checked;
        bool opened;
    } cases[] = {{"Japan", true, true}, {"Japan", false, false}, {"Europe", true, false}};
    writePicture(picturePath());
    writeSource();
    for (const auto &c : cases) {
        writeSettings(QString::fromLatin1(c.place));
        // The list belongs to the fixture and would otherwise still hold the folder opened by the
        // pass before.
        opened.paths.clear();
        RecordingUi run;
        // The box has to be set before Install is clicked, because the folder is opened as part of
        // that step.
        start().findChild<QCheckBox *>(MainForm1Names::OpenFolderBox)->setChecked(c.checked);
        click(MainForm1Names::NextButton);
        click(MainForm1Names::InstallButton);
        EXPECT_EQ(opened.paths, c.opened ? QStringList({desktop + "/Kit/Eval"}) : QStringList())
            << c.place << " " << c.checked;
        EXPECT_EQ(run.messages.size(), 1);
    }
}

TEST_F(InstallStepTest, MissingSourceFolderReportsFailureOnly)
{
    const struct
    {
        const char *place;
        const char *failure;
    } cases[] = {{"Japan", "　失敗しました !! フォルダがありません　"},
                 {"Europe", "Failed !! Can not find the folder."}};
    // writeSource is left out on purpose, so the package has no Eval folder.
    writePicture(picturePath());
    for (const auto &c : cases) {
        writeSettings(QString::fromLatin1(c.place));
        RecordingUi run;
        install();
        // The user sees one general message in the language of the variant, while the recorded
        // error carries the path that was not found.
        EXPECT_EQ(run.messages, QStringList({QString::fromUtf8(c.failure)}));
        ASSERT_EQ(run.errors.size(), 1);
        EXPECT_TRUE(run.errors[0].contains(package + "/Eval")) << run.errors[0].toStdString();
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(opened.paths.isEmpty());
        EXPECT_TRUE(QFileInfo(desktop + "/Kit").isDir()) << "the destination stays created";
        EXPECT_FALSE(QFileInfo::exists(desktop + "/Kit/Eval"));
    }
}

TEST_F(InstallStepTest, ACopyThatFailsPartwayIsAFailure)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    writeSource();
    // A folder left where the copy must put a file stops the copy after some files are in.
    QDir().mkpath(installedFile("Help/使い方.html"));
    install();

    // The message is the same as for a missing source folder; only the error tells which file
    // stopped the copy.
    EXPECT_EQ(ui.messages, QStringList({"　失敗しました !! フォルダがありません　"}));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(installedFile("Help/使い方.html")))
        << ui.errors[0].toStdString();
    // The box starts checked, and the Japanese variant would open the folder after a success, so
    // an empty list shows that a failure skips this step.
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_EQ(ui.exitCode, 1);
}

TEST_F(InstallStepTest, CancelEndsWithoutCopying)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    writeSource();
    start();
    click(MainForm1Names::NextButton);
    click(MainForm1Names::CancelButton);

    EXPECT_TRUE(ui.ended);
    EXPECT_TRUE(ui.messages.isEmpty());
    // Cancel comes after Next, so this also shows that the folder page itself creates nothing on
    // the desktop.
    EXPECT_FALSE(QFileInfo::exists(desktop + "/Kit"));
}

// Every folder the settings file names must stay in the desktop or the package folder; ".."
// that climbs out stops the install before anything is created or changed.
TEST_F(InstallStepTest, FolderNamesThatLeaveTheirFolderStopTheInstall)
{
    // The last field is the path the error must name, seen from the root folder. From
    // home/Desktop, ../../Kit leads to Kit beside home. Kit/.. is the desktop itself, which does
    // not count as a folder inside it. From the copy in Kit/Eval, three steps up lead to home,
    // where protected.ini lies.
    const struct
    {
        const char *what;
        Folders folders;
        const char *outside;
    } cases[] = {
        {"destination beside the desktop", {"../../Kit", "Eval", "zq7eval.ini"}, "Kit"},
        {"destination is the desktop", {"Kit/..", "Eval", "zq7eval.ini"}, "home/Desktop"},
        {"source beside the package", {"Kit", "../Eval", "zq7eval.ini"}, "Eval"},
        {"settings file outside the copy",
         {"Kit", "Eval", "../../../protected.ini"},
         "home/protected.ini"},
    };
    writePicture(picturePath());
    writeSource();
    // The folder beside the package really exists and holds a settings file, so the source is
    // refused for its place and not for being absent.
    QDir().mkpath(root.filePath("Eval"));
    writeFile(root.filePath("Eval/zq7eval.ini"), "beside the package");
    writeFile(home + "/protected.ini", "keep me");
    // Had the installer reached this file, its mode would have become 0644, which the last check
    // of the loop would notice.
    setMode(home + "/protected.ini", 0444);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(QStringLiteral("Europe"), QString(), c.folders);
        RecordingUi run;
        install();
        EXPECT_EQ(run.messages, QStringList({"Failed !! Can not find the folder."}));
        ASSERT_EQ(run.errors.size(), 1);
        EXPECT_TRUE(run.errors[0].contains(root.filePath(c.outside) + " is not a folder inside"))
            << run.errors[0].toStdString();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(QFileInfo::exists(root.filePath("Kit")));
        EXPECT_FALSE(QFileInfo::exists(desktop + "/Kit"));
        EXPECT_EQ(modeOf(home + "/protected.ini"), mode_t(0444));
    }
}

// A link in the package is copied as the same link: one that points back at its own folder
// does not make the copy recurse, and one that points out of the package copies nothing of there.
TEST_F(InstallStepTest, SymbolicLinksAreCopiedAsLinks)
{
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    writeSource();
    QDir().mkpath(root.filePath("elsewhere"));
    writeFile(root.filePath("elsewhere/secret.txt"), "not part of the package");
    // The first two links lead back to a folder that contains them, the third leaves the package
    // by an absolute path, and the last one points at a file beside it.
    const struct
    {
        const char *name;
        QString target;
    } links[] = {{"loop", "."},
                 {"Help/up", ".."},
                 {"elsewhere", root.filePath("elsewhere")},
                 {"settings.ini", "zq7eval.ini"}};
    for (const auto &link : links)
        makeLink(link.target, sourceFile(link.name));
    // A link from an earlier install is replaced, not written through.
    QDir().mkpath(installedFile("Help"));
    // Written through, this link would put the Help page into secret.txt, so the text of that file
    // is checked at the end.
    makeLink(root.filePath("elsewhere/secret.txt"), installedFile("Help/使い方.html"));
    install();

    EXPECT_EQ(ui.messages, QStringList({" デスクトップにインストールされました "}));
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
    for (const auto &link : links) {
        EXPECT_TRUE(QFileInfo(installedFile(link.name)).isSymLink()) << link.name;
        // Compares the stored text and not the place it leads to: a relative target must stay
        // relative, so that the link in the copy points into the copy.
        EXPECT_EQ(linkText(installedFile(link.name)), linkText(sourceFile(link.name))) << link.name;
    }
    EXPECT_FALSE(QFileInfo(installedFile("Help/使い方.html")).isSymLink());
    EXPECT_EQ(readFile(installedFile("Help/使い方.html")), "<p>help</p>");
    EXPECT_EQ(readFile(root.filePath("elsewhere/secret.txt")), "not part of the package");
}

// A link where a folder of the install goes (left by an earlier install, or by anyone) is
// replaced by a real folder: nothing lands in the folder the link points at.
TEST_F(InstallStepTest, LinkedFoldersOfTheDestinationAreReplacedNeverWrittenThrough)
{
    // The link is tried at each depth of the destination: the folder the settings name, the copied
    // folder and a folder inside it.
    const char *levels[] = {"Kit", "Kit/Eval", "Kit/Eval/Help"};
    const QString target = root.filePath("elsewhere");
    writePicture(picturePath());
    writeSettings(QStringLiteral("Japan"));
    writeSource();
    for (const char *level : levels) {
        SCOPED_TRACE(level);
        // Clears the result of the pass before. remove_all deletes a link itself and never what it
        // points at.
        std::filesystem::remove_all(QFile::encodeName(desktop + "/Kit").toStdString());
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        const QString link = desktop + "/" + level;
        // Creates the real folders above the link. For Kit that is the desktop, which already
        // exists.
        QDir().mkpath(QFileInfo(link).path());
        makeLink(target, link);
        RecordingUi run;
        install();

        EXPECT_EQ(run.messages, QStringList({" デスクトップにインストールされました "}));
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join('\n').toStdString();
        // The target was made empty for this pass, so any entry found in it was written through
        // the link.
        EXPECT_TRUE(QDir(target).isEmpty())
            << QDir(target)
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                   .join(' ')
                   .toStdString();
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(readFile(installedFile("Help/使い方.html")), "<p>help</p>");
        EXPECT_EQ(readFile(installedFile("zq7eval.ini")), readFile(sourceFile("zq7eval.ini")));
    }
}

// Making the settings file writable never changes a file outside the copy: a settings file that
// is a link stays a link to a file whose mode is kept, and one reached through a linked folder
// stops the install before its mode is touched.
TEST_F(InstallStepTest, LinkedSettingsFileLeavesTheModeOfItsTargetAlone)
{
    // In the first case the settings file is itself a link and the install succeeds. In the second
    // its folder conf is a link that leads out of the copy, and the install fails.
    const struct
    {
        const char *what;
        const char *iniFile;
        const char *linkInPackage;
        const char *linkTarget;
        const char *message;
    } cases[] = {
        {"the settings file is a link", "zq7eval.ini", "zq7eval.ini", "shared/zq7eval.ini",
         "  Installation Completed !! "},
        {"its folder is a link", "conf/zq7eval.ini", "conf", "shared",
         "Failed !! Can not find the folder."},
    };
    writePicture(picturePath());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(QFile::encodeName(desktop + "/Kit").toStdString());
        // The first case leaves a link in the source folder. Without this removal, writeSource
        // would write through it into the shared file.
        std::filesystem::remove_all(QFile::encodeName(package + "/Eval").toStdString());
        writeSource();
        QDir().mkpath(root.filePath("shared"));
        const QString shared = root.filePath("shared/zq7eval.ini");
        writeFile(shared, "shared settings");
        setMode(shared, 0444);
        // Makes room for the link where the plain settings file was. For conf there is nothing to
        // remove, and the result is not used.
        QFile::remove(sourceFile(c.linkInPackage));
        makeLink(root.filePath(c.linkTarget), sourceFile(c.linkInPackage));
        writeSettings(QStringLiteral("Europe"), QString(),
                      {"Kit", "Eval", QString::fromLatin1(c.iniFile)});
        RecordingUi run;
        install();

        EXPECT_EQ(run.messages, QStringList({QString::fromLatin1(c.message)}));
        // chmod on the installed path would follow the link and turn this into 0644.
        EXPECT_EQ(modeOf(shared), mode_t(0444));
        // The link is in place even in the failing case, so the settings file is checked after the
        // copy has been made.
        EXPECT_TRUE(QFileInfo(installedFile(c.linkInPackage)).isSymLink());
    }
}

// A source folder named with the folders that lead to it is copied under its own name; the
// folder page, the settings file made writable and the folder opened are all where it landed.
TEST_F(InstallStepTest, SourceFolderInsideAnotherIsUnprotectedAndOpenedWhereTheCopyLands)
{
    writePicture(picturePath());
    // The source is given as pkg/Eval, but only its last part, Eval, is used below Kit.
    writeSettings(QStringLiteral("Japan"), QString(), {"Kit", "pkg/Eval", "zq7eval.ini"});
    QDir().mkpath(package + "/pkg/Eval");
    writeFile(package + "/pkg/Eval/zq7eval.ini", "settings");
    setMode(package + "/pkg/Eval/zq7eval.ini", 0444);
    start();
    click(MainForm1Names::NextButton);
    // The second line of the folder page names the destination before anything is copied, and it
    // must agree with the folder opened at the end.
    EXPECT_EQ(page().value(1), desktop + "/Kit/Eval");
    click(MainForm1Names::InstallButton);

    EXPECT_EQ(ui.messages, QStringList({" デスクトップにインストールされました "}));
    EXPECT_EQ(readFile(installedFile("zq7eval.ini")), "settings");
    EXPECT_EQ(modeOf(installedFile("zq7eval.ini")), mode_t(0644));
    // The box was not touched, so this also shows that it starts checked.
    EXPECT_EQ(opened.paths, QStringList({desktop + "/Kit/Eval"}));
    EXPECT_FALSE(QFileInfo::exists(desktop + "/Kit/pkg"));
}

} // namespace
