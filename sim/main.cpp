// zq7sim: plays the ZQ-7 module and its boards on a pseudo-terminal until it is stopped.
#include "sim/CommandLine.h"
#include "sim/ControlProtocol.h"
#include "sim/Simulator.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// The flush is needed because stdout is fully buffered when it is a pipe: a program waiting there
// for the ready line or an answer would otherwise see nothing.
void writeOut(const QByteArray &text)
{
    fwrite(text.constData(), 1, text.size(), stdout);
    fflush(stdout);
}

// Stops at the first answer that begins with "error"; the lines before it have already taken
// effect. Other answers are dropped, so nothing appears on standard output ahead of the ready
// line.
bool runScript(zq7sim::ControlProtocol &protocol, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "zq7sim: cannot read script %s\n", qPrintable(path));
        return false;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray answer = protocol.execute(line);
        if (answer.startsWith("error")) {
            fprintf(stderr, "zq7sim: %s: %s", qPrintable(path), answer.constData());
            return false;
        }
    }
    return true;
}

// Serves control lines on standard input until a stop signal; the end of input only ends
// the control channel, not the simulator.
void serve(zq7sim::ControlProtocol &protocol, int signalFd)
{
    bool inputOpen = true;
    QByteArray pending;
    for (;;) {
        // poll skips a negative descriptor and gives it zero revents. Without the -1, a closed
        // input would wake the loop again and again.
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {inputOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN)
            return;
        // A closed pipe can report POLLHUP without POLLIN, so the read below must run for it too;
        // its result of 0 is what closes the channel.
        if (!(fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[4096];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            inputOpen = false;
            continue;
        }
        // A read can end in the middle of a line or hold several lines. The loop below takes the
        // complete ones, and the rest waits in pending for the next read.
        pending.append(buffer, static_cast<int>(n));
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.trimmed() == "quit")
                return;
            writeOut(protocol.execute(line));
        }
        // Only an unfinished line is left here; beyond 65536 bytes it is dropped so that input
        // without line ends cannot grow the buffer without limit.
        if (pending.size() > 1 << 16)
            pending.clear();
    }
}

} // namespace

int main(int argc, char **argv)
{
    const zq7sim::CommandLine commandLine = zq7sim::parseCommandLine(argc, argv);
    if (!commandLine.error.isEmpty()) {
        fprintf(stderr, "zq7sim: %s\n%s", qPrintable(commandLine.error), zq7sim::usage());
        return 2;
    }
    // Signals are taken through a descriptor; the simulator's thread inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a reader that has gone away returns an error instead of
    // ending the process.
    signal(SIGPIPE, SIG_IGN);
    const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);

    zq7sim::Simulator simulator(commandLine.options);
    zq7sim::ControlProtocol protocol(simulator);
    // The script runs before start, so its settings are in place before the ready line invites a
    // client.
    if (!commandLine.scriptPath.isEmpty() && !runScript(protocol, commandLine.scriptPath))
        return 1;
    QString error;
    if (!simulator.start(&error)) {
        fprintf(stderr, "zq7sim: %s\n", qPrintable(error));
        return 1;
    }
    QByteArray ready = "ready " + QFile::encodeName(simulator.linkPath());
    if (const std::optional<int> port = simulator.tcpPort())
        ready += " tcp " + QByteArray::number(*port);
    writeOut(ready + '\n');
    serve(protocol, signalFd);
    simulator.stop();
    return 0;
}
