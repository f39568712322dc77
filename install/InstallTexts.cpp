/*
 * Supplies the wording the installer shows, chosen by a TextVariant that textVariant() derives
 * from the Place setting. The two page builders return separate lines for the caller to join,
 * while the message functions return one string, some with a path or a reason filled in. Paths
 * pass through shown() first, so the user sees the platform's own separators although the program
 * works with slashes.
 */
#include "install/InstallTexts.h"

#include <QDir>

// The comparison is exact, case included: "japan" gives None, although section and key names in
// the settings file match in any case.
TextVariant textVariant(const QString &place)
{
    if (place == QLatin1String("Japan"))
        return TextVariant::Japan;
    if (place == QLatin1String("Europe"))
        return TextVariant::Europe;
    return TextVariant::None;
}

namespace InstallTexts {
namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// None counts as not English, so a message shown under an unknown Place comes out in Japanese.
bool english(TextVariant variant)
{
    return variant == TextVariant::Europe;
}

} // namespace

QStringList aboutPage(TextVariant variant, const InstInfo &info)
{
    // Joined as the settings give the names, without the desktop in front; the folder page shows
    // the full path instead.
    const QString folder = shown(info.destinationFolder + QLatin1Char('/') + info.sourceFolder);
    switch (variant) {
    case TextVariant::Japan:
        return {info.title5,
                QStringLiteral(" "),
                QStringLiteral("----- インストールについて -----"),
                QStringLiteral("◇インストーラはお使いのコンピュータのデスクトップに"),
                QStringLiteral("\" ") + folder + QStringLiteral(" \"フォルダを作成します"),
                QStringLiteral("◇インストーラはレジストリーには何も登録しません"),
                QStringLiteral(" "),
                QStringLiteral("----- アンインストールについて -----"),
                QStringLiteral("◇デスクトップに作成されたフォルダを手動で削除して下さい")};
    case TextVariant::Europe:
        return {info.title5,
                QStringLiteral(" "),
                QStringLiteral("----- About installation -----"),
                QStringLiteral("The installer creates the following folder on the desktop of "
                               "your computer."),
                QLatin1Char('<') + folder + QLatin1Char('>'),
                QStringLiteral("Nothing is written in the registry during installation."),
                QStringLiteral(" "),
                QStringLiteral("----- About uninstallation -----"),
                QStringLiteral("Remove the folder created at installation manually.")};
    // Naming None instead of writing a default lets the compiler warn when a new variant has no
    // page here.
    case TextVariant::None:
        break;
    }
    return {};
}

QStringList folderPage(TextVariant variant, const InstInfo &info, const QString &installedFolder)
{
    if (variant == TextVariant::None)
        return {};
    const QString heading = variant == TextVariant::Japan
                                ? QStringLiteral("------- インストール先フォルダ名 -------")
                                : QStringLiteral("------- Install folder name -------");
    return {heading, shown(installedFolder), QStringLiteral(" "), QStringLiteral(" "), info.title6};
}

QString installed(TextVariant variant)
{
    return english(variant) ? QStringLiteral("  Installation Completed !! ")
                            : QStringLiteral(" デスクトップにインストールされました ");
}

QString failed(TextVariant variant)
{
    return english(variant) ? QStringLiteral("Failed !! Can not find the folder.")
                            : QStringLiteral("　失敗しました !! フォルダがありません　");
}

// Takes no variant because it is shown before the settings, and with them Place, have been read.
QString settingsMissing(const QString &path)
{
    return QStringLiteral("設定ファイルがありません。既定値で続けます。\n%1").arg(shown(path));
}

QString pictureNotShown(TextVariant variant, const QString &path, const QString &reason)
{
    // Both values go into a single arg() call. With chained calls, a "%2" inside the path would
    // itself be replaced by the reason.
    return (english(variant) ? QStringLiteral("The picture cannot be shown.\n%1\n%2")
                             : QStringLiteral("画像を表示できません。\n%1\n%2"))
        .arg(shown(path), reason);
}

QString desktopMissing(TextVariant variant, const QString &path)
{
    return (english(variant)
                ? QStringLiteral("The desktop folder cannot be found. Nothing is installed.\n%1")
                : QStringLiteral(
                      "デスクトップフォルダが見つかりません。インストールを中止します。\n%1"))
        .arg(shown(path));
}

QString copyFailed(TextVariant variant, const QString &reason)
{
    return (english(variant) ? QStringLiteral("The folder could not be copied.\n%1")
                             : QStringLiteral("フォルダをコピーできません。\n%1"))
        .arg(reason);
}

// The result serves as the reason text that copyFailed() puts under its own sentence.
QString outsideFolder(TextVariant variant, const QString &path, const QString &folder)
{
    return (english(variant) ? QStringLiteral("%1 is not a folder inside %2.")
                             : QStringLiteral("%1 は %2 の中のフォルダではありません。"))
        .arg(shown(path), shown(folder));
}

} // namespace InstallTexts
