// Loaded into zq7scan with LD_PRELOAD, stands in for a serial driver's modem lines, which a
// pseudo-terminal does not have: TIOCMGET answers the lines named in ZQ7_MODEM_LINES ("dsr",
// "cts", both or neither). Every other request, and every request while the variable is unset,
// goes to the C library.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/ioctl.h>

namespace {

using Ioctl = int (*)(int, unsigned long, ...);

int modemBits(const char *lines)
{
    int bits = 0;
    if (std::strstr(lines, "dsr"))
        bits |= TIOCM_DSR;
    if (std::strstr(lines, "cts"))
        bits |= TIOCM_CTS;
    return bits;
}

} // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    const char *lines = std::getenv("ZQ7_MODEM_LINES");
    if (request == TIOCMGET && lines) {
        *static_cast<int *>(argument) = modemBits(lines);
        return 0;
    }
    static const auto next = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    return next(fd, request, argument);
}
