#include "TalkingServer.h"
#include "UiWatchdog.h"
#include "link/TcpLink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

const QByteArray LineOn("\x1B\x02\x00\x00\x00\x02\x00\x00\x00", 9);

// The TCP link against servers that do not behave like the serial server: one that never
// answers a control packet, one that keeps talking, one that sends more than a pass takes, one
// that never stops sending.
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

// How many bytes a summary line says were dropped.
qint64 droppedIn(const QString &line)
{
    const QRegularExpressionMatch number = QRegularExpression("\\d+").match(line);
    return number.hasMatch() ? number.captured().toLongLong() : -1;
}

// 100 KiB at once: the connect pass lists its first reads and drops the rest, which is never
// taken as the answer to the next control packet; the console counts every byte of it.
TEST_F(TcpPassTest, WhatAPassLeavesIsDroppedWithOneLineAndNeverTakenAsTheNextAnswer)
{
    constexpr int Sent = 100 * 1024;
    TalkingServer server(QByteArray(Sent, '\x07'));
    ASSERT_TRUE(connectTo(server));
    ASSERT_EQ(lines.size(), 1 + TcpLink::PassLimitReads + TcpLink::GreetingBytes + 1);
    EXPECT_EQ(announced(), TcpLink::PassLimitReads);
    EXPECT_EQ(lines.mid(1 + TcpLink::PassLimitReads, TcpLink::GreetingBytes),
              QStringList(QList<QString>(TcpLink::GreetingBytes, "07  7")));
    const qint64 droppedAtConnect = droppedIn(lines.last());
    EXPECT_EQ(lines.last(), TcpLink::DroppedLine(droppedAtConnect));

    // The window goes on meanwhile, while the rest of the greeting arrives.
    const QDeadlineTimer sending(5000);
    while (server.sent() < Sent && !sending.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(server.sent(), Sent);
    lines.clear();
    tcp.SetLinkLine(true);
    EXPECT_EQ(announced(), 0) << "the greeting is no answer to the packet";
    EXPECT_EQ(lines.mid(0, TcpLink::AnswerBytes),
              QStringList(QList<QString>(TcpLink::AnswerBytes, "07  7")));
    const qint64 droppedLater = lines.size() > TcpLink::AnswerBytes ? droppedIn(lines.last()) : 0;
    EXPECT_LE(lines.size(), TcpLink::AnswerBytes + 1);
    EXPECT_EQ(droppedAtConnect + droppedLater,
              Sent - TcpLink::PassLimitReads * TcpLink::GreetingBytes);
    EXPECT_EQ(networkErrors, 0);
}

// A server that never stops sending: between passes its data is dropped as it comes, without a
// console line per read, and the socket never holds more than its bound, however much was sent.
// Each pass still lists its own reads and ends with one line for what it dropped.
TEST_F(TcpPassTest, FloodingServerIsBoundedAndAnnouncedOncePerPass)
{
    TalkingServer server({}, {}, 64 * 1024);
    ASSERT_TRUE(connectTo(server));
    EXPECT_EQ(announced(), TcpLink::PassLimitReads);
    EXPECT_GT(droppedIn(lines.last()), 0) << lines.last().toStdString();

    const auto *socket = tcp.findChild<const QTcpSocket *>();
    ASSERT_TRUE(socket);
    qint64 mostBuffered = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout,
                     [&] { mostBuffered = std::max(mostBuffered, socket->bytesAvailable()); });
    sample.start(1);
    lines.clear();
    const qint64 sentBefore = server.sent();
    QEventLoop idle;
    QTimer::singleShot(500, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_GT(server.sent() - sentBefore, 50 * TcpLink::ReadBufferBytes);
    EXPECT_LE(mostBuffered, TcpLink::ReadBufferBytes);
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " lines between passes";

    tcp.SetLinkLine(true);
    EXPECT_EQ(announced(), TcpLink::PassLimitReads);
    EXPECT_EQ(lines.count(TcpLink::DroppedLine(droppedIn(lines.last()))), 1);
    EXPECT_EQ(lines.size(), TcpLink::PassLimitReads + TcpLink::AnswerBytes + 1);
    EXPECT_EQ(networkErrors, 0);
    EXPECT_TRUE(tcp.isConnected());
}

} // namespace
