#include "BenchMain.h"

#include <QApplication>

// Offscreen unless the caller chose a platform: the figures must not depend on a display, and
// a run under Xvfb can still ask for xcb.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBench(argc, argv);
}
