/*
 * Starts Qt, shows the program's windows and runs the event loop; the QApplication must exist
 * before any widget.
 */
#include "shell/forms/ProgramWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QStringLiteral("ZQ-7 8 Contact Board Evaluation software program"));

    ProgramWindows windows(QApplication::applicationFilePath());
    windows.show();
    return QApplication::exec();
}
