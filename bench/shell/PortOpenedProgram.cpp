// zq7eval_port_opened PORT [LINE]: the program as a user has it once the port is open. It runs
// the program's windows from a program folder of its own whose settings name PORT, clicks "O K",
// picks the first model and opens the port, then runs the event loop like the program until it
// is ended. With LINE, that command is sent once the port is open and its answer is awaited for
// the whole run (the far end never gives it), so what comes in arrives while a line waits. The
// receive timing script starts it as the program under test.

#include "BenchMain.h"
#include "PortOpening.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int AnHourMs = 3600 * 1000;

// Once the opening's own lines are answered, so that the opening does not clear it away.
void awaitUnansweredLine(Session &session, const QString &line)
{
    LinkSettings settings = session.linkSettings();
    settings.ReplyTimeout = AnHourMs;
    session.applyLinkSettings(settings);
    auto *wait = new QTimer(qApp);
    QObject::connect(wait, &QTimer::timeout, [wait, &session, line] {
        ModuleLink &link = session.link();
        if (!link.capture().eiCaptured() || !link.TxReady())
            return;
        link.CommandOut(1, line);
        wait->deleteLater();
    });
    wait->start(50);
}

} // namespace

int runBench(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PORT [LINE]\n", argv[0]);
        return 2;
    }
    ProgramFolder dir;
    if (!dir.prepareForPort(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot prepare the program folder\n");
        return 1;
    }
    ProgramWindows windows(dir.programPath());
    openPortAsUser(windows);
    if (argc == 3)
        awaitUnansweredLine(windows.session, QString::fromLocal8Bit(argv[2]));
    return QApplication::exec();
}
