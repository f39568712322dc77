#pragma once

#include "SimulatorSupport.h"
#include "link/ModemLines.h"

// Stands in for the driver's modem lines and error counters of a real serial device.
class FakeModemLines : public ModemLines
{
public:
    std::optional<ModemLineState> lines(int) override { return state; }
    std::optional<LineErrorCounts> errorCounts(int) override { return counts; }

    ModemLineState state{true, true};
    LineErrorCounts counts;
};
