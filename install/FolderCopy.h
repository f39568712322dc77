#pragma once

#include <QString>

// The installer's file work. Each step answers an empty string on success, otherwise why it
// failed (the path and the system's reason). Nothing is written through a symbolic link: a link
// where a folder or file of the install goes is removed, and just before anything is written in
// a folder, its real path must be the folder's own path.
namespace FolderCopy {

// Creates `folder` below `root` (a real path, which must exist), one level at a time; a link at
// any of those levels is replaced by a real folder.
QString createFolder(const QString &root, const QString &folder);
// Copies the folder `source` with everything in it into `destination` (as destination/<name of
// source>), overwriting what is there, write-protected files included. Symbolic links in the
// source are copied as links, never followed. Stops at the first error: only a complete copy
// answers success.
QString copyInto(const QString &source, const QString &destination);
// Gives the owner write permission on the file when it lacks it; the other bits stay as they are.
// A missing file, or a link, is nothing to do.
QString clearWriteProtection(const QString &file);

} // namespace FolderCopy
