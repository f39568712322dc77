#pragma once

#include <QByteArray>
#include <QString>

// Text files of the program: a byte-order mark selects UTF-8 or UTF-16; without one the file is
// in the Windows "ANSI code page", which for this Japanese program is Windows-31J (CP932).
namespace TextEncoding {

enum class Encoding
{
    Ansi,
    Utf8,
    Utf16LE,
    Utf16BE
};

struct Decoded
{
    QString text;
    Encoding encoding = Encoding::Ansi;
};

Decoded decode(const QByteArray &bytes);
// Writes the byte-order mark of the encoding (none for Ansi) followed by the text.
QByteArray encode(const QString &text, Encoding encoding);

// Windows-31J conversions. Bytes that are not valid CP932 become U+FFFD; characters that CP932
// cannot hold become "?".
QString fromCp932(const QByteArray &bytes);
QByteArray toCp932(const QString &text);

} // namespace TextEncoding
