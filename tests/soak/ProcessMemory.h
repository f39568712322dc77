#pragma once

#include <fstream>
#include <unistd.h>

// The resident set of this process in KiB, from /proc/self/statm; 0 when it cannot be read.
inline long residentKib()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
