#pragma once

#include <QByteArray>

class IniFile;

// Whether writing a loaded graph file back would change nothing but its layout: the line ends,
// empty lines, and spaces around "=" (after "=" only where the value is no user text, whose
// spaces the user may have typed). Anything the reader passes over, such as a comment, a second
// value of a key, a line before the first section or spaces around a memo, is content.
namespace GraphFileLayout {

// True when `rewritten`, the file's own reading with the program's values written into it,
// gives back the file's `bytes` apart from their layout.
bool onlyLayoutDiffers(const QByteArray &bytes, const IniFile &rewritten);

} // namespace GraphFileLayout
