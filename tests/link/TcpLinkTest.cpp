/*
 * Drives one TcpLink against a simulator's TCP server and checks what the link reports about it.
 * The fixture's two signal handlers collect console lines and count network errors, and the tests
 * compare those records with the simulator's own log and state. A connect lists ten bytes of the
 * reply buffer and a control packet lists five, with bytes that never came shown as zero. The
 * parameterised suite at the end reuses the fixture for addresses and ports that must fail without
 * a connection.
 */
#include "link/TcpLink.h"
#include "SimulatorSupport.h"
#include "sim/Simulator.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Connected = TcpLink::ConnectedLine();
const QString Received = TcpLink::ReceivedLine();

QStringList repeated(const QString &line, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << line;
    return lines;
}

// A port on the loopback address where nothing listens.
quint16 closedPort()
{
    // The system picks a free port for the listener. The number is read before the server goes out
    // of scope, and its destruction is what leaves the port closed for the caller.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The TCP link against the simulator's serial server on 127.0.0.1; every console line and every
// network error is recorded.
class TcpLinkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        zq7sim::Options options;
        // Asks for port 0 and reads the real one back through sim->tcpPort(), so a test run
        // doesn't depend on a fixed port being free.
        options.tcpPort = 0;
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        ASSERT_TRUE(sim->tcpPort());
        QObject::connect(&tcp, &TcpLink::consoleLine, [this](const QString &l) { lines << l; });
        QObject::connect(&tcp, &TcpLink::networkError, [this] { ++networkErrors; });
    }

    bool connectToSim()
    {
        return tcp.connectToServer("127.0.0.1", QString::number(*sim->tcpPort()));
    }

    // Declared before the simulator that was started with it, so the directory is removed after
    // the simulator is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    TcpLink tcp;
    QStringList lines;
    int networkErrors = 0;
};

TEST_F(TcpLinkTest, SilentServerGivesTheConnectLineAndTenZeroLines)
{
    ASSERT_TRUE(connectToSim());
    EXPECT_TRUE(tcp.isConnected());
    // Nothing arrived, so no received line stands between the connect line and the listing, yet
    // all ten buffer bytes are still listed.
    EXPECT_EQ(lines, QStringList{Connected} + repeated("00  0", 10));
    EXPECT_EQ(networkErrors, 0);
}

TEST_F(TcpLinkTest, GreetingIsAnnouncedAndListedAsHexAndDecimal)
{
    sim->setGreeting(QByteArray("\x1B\x02\xFF", 3));
    ASSERT_TRUE(connectToSim());
    // The three greeting bytes fill the front of the ten-byte listing, so seven zero lines follow:
    // 3 + 7 = 10.
    EXPECT_EQ(lines, QStringList({Connected, Received, "1B  27", "02  2", "FF  255"}) +
                         repeated("00  0", 7));
}

TEST_F(TcpLinkTest, ControlPacketSwitchesTheLineAndItsAnswerIsListed)
{
    ASSERT_TRUE(connectToSim());
    lines.clear();

    tcp.SetLinkLine(true);
    EXPECT_EQ(lines, QStringList({Received, "1B  27", "02  2", "00  0", "00  0", "00  0"}));
    tcp.SetLinkLine(false);

    // The explicit length is needed because the packet contains zero bytes, which would end a
    // plain C string. The two packets differ in the sixth byte alone, 02 for on and 00 for off.
    const QByteArray on("\x1B\x02\x00\x00\x00\x02\x00\x00\x00", 9);
    const QByteArray off("\x1B\x02\x00\x00\x00\x00\x00\x00\x00", 9);
    EXPECT_EQ(serverInput(sim->log()), on + off);
    const auto states = sim->lineStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].on);
    EXPECT_FALSE(states[1].on);
    EXPECT_EQ(networkErrors, 0);
}

TEST_F(TcpLinkTest, EachReadStoresAtTheStartOfTheReplyBufferAndLeavesTheRest)
{
    sim->setGreeting(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10));
    ASSERT_TRUE(connectToSim());
    tcp.SetLinkLine(true);
    // The greeting filled the buffer with 01 to 0A. The five answer bytes 1B 02 00 00 00 then
    // overwrite 01 to 05, while 06 to 0A stay from the earlier read.
    EXPECT_EQ(tcp.replyBuffer(), QByteArray("\x1B\x02\x00\x00\x00\x06\x07\x08\x09\x0A", 10));
}

TEST_F(TcpLinkTest, ServerClosingTheConnectionShowsTheDisconnectionLine)
{
    ASSERT_TRUE(connectToSim());
    lines.clear();
    sim->closeTcpClient();
    // The close reaches the client asynchronously, so the test waits for the first line before it
    // compares.
    ASSERT_TRUE(runUntil([&] { return !lines.isEmpty(); }));
    EXPECT_EQ(lines, QStringList{TcpLink::DisconnectedLine()});
    EXPECT_FALSE(tcp.isConnected());
    EXPECT_EQ(networkErrors, 0);

    // The line can no longer be switched: that is a network error.
    tcp.SetLinkLine(false);
    EXPECT_EQ(networkErrors, 1);
}

TEST_F(TcpLinkTest, ClosingShowsTheDisconnectionLineOnceAndTheServerSeesIt)
{
    ASSERT_TRUE(connectToSim());
    lines.clear();
    tcp.close();
    // The second close finds the link already closed and must not add another line.
    tcp.close();
    EXPECT_EQ(lines, QStringList{TcpLink::DisconnectedLine()});
    EXPECT_TRUE(sim->waitUntil([&] { return !sim->tcpClientConnected(); }));
}

struct BadServer
{
    // Used as the test's name suffix, so it may hold letters, digits and underscores but no spaces
    // or dashes.
    const char *name;
    QString address;
    QString port; // empty: a port where nothing listens
};

class BadServerTest : public TcpLinkTest, public testing::WithParamInterface<BadServer>
{
};

// None of these may hang: each fails at once with the network error and connects nothing.
TEST_P(BadServerTest, GivesTheNetworkErrorWithoutConnecting)
{
    const QString port =
        GetParam().port.isEmpty() ? QString::number(closedPort()) : GetParam().port;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(tcp.connectToServer(GetParam().address, port));
    // Finishing under the connect timeout shows that the failure came from a refusal or from the
    // input itself, not from waiting the timeout out.
    EXPECT_LT(clock.elapsed(), TcpLink::ConnectTimeoutMs);
    EXPECT_EQ(networkErrors, 1);
    EXPECT_FALSE(tcp.isConnected());
    EXPECT_TRUE(lines.isEmpty()) << lines.join("|").toStdString();
    EXPECT_FALSE(sim->tcpClientConnected());
}

// The empty port in the first case is replaced by closedPort() when the test runs. 256 is one
// above the largest octet and 65536 one above the largest 16-bit port.
INSTANTIATE_TEST_SUITE_P(Addresses, BadServerTest,
                         testing::Values(BadServer{"Refused", "127.0.0.1", ""},
                                         BadServer{"EmptyAddress", "", "30704"},
                                         BadServer{"HostName", "localhost", "30704"},
                                         BadServer{"OctetTooLarge", "127.0.0.256", "30704"},
                                         BadServer{"CommandText", "127.0.0.1; ls", "30704"},
                                         BadServer{"PortZero", "127.0.0.1", "0"},
                                         BadServer{"PortNotANumber", "127.0.0.1", "xport"},
                                         BadServer{"PortTooLarge", "127.0.0.1", "65536"}),
                         [](const auto &info) { return info.param.name; });

} // namespace
