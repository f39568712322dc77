#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

#include <unistd.h>

// A file the run cannot create; the message names the file and the cause.
class OutputError : public std::runtime_error
{
public:
    explicit OutputError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// One output of a run: a file, or standard output for "-", with every write checked. A regular
// file is replaced only when the first data is written: until then it stays as it was, and the
// data goes to a temporary file beside it that then takes its name, so a run that fails before
// its first row leaves an earlier file untouched. Appending adds to the file as it is.
class OutputFile
{
public:
    enum class Mode
    {
        Replace,
        Append
    };

    struct StandardError
    {
    };

    // An empty path writes nothing. Throws OutputError when the file cannot be created.
    explicit OutputFile(const QString &path, Mode mode = Mode::Replace);
    // Standard error, for what must stay off a standard output that carries CSV.
    explicit OutputFile(StandardError);
    // Removes the temporary file of an output that never got its first data.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool isStandardOutput() const { return m_path == QLatin1String("-"); }
    bool isStandardStream() const { return m_fd == STDOUT_FILENO || m_fd == STDERR_FILENO; }
    // Nothing is in it yet: a new or replaced file, or an empty one appended to.
    bool startsEmpty() const { return m_startsEmpty; }
    // Writes all the bytes; false, with failure() set, when the system refused them.
    bool write(const QByteArray &bytes);
    // "cannot write FILE: cause" for the first write that failed; empty while all went well.
    const QString &failure() const { return m_failure; }
    // The reader of a pipe went away (EPIPE): the output has ended, which is no fault of the file.
    bool readerGone() const { return m_readerGone; }
    // The name as the user gave it, "standard output" for "-", or "standard error".
    QString shownName() const;

private:
    void openReplacing();
    void openDirect(int flags);
    bool takeName();
    bool fail(int error);

    QString m_path;
    QString m_temporary; // while the first data has not been written
    int m_fd = -1;
    bool m_startsEmpty = true;
    bool m_readerGone = false;
    QString m_failure;
};
