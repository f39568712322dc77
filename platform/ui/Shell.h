#pragma once

#include <QString>

// What the program asks of the desktop shell.
namespace Shell {

// Opens a folder in the desktop's file manager. False when it does not exist or cannot be shown.
bool openFolder(const QString &path);
// Opens a web address in the browser; only http and https addresses are opened.
bool openWebAddress(const QString &address);
// The desktop folder of the session.
QString desktopFolder();

} // namespace Shell
