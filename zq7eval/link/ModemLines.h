#pragma once

#include <optional>

struct ModemLineState
{
    bool dsr = false;
    bool cts = false;
    bool operator==(const ModemLineState &) const = default;
};

// Running totals of the driver's line error counters.
struct LineErrorCounts
{
    int frame = 0;
    int parity = 0;
    int overrun = 0;
    int brk = 0;
    int bufferOverrun = 0;
};

// Reads the modem lines and error counters of an open port. A device that cannot report them
// (a pseudo-terminal, some USB adapters) answers nothing. Tests put a double in its place.
class ModemLines
{
public:
    virtual ~ModemLines() = default;
    virtual std::optional<ModemLineState> lines(int handle) = 0;
    virtual std::optional<LineErrorCounts> errorCounts(int handle) = 0;
};

// The driver's answers (TIOCMGET, TIOCGICOUNT).
class DriverModemLines : public ModemLines
{
public:
    std::optional<ModemLineState> lines(int handle) override;
    std::optional<LineErrorCounts> errorCounts(int handle) override;
};
