/*
 * Builds the installer window and runs the event loop, unless start-up in the constructor has
 * asked to end.
 */
#include "install/MainForm1.h"
#include "platform/ui/Ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Install"));

    TmainForm1 mainForm1(QApplication::applicationFilePath());
    if (Ui::ending())
        return 1;
    mainForm1.show();
    return QApplication::exec();
}
