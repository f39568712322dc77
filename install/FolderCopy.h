#pragma once

#include <QString>

// The installer's file work. Each step answers an empty string on success, otherwise why it
// failed (the path and the system's reason).
namespace FolderCopy {

// Creates the folder with any missing parents.
QString createFolder(const QString &folder);
// Copies the folder `source` with everything in it into `destination` (as destination/<name of
// source>), overwriting what is there, write-protected files included. Symbolic links are copied
// as links, never followed. Stops at the first error: only a complete copy answers success.
QString copyInto(const QString &source, const QString &destination);
// Gives the owner write permission on the file when it lacks it; the other bits stay as they are.
// A missing file is nothing to do.
QString clearWriteProtection(const QString &file);

} // namespace FolderCopy
