#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// zq7scan run as a user runs it: a process of its own, standard output and error kept apart.
struct ScanResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QString scanProgram()
{
    return QStringLiteral(ZQ7SCAN_PATH);
}

inline ScanResult
runScan(const QStringList &arguments, int timeoutMs = 30000,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(scanProgram(), arguments);
    ScanResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "zq7scan did not end: " << arguments.join(' ').toStdString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// zq7scan run as from a terminal: a process of its own in a session whose controlling terminal
// is a pseudo-terminal, standard input and error on it, standard output on it or on a pipe. The
// test is the terminal: it types (Ctrl+C), reads what the program shows, and hangs up.
class TerminalRun
{
public:
    enum class Output
    {
        Terminal,
        Pipe
    };

    TerminalRun(const QStringList &arguments, Output output)
    {
        int ends[2] = {-1, -1};
        if (output == Output::Pipe && pipe(ends) != 0)
            return;
        const QByteArray program = scanProgram().toLocal8Bit();
        QList<QByteArray> words{program};
        for (const QString &argument : arguments)
            words << argument.toLocal8Bit();
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        m_pid = forkpty(&m_master, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            if (output == Output::Pipe) {
                dup2(ends[1], STDOUT_FILENO);
                close(ends[0]);
                close(ends[1]);
            }
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (output == Output::Pipe) {
            close(ends[1]);
            m_pipe = ends[0];
        }
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }

    ~TerminalRun()
    {
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        hangUp();
        closePipe();
    }

    pid_t pid() const { return m_pid; }
    void type(const QByteArray &keys)
    {
        [[maybe_unused]] auto n = write(m_master, keys.data(), keys.size());
    }
    // Closes the terminal, as a dropped ssh session does: the system sends SIGHUP.
    void hangUp()
    {
        if (m_master >= 0)
            close(m_master);
        m_master = -1;
    }
    // Reads the first line of standard output from the pipe, then closes it as `head -1` does.
    QByteArray readLineAndClosePipe()
    {
        QByteArray line;
        char byte = 0;
        while (!line.endsWith('\n') && read(m_pipe, &byte, 1) == 1)
            line += byte;
        closePipe();
        return line;
    }
    // Everything the terminal has shown so far.
    QByteArray shown()
    {
        char buffer[4096];
        ssize_t n = 0;
        while (m_master >= 0 && (n = read(m_master, buffer, sizeof buffer)) > 0)
            m_shown.append(buffer, n);
        return m_shown;
    }
    // The exit status, or -1 when it did not end in time or was ended by a signal.
    int wait(int timeoutMs)
    {
        for (int waited = 0; waited < timeoutMs && !m_status; waited += 10) {
            shown();
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = status;
            else
                usleep(10000);
        }
        shown();
        return m_status && WIFEXITED(*m_status) ? WEXITSTATUS(*m_status) : -1;
    }

private:
    void closePipe()
    {
        if (m_pipe >= 0)
            close(m_pipe);
        m_pipe = -1;
    }

    pid_t m_pid = -1;
    int m_master = -1;
    int m_pipe = -1;
    QByteArray m_shown;
    std::optional<int> m_status;
};
