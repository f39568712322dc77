#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace zq7sim {

// A client that talks to the simulator's pseudo-terminal with plain reads and writes, bytes in
// and bytes out, the way the program's serial port does.
class RawClient
{
public:
    explicit RawClient(const QString &path);
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    void write(const QByteArray &bytes);
    // Reads until the bytes read by this call satisfy the condition; returns them (also on
    // timeout).
    QByteArray readUntil(const std::function<bool(const QByteArray &)> &done,
                         std::chrono::milliseconds timeout = std::chrono::seconds(3));
    // Reads until the bytes read by this call end with the given ending.
    QByteArray readUntilEnd(const QByteArray &ending = "\r\n");
    // Sends a command line (CR LF added) and returns the answer up to its CR LF.
    QByteArray ask(const QByteArray &command);

private:
    int fd_ = -1;
};

} // namespace zq7sim
