#pragma once

#include <QString>

// Where a piece of console output comes from; the console shows each kind by its own rule.
enum class ScreenSource
{
    Sent,     // a line leaving the transmit queue, with its CR LF
    Received, // bytes from the module, one character per byte
    Typed,    // a character written directly in BI mode
    Notice,   // a status line of the program (line errors, ">Can not transmit the data.")
    Line,     // a whole line of the program, added on a line of its own at the end of the screen
};

// Two upper-case hexadecimal digits per character (its low 8 bits), no separators.
QString hexForm(const QString &text);
// The text the console inserts for `text` from `source` in text or hex form.
QString screenText(ScreenSource source, const QString &text, bool hex);
