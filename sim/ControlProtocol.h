#pragma once

#include <QByteArray>

namespace zq7sim {

class Simulator;

// The text control protocol of the command-line tool (standard input and --script files):
// one command per line, answered by zero or more data lines and then "ok ..." or "error ...".
class ControlProtocol
{
public:
    explicit ControlProtocol(Simulator &simulator) : simulator_(simulator) {}

    // Runs one line; the answer ends with a newline. Blank lines and '#' comments answer nothing.
    QByteArray execute(const QByteArray &line);

private:
    Simulator &simulator_;
};

// Text with C-style escapes (\r \n \t \\ \s for a space, \xHH) as raw bytes; nothing when
// malformed.
bool unescape(const QByteArray &text, QByteArray &out);
// Bytes as text again: printable ASCII as is, everything else escaped.
QByteArray escape(const QByteArray &bytes);

} // namespace zq7sim
