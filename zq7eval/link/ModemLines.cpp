/*
 * Asks the Linux serial driver for modem lines and error totals through ioctl calls on the port's
 * handle.
 */
#include "link/ModemLines.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

std::optional<ModemLineState> DriverModemLines::lines(int handle)
{
    int bits = 0;
    // A negative handle is answered without a call; a failed call gives nullopt, not lines that
    // read as off.
    if (handle < 0 || ::ioctl(handle, TIOCMGET, &bits) != 0)
        return std::nullopt;
    return ModemLineState{(bits & TIOCM_DSR) != 0, (bits & TIOCM_CTS) != 0};
}

std::optional<LineErrorCounts> DriverModemLines::errorCounts(int handle)
{
    serial_icounter_struct counts{};
    if (handle < 0 || ::ioctl(handle, TIOCGICOUNT, &counts) != 0)
        return std::nullopt;
    return LineErrorCounts{counts.frame, counts.parity, counts.overrun, counts.brk,
                           counts.buf_overrun};
}
