/*
 * Turns comma-separated text into LineFaults and HeldAnswer values. Both parsers check the number
 * of parts first and then the range of each one, and give nothing at the first part that fails, so
 * a caller gets a complete value or none.
 */
#include "sim/FaultText.h"

#include <QList>

#include <cctype>

namespace zq7sim {

namespace {

std::optional<int> numberIn(const QByteArray &text, int min, int max, int base = 10)
{
    bool ok = false;
    const int value = text.toInt(&ok, base);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

bool isCommandCode(const QByteArray &code)
{
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

} // namespace

std::optional<LineFaults> lineFaultsFromText(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(',');
    // Five parts are refused, so a chance of late answers cannot be given without its time. With
    // four, late and lateMs keep their zero defaults.
    if (parts.size() != 4 && parts.size() != 6)
        return std::nullopt;
    LineFaults faults;
    int *const chances[] = {&faults.garbage, &faults.partial, &faults.lowerCase, &faults.silence,
                            &faults.late};
    // The limit of 5 keeps the sixth part, a time in milliseconds, out of the per-mille check.
    for (qsizetype i = 0; i < parts.size() && i < 5; ++i) {
        const std::optional<int> perMille = numberIn(parts[i], 0, 1000);
        if (!perMille)
            return std::nullopt;
        *chances[i] = *perMille;
    }
    if (parts.size() == 6) {
        const std::optional<int> ms = numberIn(parts[5], 0, 600000);
        if (!ms)
            return std::nullopt;
        faults.lateMs = std::chrono::milliseconds(*ms);
    }
    return faults;
}

std::optional<HeldAnswer> heldAnswerFromText(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const std::optional<int> ms = numberIn(parts[1], 0, 600000);
    if (!isCommandCode(parts[0]) || !ms)
        return std::nullopt;
    HeldAnswer held{parts[0], std::chrono::milliseconds(*ms), std::nullopt};
    if (parts.size() == 3) {
        held.error = numberIn(parts[2], 0, 0xFF, 16);
        // The size check asks for both digits: "RA,500,03" gives a delay of 500 ms and error 3,
        // while "RA,500,3" is refused.
        if (parts[2].size() != 2 || !held.error)
            return std::nullopt;
    }
    return held;
}

} // namespace zq7sim
