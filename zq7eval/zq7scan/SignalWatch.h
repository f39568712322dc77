#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT, SIGTERM and SIGHUP turned into Qt signals through a self-pipe, so that nothing but a
// write() runs in the handler. The first of them asks the run to end (the restore still runs);
// a second SIGINT asks the restore to hurry: its remaining line goes out at once. A third SIGINT
// ends the process at once, saying that the module may be left changed. (SIGPIPE is ignored from
// the start of main(): a reader that went away shows as EPIPE on the next write.)
class SignalWatch : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatch(QObject *parent = nullptr);
    ~SignalWatch() override;

    bool interrupted() const { return m_signal != 0; }
    bool hurried() const { return m_hurried; }
    // The first signal that asked the run to end; 0 when none did.
    int signalNumber() const { return m_signal; }
    // The conventional exit status of a process ended by that signal: 128 + its number.
    int exitCode() const { return 128 + m_signal; }
    // "SIGINT", "SIGTERM" or "SIGHUP".
    QString signalName() const;

signals:
    void interruptRequested();
    void hurryRequested();

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    int m_signal = 0;
    bool m_hurried = false;
};
