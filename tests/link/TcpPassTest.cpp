#include "TalkingServer.h"
#include "UiWatchdog.h"
#include "link/TcpLink.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

const QByteArray LineOn("\x1B\x02\x00\x00\x00\x02\x00\x00\x00", 9);

// The TCP link against servers that do not behave like the serial server: one that never
// answers a control packet, one that keeps talking, one that sends more than a pass takes.
class TcpPassTest : public testing::Test
{
protected:
    TcpPassTest()
    {
        QObject::connect(&tcp, &TcpLink::consoleLine, [this](const QString &l) { lines << l; });
        QObject::connect(&tcp, &TcpLink::networkError, [this] { ++networkErrors; });
    }

    bool connectTo(const TalkingServer &server)
    {
        return tcp.connectToServer("127.0.0.1", QString::number(server.port()));
    }
    qsizetype announced() const { return lines.count(TcpLink::ReceivedLine()); }

    TcpLink tcp;
    QStringList lines;
    int networkErrors = 0;
};

// No answer within 500 ms: nothing is announced, the listing shows the reply buffer as the
// greeting left it, and the connection stays up.
TEST_F(TcpPassTest, ServerThatDoesNotAnswerTheControlPacketLeavesTheGreetingListed)
{
    TalkingServer server(QByteArray("\x1B\x02\xFF", 3));
    ASSERT_TRUE(connectTo(server));
    lines.clear();

    tcp.SetLinkLine(true);
    EXPECT_EQ(lines, QStringList({"1B  27", "02  2", "FF  255", "00  0", "00  0"}));
    EXPECT_EQ(networkErrors, 0);
    EXPECT_TRUE(tcp.isConnected());
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (server.received() != LineOn && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(server.received(), LineOn);
}

// A byte every 400 ms would keep a pass reading for ever: each pass ends after its two seconds,
// and the window's events are handled all the while.
TEST_F(TcpPassTest, ServerThatKeepsTalkingNeverHoldsTheWindow)
{
    TalkingServer server({}, 400ms);
    UiWatchdog watchdog;
    QElapsedTimer pass;
    pass.start();
    ASSERT_TRUE(connectTo(server));
    const qint64 connecting = pass.restart();
    tcp.SetLinkLine(true);
    const qint64 switching = pass.elapsed();

    EXPECT_GT(connecting, TcpLink::PassLimitMs - 100);
    EXPECT_LT(connecting, TcpLink::PassLimitMs + TcpLink::ReadWaitMs);
    EXPECT_GT(switching, TcpLink::PassLimitMs - 100);
    EXPECT_LT(switching, TcpLink::PassLimitMs + TcpLink::ReadWaitMs);
    EXPECT_GE(announced(), 8);
    EXPECT_EQ(networkErrors, 0);
    std::printf("worst wait of the window's events during the passes: %lld ms\n",
                static_cast<long long>(watchdog.worstStall().count()));
    EXPECT_LT(watchdog.worstStall(), 100ms);
}

// 100 KiB at once: the connect pass takes 64 KiB, ten bytes a read; the rest waits in the
// connection for the next pass, which takes it five bytes a read.
TEST_F(TcpPassTest, PassTakesAtMost64KiBAndTheRestWaitsForTheNextPass)
{
    constexpr int Sent = 100 * 1024;
    TalkingServer server(QByteArray(Sent, '\x07'));
    ASSERT_TRUE(connectTo(server));
    EXPECT_EQ(announced(), (TcpLink::PassLimitBytes + 9) / 10);
    EXPECT_EQ(lines.last(), "07  7");

    lines.clear();
    tcp.SetLinkLine(true);
    EXPECT_EQ(announced(), (Sent - TcpLink::PassLimitBytes + 4) / 5);
    EXPECT_EQ(networkErrors, 0);
}

} // namespace
