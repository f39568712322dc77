#include "LinkFixture.h"

#include "link/IdleDriver.h"

namespace {

// The idle pump driven by the event loop in batches, as in the program.
class IdleDriverTest : public LinkFixture
{
protected:
    IdleDriver driver{link};

    static QByteArray levelReplies(int first, int count, QStringList &expected)
    {
        QByteArray stream;
        for (int i = first; i < first + count; ++i) {
            stream +=
                QStringLiteral("*RA=%1\r\n").arg(i % 256, 2, 16, QChar('0')).toUpper().toLatin1();
            expected << QString("level %1").arg(i % 256);
        }
        return stream;
    }
};

TEST_F(IdleDriverTest, StreamLongerThanTheRingIsHandledInOrderAndShownOnce)
{
    QStringList expected;
    const QByteArray stream = levelReplies(0, 400, expected);
    sim->inject(stream);
    ASSERT_TRUE(runUntil([&] { return events.size() >= expected.size(); }));
    EXPECT_EQ(events, expected);
    const QString prefix = QString::number(int(ScreenSource::Received)) + ":";
    QString shown;
    for (const QString &piece : screen)
        shown += piece.mid(prefix.size());
    EXPECT_EQ(shown, QString::fromLatin1(stream));
}

// A reply whose handler waits (handling events meanwhile) must not stop the passes after it.
TEST_F(IdleDriverTest, ReplyThatWaitsInsideABatchLeavesTheRestFlowing)
{
    QStringList expected;
    QByteArray stream = levelReplies(1, 3, expected);
    stream += "*RT=NA\r\n";
    stream += levelReplies(4, 100, expected);
    sim->inject(stream);
    ASSERT_TRUE(runUntil([&] { return events.size() >= expected.size(); }));
    EXPECT_EQ(events, expected);
    EXPECT_EQ(link.ring().Count(), 0);
}

} // namespace
