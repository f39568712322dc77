/*
 * Carries a signal from the handler to the Qt event loop in two halves. onSignal() notes it in
 * file-level variables, as a handler gets no object, and writes a byte to the pipe; onReadable()
 * then wakes in the loop and emits each request at most once. Because that state is shared, the
 * code serves one SignalWatch at a time.
 */
#include "SignalWatch.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t interrupts = 0;

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int InterruptsToHurry = 2;
constexpr int InterruptsToEndAtOnce = 3;

const char AtOnce[] = "\nzq7scan: ended at once on a third Ctrl+C; the module may keep the "
                      "measurement's channel and EI FF (give them back with: zq7scan send "
                      "@CHnn @EInn)\n";

void onSignal(int number)
{
    if (number == SIGINT)
        interrupts = interrupts + 1;
    if (interrupts >= InterruptsToEndAtOnce) {
        // write() and _exit() may be called in a signal handler, unlike stdio and exit(). The - 1
        // leaves out the terminating null.
        [[maybe_unused]] const ssize_t said = write(STDERR_FILENO, AtOnce, sizeof AtOnce - 1);
        _exit(128 + SIGINT);
    }
    // Later signals do not replace the first: SIGTERM followed by two SIGINTs hurries the restore
    // but still exits with 143.
    if (firstSignal == 0)
        firstSignal = number;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
}

} // namespace

SignalWatch::SignalWatch(QObject *parent) : QObject(parent)
{
    // Non-blocking at both ends: a full pipe cannot hang the handler, and the drain loop in
    // onReadable() ends once the pipe is empty. If this fails, no handler is installed.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatch::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignals)
        sigaction(number, &action, nullptr);
}

SignalWatch::~SignalWatch()
{
    for (const int number : EndingSignals)
        std::signal(number, SIG_DFL);
}

QString SignalWatch::signalName() const
{
    switch (m_signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("SIGINT");
    }
}

void SignalWatch::onReadable()
{
    char bytes[16];
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    // One wake-up can stand for several signals; after two quick SIGINTs both requests are emitted
    // here, the interrupt first.
    if (m_signal == 0) {
        m_signal = firstSignal;
        emit interruptRequested();
    }
    if (interrupts >= InterruptsToHurry && !m_hurried) {
        m_hurried = true;
        emit hurryRequested();
    }
}
