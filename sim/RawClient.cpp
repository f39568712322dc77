/*
 * Opens a terminal path without blocking and exchanges raw bytes with it, using poll() to wait
 * wherever a read or write cannot proceed. ask() chains a write and a read that ends at CR LF.
 */
#include "sim/RawClient.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zq7sim {

RawClient::RawClient(const QString &path)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

RawClient::~RawClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RawClient::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            // A full terminal buffer gives EAGAIN; waiting for room here avoids spinning, and the
            // loop then goes on from the bytes already written.
            pollfd p{fd_, POLLOUT, 0};
            poll(&p, 1, 1000);
        }
    }
}

QByteArray RawClient::readUntil(const std::function<bool(const QByteArray &)> &done,
                                std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QByteArray bytes;
    // The condition is tested before the first read, so one that accepts an empty array returns at
    // once. Bytes that arrive in the same read as the awaited ones are returned too.
    while (!done(bytes)) {
        // The time left is worked out anew each round, so a trickle of bytes cannot stretch the
        // timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[1024];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, static_cast<int>(n));
    }
    return bytes;
}

QByteArray RawClient::readUntilEnd(const QByteArray &ending)
{
    return readUntil([&ending](const QByteArray &bytes) { return bytes.endsWith(ending); });
}

QByteArray RawClient::ask(const QByteArray &command)
{
    write(command + "\r\n");
    return readUntilEnd();
}

} // namespace zq7sim
