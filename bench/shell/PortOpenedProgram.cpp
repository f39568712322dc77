// zq7eval_port_opened PORT: the program as a user has it once the port is open. It runs the
// program's windows from a program folder of its own whose settings name PORT, clicks "O K",
// picks the first model and opens the port, then runs the event loop like the program until it
// is ended. The receive timing script starts it as the program under test.

#include "BenchMain.h"
#include "PortOpening.h"
#include "ProgramFolder.h"

#include <QApplication>

#include <cstdio>

int runBench(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PORT\n", argv[0]);
        return 2;
    }
    ProgramFolder dir;
    if (!dir.prepareForPort(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot prepare the program folder\n");
        return 1;
    }
    ProgramWindows windows(dir.programPath());
    openPortAsUser(windows);
    return QApplication::exec();
}
