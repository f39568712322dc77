/*
 * Converts between character codes and the texts the binary code window works with, in both
 * directions. Input that cannot be read raises InvalidNumberError carrying a translated message,
 * and the functions keep no state between calls.
 */
#include "console/HexKeyRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace HexKeyRules {
namespace {

// The index is the code, so the order must stay: 13 gives CR and 32 gives SP.
constexpr std::array<const char *, 33> controlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP"};

constexpr int Delete = 0x7F;
constexpr int NoBreakSpace = 0xA0;
constexpr int SoftHyphen = 0xAD;

bool hasNoGlyph(int code)
{
    // Covers 0x7F to 0xA0 and 0xAD; characterOf names 0x7F DEL before asking here.
    return code >= Delete && (code <= NoBreakSpace || code == SoftHyphen);
}

QString invalidCell(int column, const QString &text)
{
    return QCoreApplication::translate("HexKeyRules", "%1列目のHEX \"%2\" は16進数ではありません。")
        .arg(column)
        .arg(text);
}

} // namespace

QString hexByte(int code)
{
    return QStringLiteral("%1").arg(code & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString characterOf(int code)
{
    if (code >= 0 && code < int(controlNames.size()))
        return QLatin1String(controlNames[code]);
    if (code == Delete)
        return QStringLiteral("DEL");
    if (hasNoGlyph(code))
        return QLatin1Char('x') + hexByte(code);
    return QString(QChar(code));
}

int keyEntryValue(const QString &keyEntry, bool hex)
{
    bool ok = false;
    const qulonglong value = keyEntry.toULongLong(&ok, hex ? 16 : 10);
    // The limit is checked on 64 bits, before narrowing: hexadecimal 1FF passes and is then held
    // at 255, while 100000000 throws.
    if (!ok || value > 0xFFFFFFFFull)
        throw InvalidNumberError(
            QCoreApplication::translate("HexKeyRules", "\"%1\" は有効な数値ではありません。")
                .arg(keyEntry)
                .toStdString());
    return value > MaxCode ? MaxCode : int(value);
}

int filledRun(const QStringList &hexCells)
{
    int run = 0;
    while (run < hexCells.size() && !hexCells[run].isEmpty())
        ++run;
    return run;
}

QString composeLine(const QStringList &hexCells, int dataSize)
{
    static const QRegularExpression hexNumber(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    QString line;
    for (int i = 0; i < dataSize; ++i) {
        // A column past the end of the list counts as an empty cell, so it throws too.
        const QString cell = i < hexCells.size() ? hexCells[i] : QString();
        if (!hexNumber.match(cell.trimmed()).hasMatch())
            throw InvalidNumberError(invalidCell(i + FirstColumn, cell).toStdString());
        // At most eight digits passed the pattern, so toUInt cannot overflow; 141 sends 0x41.
        line += QChar(cell.trimmed().toUInt(nullptr, 16) & 0xFF);
    }
    return line;
}

int quickCharacterCode(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Half of a surrogate pair is above 255 as well, so such characters are refused.
    const char16_t code = text.front().unicode();
    if (code > MaxCode)
        throw InvalidNumberError(
            QCoreApplication::translate("HexKeyRules", "\"%1\" は1バイトの文字ではありません。")
                .arg(text.front())
                .toStdString());
    return code;
}

} // namespace HexKeyRules
