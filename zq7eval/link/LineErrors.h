#pragma once

#include <QFlags>
#include <QStringList>

// The line errors a serial port reports, in the order their console texts are written.
enum class LineError
{
    Frame = 0x01,
    RxParity = 0x02,
    Overrun = 0x04,
    Break = 0x08,
    IO = 0x10,
    Mode = 0x20,
    RxOver = 0x40,
    TxFull = 0x80,
};
Q_DECLARE_FLAGS(LineErrors, LineError)
Q_DECLARE_OPERATORS_FOR_FLAGS(LineErrors)

// One text per reported error, each ending in CR LF.
QStringList lineErrorTexts(LineErrors errors);
