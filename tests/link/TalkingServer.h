#pragma once

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

// A serial server on 127.0.0.1 that plays by rules of its own, on a thread of its own: it sends
// `greeting` to the first client, then one byte every `interval` (none when it is zero) and, with
// `flood`, as much of `flood` bytes every 10 ms as the connection takes, until it is destroyed.
// It never answers what it receives; it only records it.
class TalkingServer
{
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit TalkingServer(QByteArray greeting, Milliseconds interval = Milliseconds(0),
                           qsizetype flood = 0)
        : m_greeting(std::move(greeting)), m_interval(interval), m_flood(flood, '\x55')
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
            ::listen(m_listener, 1) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~TalkingServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    quint16 port() const { return m_port; }
    // Bytes sent so far, greeting included.
    qint64 sent() const { return m_sent; }
    QByteArray received() const
    {
        const std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    void serve()
    {
        const int client = acceptClient();
        if (client < 0)
            return;
        sendCounted(client, m_greeting.constData(), m_greeting.size(), MSG_NOSIGNAL);
        auto nextByte = std::chrono::steady_clock::now() + m_interval;
        char counter = 0;
        while (!m_stop && receiveFor(client, Milliseconds(10))) {
            if (m_interval.count() > 0 && std::chrono::steady_clock::now() >= nextByte) {
                ++counter;
                sendCounted(client, &counter, 1, MSG_NOSIGNAL);
                nextByte += m_interval;
            }
            if (!m_flood.isEmpty())
                sendCounted(client, m_flood.constData(), m_flood.size(),
                            MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::close(client);
    }

    void sendCounted(int client, const char *bytes, qsizetype size, int flags)
    {
        const ssize_t n = ::send(client, bytes, size_t(size), flags);
        if (n > 0)
            m_sent += n;
    }

    int acceptClient()
    {
        pollfd waiting{m_listener, POLLIN, 0};
        while (!m_stop) {
            if (::poll(&waiting, 1, 10) > 0)
                return ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        }
        return -1;
    }

    // False once the client has gone.
    bool receiveFor(int client, Milliseconds wait)
    {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, int(wait.count())) <= 0)
            return true;
        char bytes[256];
        const ssize_t n = ::recv(client, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        if (n == 0)
            return false;
        const std::lock_guard lock(m_mutex);
        m_received.append(bytes, n);
        return true;
    }

    QByteArray m_greeting;
    Milliseconds m_interval;
    QByteArray m_flood;
    std::atomic<qint64> m_sent{0};
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};
