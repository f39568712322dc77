#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

class InvalidNumberError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The rules of the binary code window without its widgets: what the key pad's entry stands for,
// how a code is shown, how many columns are filled and which line the window sends.
namespace HexKeyRules {

constexpr int FirstColumn = 1;
constexpr int LastColumn = 255;
constexpr int MaxCode = 255;

// A code as two upper-case hexadecimal digits.
QString hexByte(int code);

// The text shown for a code in the character row and the code table. Codes without a visible
// glyph read as their usual abbreviation ("NUL", "CR", "SP", "DEL") or, above DEL, as "x" and
// their two hexadecimal digits ("x80"), so that no cell looks empty.
QString characterOf(int code);

// The value of the key pad's entry, read as hexadecimal or decimal, held at 255 when it stands
// for more. Throws InvalidNumberError when the entry does not fit a 32-bit number.
int keyEntryValue(const QString &keyEntry, bool hex);

// The number of non-empty cells counted from the first, up to the first empty one.
int filledRun(const QStringList &hexCells);

// The line that sends the codes of the first `dataSize` cells, one character per code (its low
// 8 bits). Throws InvalidNumberError naming the column of a cell that is empty or not
// hexadecimal.
QString composeLine(const QStringList &hexCells, int dataSize);

// The code a quick-character field writes: that of its first character, 0 when it is empty.
// Throws InvalidNumberError for a character that is not a single byte on the wire.
int quickCharacterCode(const QString &text);

} // namespace HexKeyRules
