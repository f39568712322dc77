#pragma once

#include "install/InstInfo.h"

#include <QString>
#include <QStringList>

// Which texts the installer shows: Place "Japan" gives the Japanese ones, "Europe" the English
// ones, any other Place none at all.
enum class TextVariant
{
    Japan,
    Europe,
    None
};

TextVariant textVariant(const QString &place);

namespace InstallTexts {

// The lines of the about page and of the folder page; empty for TextVariant::None.
QStringList aboutPage(TextVariant variant, const InstInfo &info);
QStringList folderPage(TextVariant variant, const InstInfo &info, const QString &installedFolder);

QString installed(TextVariant variant);
QString failed(TextVariant variant);

// Start-up problems the installer reports before its window is usable.
QString settingsMissing(const QString &path);
QString pictureNotShown(TextVariant variant, const QString &path, const QString &reason);
QString desktopMissing(TextVariant variant, const QString &path);
QString copyFailed(TextVariant variant, const QString &reason);
// Why a folder named in the settings file is refused: it leaves the folder it belongs in.
QString outsideFolder(TextVariant variant, const QString &path, const QString &folder);

} // namespace InstallTexts
