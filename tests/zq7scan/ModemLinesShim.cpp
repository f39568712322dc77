// Loaded with LD_PRELOAD, stands in for a serial driver's modem lines, which a pseudo-terminal
// does not have: TIOCMGET answers the lines named in ZQ7_MODEM_LINES ("dsr", "cts", both or
// neither). With ZQ7_MODEM_LINES=unsupported the modem-line requests fail with EINVAL, as a
// driver without them answers (a terminal program that takes ENOTTY for a lost port goes on).
// Every other request, and every request while the variable is unset, goes to the C library.
#include <cerrno>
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

bool modemLineRequest(unsigned long request)
{
    return request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS || request == TIOCMBIC;
}

} // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    const char *lines = std::getenv("ZQ7_MODEM_LINES");
    if (lines && std::strcmp(lines, "unsupported") == 0 && modemLineRequest(request)) {
        errno = EINVAL;
        return -1;
    }
    if (request == TIOCMGET && lines) {
        *static_cast<int *>(argument) = modemBits(lines);
        return 0;
    }
    static const auto next = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    return next(fd, request, argument);
}
