// Loaded into GTKTerm with LD_PRELOAD. GTKTerm looks its port up in udev and closes a port udev
// does not know; a pseudo-terminal has no udev entry, so for one the lookup is answered with the
// entry of /dev/ptmx, the device every pseudo-terminal comes from.
#include <cstring>
#include <dlfcn.h>

extern "C" {

struct GUdevClient;
struct GUdevDevice;

GUdevDevice *g_udev_client_query_by_device_file(GUdevClient *client, const char *file)
{
    using Query = GUdevDevice *(*)(GUdevClient *, const char *);
    static const auto next =
        reinterpret_cast<Query>(dlsym(RTLD_NEXT, "g_udev_client_query_by_device_file"));
    if (file && std::strncmp(file, "/dev/pts/", 9) == 0)
        return next(client, "/dev/ptmx");
    return next(client, file);
}
}
