#pragma once

#include <QString>

// What the program asks of the desktop shell.
namespace Shell {

// Opens a folder in the desktop's file manager. False when it does not exist or cannot be shown.
bool openFolder(const QString &path);
// Opens a file with the desktop's program for its type (a page in the browser). False when it does
// not exist or nothing could open it.
bool openFile(const QString &path);
// Opens a web address in the browser; only http and https addresses are opened.
bool openWebAddress(const QString &address);
// The desktop folder of the session.
QString desktopFolder();

} // namespace Shell
