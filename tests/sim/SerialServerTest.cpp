/*
 * Plays a program connected over loopback TCP to the simulator's serial server and compares the
 * bytes that come back. The options ask for port 0, so the real port is read from the simulator
 * before connecting. One test sets a greeting and the other sets none, so the answer to a control
 * packet is checked in both cases.
 */
#include "SimFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zq7sim;

namespace {

// A blocking TCP client with a receive time-out, enough to play the program's side.
class TcpClient
{
public:
    explicit TcpClient(int port)
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~TcpClient() { close(fd_); }

    bool connected() const { return connected_; }
    void send(const QByteArray &bytes)
    {
        ::send(fd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
    }
    QByteArray receive(int count)
    {
        QByteArray bytes;
        // The 3000 ms limit holds for one wait, not for the whole call. A time-out or a closed
        // connection gives back the bytes read so far, so a missing answer fails the caller's
        // comparison instead of hanging.
        while (bytes.size() < count) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 3000) <= 0)
                break;
            char buffer[64];
            // Asking for no more than is missing leaves later bytes in the socket for the next
            // call.
            const ssize_t n =
                recv(fd_, buffer, std::min<qsizetype>(sizeof buffer, count - bytes.size()), 0);
            if (n <= 0)
                break;
            bytes.append(buffer, static_cast<int>(n));
        }
        return bytes;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

QByteArray controlPacket(bool on)
{
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end. The sixth
    // of the nine bytes carries the state.
    return QByteArray("\x1B\x02\x00\x00\x00", 5) + char(on ? 0x02 : 0x00) + QByteArray(3, '\0');
}

} // namespace

TEST_F(SimFixture, SerialServerGreetsAndAnswersEachControlPacket)
{
    Options options;
    options.tcpPort = 0;
    startSim(options);
    ASSERT_TRUE(sim->tcpPort());
    const QByteArray greeting("\x01\x02\x03", 3);
    sim->setGreeting(greeting);

    TcpClient tcp(*sim->tcpPort());
    ASSERT_TRUE(tcp.connected());
    EXPECT_EQ(tcp.receive(3), greeting);

    tcp.send(controlPacket(true));
    EXPECT_EQ(tcp.receive(5), QByteArray("\x1B\x02\x00\x00\x00", 5));
    // Stray bytes before a packet are skipped; the packet behind them is still answered.
    tcp.send(QByteArray("\x00\x1B\x7F", 3) + controlPacket(false));
    // The stray 0x1B is followed by 0x7F, not 0x02, so it must not pass for the packet's start.
    EXPECT_EQ(tcp.receive(5), QByteArray("\x1B\x00\x00\x00\x00", 5));

    const std::vector<LineState> states = sim->lineStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].on);
    EXPECT_FALSE(states[1].on);
    EXPECT_TRUE(sim->tcpClientConnected());
    EXPECT_EQ(client->ask("@CH"), "*CH=00\r\n");
}

TEST_F(SimFixture, SerialServerWithoutGreetingSendsNothingFirst)
{
    Options options;
    options.tcpPort = 0;
    startSim(options);
    TcpClient tcp(*sim->tcpPort());
    ASSERT_TRUE(sim->waitUntil([this] { return sim->tcpClientConnected(); }));
    tcp.send(controlPacket(true));
    // A greeting would take up the first of these five bytes and break the comparison.
    EXPECT_EQ(tcp.receive(5), QByteArray("\x1B\x02\x00\x00\x00", 5));
    EXPECT_EQ(sim->log().front().direction, Direction::ServerIn);
}
