/*
 * Runs a loopback TCP listener with at most one client and turns the client's byte stream into
 * control-line switches. The sockets do not block, so the owner polls listenFd() and clientFd()
 * and calls acceptClient() or readClient() when they are ready. Received bytes collect in pending_
 * until takePackets() can cut whole packets from them. Traffic, switches and connection changes
 * are passed on through the host.
 */
#include "sim/SerialServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zq7sim {

namespace {

constexpr int packetSize = 9;
// The lengths are given explicitly because the literals contain zero bytes, at which a plain C
// string would end.
const QByteArray packetHead("\x1B\x02\x00\x00\x00", 5);
const QByteArray packetTail("\x00\x00\x00", 3);

} // namespace

SerialServer::~SerialServer()
{
    close();
}

bool SerialServer::listen(int port, QString *error)
{
    close();
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        *error = QStringLiteral("socket: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    const int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // never reachable from another machine
    socklen_t length = sizeof address;
    // The range test comes before bind() because the cast to 16 bits turns 65536 into 0, which
    // would ask for any free port.
    if (port < 0 || port > 65535 ||
        bind(listenFd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 4) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        *error = QStringLiteral("TCP port %1: %2")
                     .arg(port)
                     .arg(QString::fromLocal8Bit(strerror(errno)));
        close();
        return false;
    }
    // For port 0 the system picks the port, and getsockname() has put its choice into the address.
    port_ = ntohs(address.sin_port);
    return true;
}

void SerialServer::close()
{
    dropClient();
    if (listenFd_ >= 0)
        ::close(listenFd_);
    listenFd_ = -1;
}

void SerialServer::acceptClient()
{
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // The old client goes only after the new one was accepted, so a failed accept leaves the
    // current connection alone.
    dropClient();
    clientFd_ = fd;
    host_.serverConnectionChanged();
    if (!greeting_.isEmpty())
        send(greeting_);
}

void SerialServer::readClient()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = recv(clientFd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            const QByteArray bytes(buffer, static_cast<int>(n));
            host_.serverTraffic(true, bytes);
            pending_ += bytes;
            takePackets();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // Reached when the peer has closed its side (n is 0) or on an error other than a
        // would-block or an interruption.
        dropClient();
        host_.serverConnectionChanged();
        return;
    }
}

void SerialServer::closeClient()
{
    if (clientFd_ < 0)
        return;
    dropClient();
    host_.serverConnectionChanged();
}

// Bytes that do not start a control packet are skipped one at a time until one does.
void SerialServer::takePackets()
{
    while (pending_.size() >= packetSize) {
        // The sixth byte holds the state: 1B 02 00 00 00 02 00 00 00 switches the line on and is
        // answered with 1B 02 00 00 00.
        const char state = pending_[5];
        if (!pending_.startsWith(packetHead) || pending_.mid(6, 3) != packetTail ||
            (state != 0x00 && state != 0x02)) {
            pending_.remove(0, 1);
            continue;
        }
        pending_.remove(0, packetSize);
        const bool on = state == 0x02;
        host_.controlLineSwitched(on);
        // The answer repeats the escape byte and the new line state as a 32-bit value.
        send(QByteArray("\x1B", 1) + QByteArray(1, state) + QByteArray(3, '\0'));
    }
}

void SerialServer::send(const QByteArray &bytes)
{
    if (clientFd_ < 0)
        return;
    // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE, which would by default end the
    // process.
    const ssize_t n = ::send(clientFd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
    if (n > 0)
        host_.serverTraffic(false, bytes.left(static_cast<int>(n)));
}

// Does not tell the host; callers do that where it is wanted, so replacing a client is reported
// once. Clearing pending_ keeps half a packet from being joined to the next client's bytes.
void SerialServer::dropClient()
{
    if (clientFd_ >= 0)
        ::close(clientFd_);
    clientFd_ = -1;
    pending_.clear();
}

} // namespace zq7sim
