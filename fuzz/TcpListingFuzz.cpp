// Whatever the serial-to-Ethernet server sends after the connection is made: the program
// announces each read and lists the reply buffer's ten bytes, and must never read past it.

#include "FuzzCheck.h"

#include "link/TcpLink.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

// A server on 127.0.0.1 that sends each connection the bytes it is given and hangs up, so the
// program's read ends at once instead of after the half-second wait for more data.
class OneShotServer
{
public:
    OneShotServer()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        FUZZ_CHECK(bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        socklen_t length = sizeof address;
        getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        FUZZ_CHECK(listen(m_listen, 4) == 0);
        m_thread = std::thread([this] { serve(); });
        m_thread.detach();
    }

    int port() const { return m_port; }

    // The bytes for the next connection.
    void offer(QByteArray bytes)
    {
        std::lock_guard lock(m_mutex);
        m_bytes = std::move(bytes);
    }

private:
    void serve()
    {
        for (;;) {
            const int client = accept(m_listen, nullptr, nullptr);
            if (client < 0)
                continue;
            QByteArray bytes;
            {
                std::lock_guard lock(m_mutex);
                bytes = m_bytes;
            }
            qsizetype sent = 0;
            while (sent < bytes.size()) {
                const ssize_t n =
                    send(client, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += n;
            }
            close(client);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::mutex m_mutex;
    QByteArray m_bytes;
    std::thread m_thread;
};

void checkListing(const QStringList &lines, const QByteArray &sent, const TcpLink &link)
{
    static const QRegularExpression listing(QStringLiteral("^([0-9A-F]{2})  ([0-9]{1,3})$"));
    FUZZ_CHECK(!lines.isEmpty() && lines.first() == TcpLink::ConnectedLine());
    FUZZ_CHECK(link.replyBuffer().size() == TcpLink::GreetingBytes);
    QStringList listed;
    int receivedLines = 0;
    for (const QString &line : lines.mid(1)) {
        if (line == TcpLink::ReceivedLine())
            ++receivedLines;
        else if (line != TcpLink::DisconnectedLine())
            listed << line;
    }
    // Every read brings at least one byte and at most the ten the buffer holds.
    FUZZ_CHECK(receivedLines <= sent.size());
    FUZZ_CHECK(receivedLines * TcpLink::GreetingBytes >= sent.size());
    FUZZ_CHECK(listed.size() == TcpLink::GreetingBytes);
    for (int i = 0; i < listed.size(); ++i) {
        const auto match = listing.match(listed[i]);
        FUZZ_CHECK(match.hasMatch());
        const int byte = quint8(link.replyBuffer()[i]);
        FUZZ_CHECK(match.captured(1).toInt(nullptr, 16) == byte);
        FUZZ_CHECK(match.captured(2).toInt() == byte);
        // A listed byte is one the server sent, or the zero the buffer started with.
        FUZZ_CHECK(byte == 0 || sent.contains(char(byte)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    static OneShotServer server;
    const QByteArray sent(reinterpret_cast<const char *>(bytes), qsizetype(size));
    server.offer(sent);
    TcpLink link;
    QStringList lines;
    bool networkError = false;
    QObject::connect(&link, &TcpLink::consoleLine, [&](const QString &line) { lines << line; });
    QObject::connect(&link, &TcpLink::networkError, [&] { networkError = true; });
    FUZZ_CHECK(link.connectToServer(QStringLiteral("127.0.0.1"), QString::number(server.port())));
    FUZZ_CHECK(!networkError);
    checkListing(lines, sent, link);
    link.close();
    return 0;
}
